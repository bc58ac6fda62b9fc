#pragma once

#include "engine/2d/Layer.h"
#include "engine/ui/Widget.h"

namespace engine {
class Scene;
namespace ui {
class LoadingBar;
class UiLayer;
}
}

// The main menu. On its first visit in a process it preloads the game's resources, one step each
// time the bar reaches the previous step's percentage, with the bar moving one percent a frame;
// then the title drops in and the play button pulses. Later visits show the play button at once.
// The settings button shows with the play button and opens the settings over the menu.
class MenuScene : public engine::Layer {
public:
    enum LoadState { LOAD_IDLE = 0, LOAD_STEP = 1, LOAD_BAR = 2, LOAD_DONE = 3 };

    static engine::Scene* scene();
    static MenuScene* create();
    bool init() override;

    bool initLayoutUI();
    void playGame();
    void menuBtnListenTouchEvent(engine::ui::Widget* sender, engine::ui::TouchEventType type);
    void update(float dt) override;
    void onKeyBackClicked() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    LoadState getLoadState() const { return m_eLoadState; }
    int getBarCount() const { return m_nBarCount; }

private:
    void advanceBar();
    void requestClose();

    engine::ui::UiLayer* m_pUiLayer = nullptr;
    engine::ui::Widget* m_pBtnPlay = nullptr;
    engine::ui::Widget* m_pBtnAbout = nullptr;
    engine::ui::Widget* m_pBtnExit = nullptr;
    engine::ui::Widget* m_pBtnClose = nullptr;
    engine::ui::Widget* m_pBtnSettings = nullptr;
    engine::ui::Widget* m_pLogo = nullptr;
    engine::ui::Widget* m_pBound = nullptr;
    engine::ui::LoadingBar* m_pProgress = nullptr;
    LoadState m_eLoadState = LOAD_IDLE;
    int m_nTargetPercent = 0;
    int m_nBarCount = 0;
};
