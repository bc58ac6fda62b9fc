#pragma once

#include <string>
#include <vector>

#include "engine/2d/Scene.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/base/LogCapture.h"
#include "engine/renderer/NullRenderer.h"
#include "engine/ui/UiTestDriver.h"
#include "support/ShippedDataFixture.h"

// The game as a player meets it, headless: the shipped files and databases in a fresh data
// folder, the desktop host (its close answer scripted), a silent audio backend that records what
// was played, and the director on a renderer that counts what it draws. Tests start the game at
// launch or at any scene and drive it through the UI test driver.
class FrontEndFixture : public ShippedDataFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Launches as the application does: databases, screen, device, the logo scene.
    void launch();
    // Runs `scene` as the first scene (with its first frame run).
    void startAt(engine::Scene* scene);

    // The running scene's first child of type T (the scene's layer), or null.
    template <typename T>
    T* front() const
    {
        engine::Scene* scene = runningScene();
        if (!scene || scene->getChildren().empty()) return nullptr;
        return dynamic_cast<T*>(scene->getChildren().front());
    }
    static engine::Scene* runningScene();
    // Runs frames until the layer of type T is in front (and any transition is over); false after
    // `limit` frames. `frames` receives how many ran.
    template <typename T>
    bool runUntilInFront(int limit, int* frames = nullptr)
    {
        for (int i = 0; i <= limit; ++i) {
            if (front<T>() && !inTransition()) {
                if (frames) *frames = i;
                return true;
            }
            m_driver.advanceFrames(1);
        }
        return false;
    }
    static bool inTransition();

    int countAudioCalls(const std::string& what, const std::string& path) const;
    std::vector<std::string> trackedEvents() const;

    engine::NullRenderer m_renderer;
    engine::SilentAudioBackend* m_pAudio = nullptr;
    engine::ui::UiTestDriver m_driver;
    engine::LogCapture m_log;

private:
    std::vector<std::string> m_savedSearchPaths;
};
