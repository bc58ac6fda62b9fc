#pragma once

#include "Classes/shell/DifficultyChoice.h"
#include "engine/2d/Layer.h"
#include "engine/ui/Widget.h"

namespace engine {
class Scene;
namespace ui {
class TextBMFont;
class UiLayer;
}
}

enum UNION_TYPE {
    UNION_HUMAN = 0,
    UNION_NATURE = 1,
    UNION_DARK = 2,
};

// The camp selection before the first game. Only the human camp can be played; the chosen camp
// is drawn in colour and bobs, the others stay gray, and starting with another camp answers with
// the "coming soon" dialog. The campaign's difficulty is chosen on the same screen and kept when
// the campaign starts; back (its button or the back key) returns to the menu.
class SelectCampScene : public engine::Layer {
public:
    static constexpr int kCampCount = 3;

    static engine::Scene* scene();
    static SelectCampScene* create();
    bool init() override;

    bool initLayoutUI();
    bool initSelectBound();
    bool initDialog();
    void selectCamp(UNION_TYPE camp);
    void showDialog();
    void closeDialog();
    void menuBtnListenTouchEvent(engine::ui::Widget* sender, engine::ui::TouchEventType type);
    void onKeyBackClicked() override;

    UNION_TYPE getCurrentCamp() const { return m_eCurrentCamp; }
    int getChosenDifficulty() const { return m_difficulty.chosen(); }

private:
    void startWithCurrentCamp();

    engine::ui::UiLayer* m_pUiLayer = nullptr;
    engine::ui::Widget* m_pCampButtons[kCampCount] = {};
    engine::Vec2 m_campPositions[kCampCount];
    engine::ui::Widget* m_pBtnStart = nullptr;
    engine::ui::Widget* m_pBtnBack = nullptr;
    engine::ui::Widget* m_pDialog = nullptr;
    engine::ui::Widget* m_pDialogClose = nullptr;
    engine::ui::TextBMFont* m_pDialogMsg = nullptr;
    UNION_TYPE m_eCurrentCamp = UNION_HUMAN;
    DifficultyChoice m_difficulty;
};
