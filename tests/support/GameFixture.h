#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "DesktopHost.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/ui/UiTestDriver.h"
#include "support/ShippedDataFixture.h"
#include "Classes/shell/SoundPaths.h"

class GameApp;
class GameConst;
namespace engine {
class OffscreenRenderer;
class Scene;
}

// The real game, headless, for scene tests: a fresh data folder with the shipped database files
// (see ShippedDataFixture), the built asset tree as the search path, the fixed seed kSeed even
// where the game seeds with the clock, the silent audio backend (which records what the game
// plays), the desktop host stand-in (which records tracking events and plays reward videos) and
// an offscreen renderer of the frame size. Frames run through the desktop loop's own frame step.
//
// A test sets up what the player has before the launch (settings through UserDefault, rows
// through execOnSave / execOnGame), then calls boot() or startAt(); after the launch the player
// state is state(). ui() drives the game like a player.
class GameFixture : public ShippedDataFixture {
protected:
    static constexpr long kSeed = 20240601;

    GameFixture();
    ~GameFixture() override;

    void SetUp() override;
    void TearDown() override;

    // Launches the game as the desktop does on its first surface: the logo scene is asked for and
    // starts on the next frame.
    void boot(int frameWidth = 960, int frameHeight = 720);
    bool isBooted() const { return m_app != nullptr; }
    // Runs `scene` in place of the scene the launch chose and runs one frame, so that the scene
    // has entered and takes touches. The scene must be made after boot() (the launch sets up the
    // screen it is laid out for); the second form boots when needed and then makes it.
    void startAt(engine::Scene* scene);
    void startAt(const std::function<engine::Scene*()>& makeScene);
    engine::Scene* runningScene() const;

    engine::ui::UiTestDriver& ui() { return m_ui; }
    GameConst* state() const;
    engine::OffscreenRenderer& renderer() const { return *m_renderer; }

    // Everything the audio engine passed to its backend, in order (full paths); and the sound
    // effects and the background music that started, by asset path (SoundPaths::kBtnTouch). A
    // sound the assets lack never starts, so it is not listed.
    const std::vector<engine::SilentAudioBackend::Call>& audioCalls() const { return m_audio->calls(); }
    std::vector<std::string> effectsPlayed() const { return pathsOf("playEffect"); }
    std::vector<std::string> musicPlayed() const { return pathsOf("playMusic"); }
    // The tracking events the game sent to the host during this test, as (name, value).
    std::vector<std::pair<std::string, std::string>> trackedEvents() const;
    // How the host answers the game's request to close (the director ends on Confirm).
    void setCloseAnswer(DesktopHost::CloseAnswer answer);

private:
    std::vector<std::string> pathsOf(const char* what) const;

    std::unique_ptr<GameApp> m_app;
    std::unique_ptr<engine::OffscreenRenderer> m_renderer;
    engine::SilentAudioBackend* m_audio = nullptr;  // owned by the audio engine
    std::vector<std::string> m_savedSearchPaths;
    engine::ui::UiTestDriver m_ui;
};
