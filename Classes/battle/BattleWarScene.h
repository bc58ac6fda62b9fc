#pragma once

#include <string>

#include "Classes/battle/BattleSettlement.h"
#include "Classes/battle/BattleSpeedControls.h"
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

// The steps of the victory presentation, each started by the end of the one before.
enum WIN_STATUS {
    WIN_HIDE_NUMBERS = 0,
    WIN_COUNT_LANES = 1,
    WIN_SHOW_BANNER = 2,
    WIN_SHOW_COINS = 3,
    WIN_SHOW_DIAMONDS = 4,
};

// The steps of the defeat presentation.
enum LOSE_STATUS {
    LOSE_HIDE_NUMBERS = 0,
    LOSE_COUNT_LANES = 1,
    LOSE_SHOW_BANNER = 2,
    LOSE_SHOW_TIP = 3,
};

// The battle as the player watches it: the battlefield, a wait, the opening animation, the
// lanes fighting with a blue light for every lane won and a red one for every lane lost, then the
// victory or defeat panel. The battle is settled (costs, and on a victory its awards) once, on
// the way into the result; OK goes back through the loading scene.
// Its pace (speed, skip and pause) is kept by BattleSpeedControls; Escape, P and Pause pause it.
class BattleWarScene : public engine::Layer {
public:
    static constexpr int kWaitFrames = 150;
    static constexpr int kLights = 5;
    static constexpr const char* kSpeedKey = BattleSpeedControls::kSpeedKey;
    static constexpr const auto& kSpeeds = BattleSpeedControls::kSpeeds;
    static constexpr int kSkipStepsPerFrame = BattleSpeedControls::kSkipStepsPerFrame;

    static engine::Scene* scene();
    static BattleWarScene* create();
    bool init() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void update(float dt) override;
    void onKeyBackClicked() override;
    bool onKeyPressed(engine::KeyCode key) override;

    void setStauts(BATTLEWAR_STATUS status);
    void onFrameEventCallBack(engine::Armature* armature, engine::MovementEventType type, const std::string& movementID);
    void addBlueWinLight();
    void addRedWinLight();
    void playWinAnim(WIN_STATUS step);
    void playLoseAnim(LOSE_STATUS step);
    void winNumCallBack();
    void winCoinCallBack();
    void loseNumCallBack();
    void gameOverAndGetAward();
    void backBtnTouchEvent(engine::ui::Widget* sender, engine::ui::TouchEventType type);
    void speedBtnTouchEvent(engine::ui::Widget* sender, engine::ui::TouchEventType type)
    {
        m_controls.speedBtnTouchEvent(sender, type);
    }
    void skipBtnTouchEvent(engine::ui::Widget* sender, engine::ui::TouchEventType type)
    {
        m_controls.skipBtnTouchEvent(sender, type);
    }

    BATTLEWAR_STATUS getStatus() const { return m_eWarStatus; }
    BattleManager* getBattleManager() const { return m_pBattleManager; }
    engine::LayerColor* getMaskLayer() const { return m_pMaskLayer; }
    engine::Node* getBattlefield() const { return m_pBattlefield; }
    engine::Armature* getOpening() const { return m_pKaishi; }
    engine::Armature* getVictoryAnimation() const { return m_pVictory; }
    engine::Armature* getDefeatAnimation() const { return m_pDefeat; }
    int getBlueCount() const { return m_nBlueCount; }
    int getRedCount() const { return m_nRedCount; }
    int getSpeed() const { return m_controls.getSpeed(); }
    static int storedSpeed() { return BattleSpeedControls::storedSpeed(); }

protected:
    BattleWarScene();
    template <typename T, typename... Args>
    friend T* engine::createAutoreleased(Args&&...);

private:
    // One result panel's widgets.
    struct ResultPanel {
        engine::ui::Widget* bound = nullptr;
        engine::ui::TextAtlas* heroWin = nullptr;
        engine::ui::TextAtlas* enemyWin = nullptr;
        engine::ui::Widget* anim = nullptr;
        engine::ui::Widget* btnOk = nullptr;
    };

    bool initBattlefield();
    bool initLayoutUI();
    bool initResultPanel(const char* name, ResultPanel& panel);
    bool initLights(const char* panelName, const char* prefix, engine::ui::Widget* (&lights)[kLights],
                    engine::ui::Widget*& panel);
    void initAnimations();
    engine::Armature* addResultAnimation(const char* name, const ResultPanel& panel);
    std::string battlefieldPicture() const;
    void fight();
    void lightDecidedLanes();
    void showResultPanel(const ResultPanel& panel);
    void countLanes(const ResultPanel& panel, void (BattleWarScene::*then)());
    void showResultBackdrop();
    void dimBattlefield();
    void chooseTip();

    BattleManager* m_pBattleManager = nullptr;
    BATTLEWAR_STATUS m_eWarStatus = BATTLEWAR_WAIT;
    int m_nFrameCount = 0;
    engine::LayerColor* m_pMaskLayer = nullptr;
    int m_nBlueCount = 0;
    int m_nRedCount = 0;
    BattleSettlement m_settlement;
    BattleSpeedControls m_controls;

    engine::Node* m_pBattlefield = nullptr;
    engine::ui::Widget* m_pRoot = nullptr;
    engine::ui::Widget* m_pPanelBack = nullptr;
    engine::ui::Widget* m_pLight = nullptr;
    engine::ui::Widget* m_pBluePanel = nullptr;
    engine::ui::Widget* m_pRedPanel = nullptr;
    engine::ui::Widget* m_pBlueLights[kLights] = {};
    engine::ui::Widget* m_pRedLights[kLights] = {};
    ResultPanel m_victory;
    ResultPanel m_defeat;
    engine::ui::TextAtlas* m_pNumCoin = nullptr;
    engine::ui::TextBMFont* m_pFntLanes = nullptr;  // the lanes won and their factor on the coins
    engine::ui::TextAtlas* m_pNumDiamond = nullptr;
    engine::ui::ImageView* m_pMsg1 = nullptr;
    engine::ui::TextBMFont* m_pFntFail = nullptr;
    engine::Armature* m_pKaishi = nullptr;
    engine::Armature* m_pVictory = nullptr;
    engine::Armature* m_pDefeat = nullptr;
};
