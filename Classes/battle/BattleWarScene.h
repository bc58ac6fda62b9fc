#pragma once

#include <functional>
#include <memory>

#include "Classes/battle/BattleSettlement.h"
#include "engine/2d/Layer.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/ui/Widget.h"

class BattleManager;
namespace engine {
class Armature;
class LayerColor;
class Scene;
namespace ui {
class ImageView;
class TextAtlas;
class TextBMFont;
}
}

enum BATTLEWAR_STATUS {
    BATTLEWAR_WAIT = 0,
    BATTLEWAR_OPENING = 1,
    BATTLEWAR_START = 2,
    BATTLEWAR_FIGHT = 3,
    BATTLEWAR_WIN = 5,
    BATTLEWAR_LOSE = 6,
};

enum WIN_STATUS { WIN_STATUS_0 = 0, WIN_STATUS_1, WIN_STATUS_2, WIN_STATUS_3, WIN_STATUS_4 };
enum LOSE_STATUS { LOSE_STATUS_0 = 0, LOSE_STATUS_1, LOSE_STATUS_2, LOSE_STATUS_3 };

// The battle as the player watches it: the battlefield, a wait, the opening animation, the five
// lanes fighting with a light for every lane decided, then the victory or defeat panel. The
// battle's costs and awards are settled once, on the way into the final status (BattleSettlement).
class BattleWarScene : public engine::Layer {
public:
    static constexpr int kWaitFrames = 150;

    static engine::Scene* scene();
    static BattleWarScene* create();
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void update(float dt) override;

    void setStauts(BATTLEWAR_STATUS status);
    BATTLEWAR_STATUS getStatus() const { return m_eWarStatus; }
    BattleManager* getBattleManager() const { return m_pBattleManager; }
    int getBlueCount() const { return m_nBlueCount; }
    int getRedCount() const { return m_nRedCount; }
    const BattleSettlement& settlement() const { return *m_pSettlement; }

private:
    bool initLayoutUI();
    void addBattlefield();
    void onFrameEventCallBack(engine::Armature* armature, engine::MovementEventType type, const std::string& movement);
    void addBlueWinLight();
    void addRedWinLight();
    void playWinAnim(WIN_STATUS step);
    void playLoseAnim(LOSE_STATUS step);
    void showCounters(engine::ui::Widget* panel);
    void growCounter(engine::ui::Widget* label, const std::function<void()>& then);
    void gameOverAndGetAward();
    void backBtnTouchEvent(engine::ui::Widget* sender, engine::ui::TouchEventType type);

    BattleManager* m_pBattleManager = nullptr;
    BATTLEWAR_STATUS m_eWarStatus = BATTLEWAR_WAIT;
    int m_nFrameCount = 0;
    engine::LayerColor* m_pMaskLayer = nullptr;
    int m_nBlueCount = 0;
    int m_nRedCount = 0;
    std::unique_ptr<BattleSettlement> m_pSettlement;
    bool m_bLeaving = false;

    engine::ui::Widget* m_pRoot = nullptr;
    engine::ui::Widget* m_pVictory = nullptr;
    engine::ui::Widget* m_pFail = nullptr;
    engine::ui::Widget* m_pPanelBack = nullptr;
    engine::ui::ImageView* m_pLight = nullptr;
    engine::ui::Widget* m_pBluePanel = nullptr;
    engine::ui::Widget* m_pRedPanel = nullptr;
    engine::Armature* m_pVictoryAnim = nullptr;
    engine::Armature* m_pDefeatAnim = nullptr;
    engine::Armature* m_pOpening = nullptr;
};
