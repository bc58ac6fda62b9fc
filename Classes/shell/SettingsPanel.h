#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/2d/Layer.h"
#include "engine/ui/Widget.h"

class VolumeRow;
namespace engine::ui {
class TextBMFont;
}

// The settings, laid over whichever scene opens them (the menu, the map's options): full screen,
// the window's size, the music and effects volumes, the battle speed, the renderer, the keys, and
// a new campaign or the restore of the last one, each asked again before it is done. A change is
// stored at once and takes effect at once where it can; the renderer is chosen for the next
// launch, and the panel says so. Without a window (headless) the window's rows say "NO WINDOW".
//
// It is a layer of its own on top of the scene, found again by its name on the next opening, and
// listens for the back key while it is shown: the key answers "no" to a question, else closes it.
class SettingsPanel : public engine::Layer {
public:
    struct WindowSize {
        int width;
        int height;
    };
    // The game's own shape first, then the wide screens; the picture keeps its shape in any.
    static constexpr WindowSize kWindowSizes[] = {{960, 720}, {1280, 960}, {1600, 1200}, {1280, 720}, {1920, 1080}};
    static constexpr int kZOrder = 100;
    static constexpr const char* kNodeName = "SettingsPanel";

    using Closed = std::function<void()>;

    // Opens the panel over `scene` (made on its first opening there); `closed` runs when the
    // player closes it, not when it leaves for another scene (a new or restored campaign).
    static SettingsPanel* openOver(engine::Node* scene, Closed closed);

    bool init() override;
    ~SettingsPanel() override;
    bool isOpen() const;
    void onKeyBackClicked() override;

private:
    enum class Question { None, NewCampaign, Restore };

    void open(Closed closed);
    void close();
    void onTouch(engine::ui::Widget* sender, engine::ui::TouchEventType type);
    void refresh();
    void toggleFullscreen();
    void nextWindowSize();
    void nextBattleSpeed();
    void nextRenderer();
    void ask(Question question);
    void answer(bool yes);
    void tell(const std::string& words);
    void setWords(const char* path, const std::string& words);

    engine::ui::Widget* m_pRoot = nullptr;
    engine::ui::Widget* m_pBound = nullptr;
    engine::ui::Widget* m_pConfirm = nullptr;
    engine::ui::Widget* m_pBtnYes = nullptr;
    engine::ui::Widget* m_pBtnRestore = nullptr;
    std::unique_ptr<VolumeRow> m_pMusicVolume;
    std::unique_ptr<VolumeRow> m_pSoundVolume;
    Question m_eQuestion = Question::None;
    Closed m_closed;
};
