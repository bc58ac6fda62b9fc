#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Classes/data/LevelInfo.h"
#include "Classes/map/LevelOffer.h"
#include "Classes/map/MapHost.h"
#include "Classes/map/MapLine.h"
#include "Classes/map/VolumeRow.h"
#include "Classes/shell/CardMessage.h"
#include "Classes/state/GameConst.h"
#include "engine/2d/Layer.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Widget.h"

class CardMessage;
class VideoDialog;
class EmployPanel;
class RolePanel;
class TalentPanel;
class TaskPanel;
namespace engine {
class Menu;
class Scene;
class TMXTiledMap;
namespace ui {
class Button;
class ImageView;
class LoadingBar;
class ScrollView;
class TextAtlas;
class TextBMFont;
}
}

// The campaign hub: the tile map in a scroll view with the roads and the cities, the top bar, the
// menu and option buttons, the level pop-up and the city info. It owns the game clock: while time
// runs, every frame adds a third (X1) or two thirds (X2) of a day's progress, and it answers the
// calendar's day, month and tax notifications and the host's reward. On its first frames, and
// after every message card, it turns what happened while no map was shown into cards, one by one.
class MapScene : public engine::Layer, public MapHost {
public:
    // m_nStatus: the pending events are checked on the next frame, a card raised by the check is
    // up, or nothing is pending.
    enum { STATUS_CHECK = 0, STATUS_CARD = 1, STATUS_IDLE = 2 };

    static constexpr float kDayStepX1 = 1.0f / 3.0f;
    static constexpr float kDayStepX2 = 2.0f / 3.0f;

    static engine::Scene* scene();
    static MapScene* create();
    bool init() override;
    ~MapScene() override;

    void initLayoutUI();
    void initSceneUI();
    void initMapUI();
    void initTopUI();
    void initLevelUI();
    void initCityInfo();
    void initMapAnim();
    void initMapLine();
    void initVariable();
    void initHumanLevel();
    void initNatureLevel() {}
    void initDarknessLevel() {}

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    void onKeyBackClicked() override;
    bool onKeyPressed(engine::KeyCode key) override;

    void refreshTopUI() override;
    void refreshMonth();
    void setSpeedUpState(SPEED_UP speed);
    void nextSpeedUpState();
    void openMapTouch() override;
    void closeMapTouch() override;

    void showMsgBound(MSG_TYPE kind) override;
    void closeMsgBound();
    void callBackToPreStatus();
    void showTeachPic();
    void showEndBound();
    void closeEndBound();

    void offonOption();
    void showSwitchPictures();
    void offonMusic();
    void offonSound();
    void callBackBtnOption();

    void showRoleSign() override;
    void closeRoleSign() override;
    void showEmploySign();
    void closeEmploySign() override;
    void showTaskSign() override;
    void closeTaskSign() override;
    void rosterChanged() override;

    void initGiftDialog();
    void checkGift();
    void menuGiftBtn();

    void menuBtnListenTouchEvent(engine::ui::Widget* sender, engine::ui::TouchEventType type);
    void levelBtnListenTouchEvent(engine::ui::Widget* sender, engine::ui::TouchEventType type);
    void cityInfoTouchEvent(engine::ui::Widget* sender, engine::ui::TouchEventType type);

    void clickLevelById(int levelId);
    void setLevelDifficulty(int stars);
    void showLevelPopBound(int unused);
    void closeLevelPopBound();
    void callBackCloseBound();
    void showCityInfoBound();
    void closeCityInfoBound();

    void notificationExpendDayCallBack();
    void notificationExpendMonthCallBack();
    void notificationExpendYearTaxCallBack();
    void notificationRewardCallBack();

    int getStatus() const { return m_nStatus; }
    bool isTimeRun() const { return m_bTimeRun; }
    bool isPanelOpen() const { return m_bPanelOpen; }
    bool isOptionClose() const { return m_bOptionClose; }
    int getCurrLevelId() const { return m_nCurrLevelId; }
    MapLine* getMapLine() const { return m_pMapLine.get(); }
    CardMessage* getMsgBound() const { return m_pMsgBound; }
    RolePanel* getRolePanel() const { return m_pRolePanel.get(); }
    EmployPanel* getEmployPanel() const { return m_pEmployPanel.get(); }
    TaskPanel* getTaskPanel() const { return m_pTaskPanel.get(); }
    TalentPanel* getTalentPanel() const { return m_pTalentPanel.get(); }
    VideoDialog* getVideoDialog() const { return m_pVideoDialog; }

private:
    void listen(engine::ui::Widget* widget);
    bool checkPendingEvents();
    bool takeCalendarBacklog();
    void advanceClock();
    void setSign(engine::ui::Widget* sign, bool shown);
    void placeCitySigns(const char* groupName, int state, const char* armature, const char* movement);
    void startLevelBattle();
    bool closeTopmostByKey();
    bool isCityInfoShown() const;
    void payTax();
    engine::ui::Widget* widget(const std::string& path) const;

    int m_nStatus = STATUS_CHECK;
    bool m_bTimeRun = true;
    bool m_bPanelOpen = false;  // between closeMapTouch and openMapTouch
    engine::Vec2 m_posHome, m_posMusic, m_posSound, m_posOption;
    int m_nCurrLevelId = -1;
    engine::RefPtr<LevelInfo> m_pLevelInfo;
    std::unique_ptr<LEVEL_DATE> m_pCurrLevelDate;
    bool m_bOptionClose = true;
    engine::RefPtr<MapLine> m_pMapLine;

    engine::ui::Widget* m_pMapScen = nullptr;
    engine::ui::Widget* m_pPanelBack = nullptr;
    engine::ui::ScrollView* m_pScrollMap = nullptr;
    engine::TMXTiledMap* m_pTiledMap = nullptr;
    engine::ui::Button* m_pBtnOption = nullptr;
    engine::ui::Button* m_pBtnMusic = nullptr;
    engine::ui::Button* m_pBtnSound = nullptr;
    engine::ui::Button* m_pBtnHome = nullptr;
    std::unique_ptr<VolumeRow> m_pMusicVolume;
    std::unique_ptr<VolumeRow> m_pSoundVolume;
    engine::ui::Widget* m_pBtnRole = nullptr;
    engine::ui::Widget* m_pBtnTask = nullptr;
    engine::ui::Widget* m_pBtnTalent = nullptr;
    engine::ui::Widget* m_pBtnEmploy = nullptr;
    engine::ui::Widget* m_pSignRole = nullptr;
    engine::ui::Widget* m_pSignTask = nullptr;
    engine::ui::Widget* m_pSignEmploy = nullptr;
    engine::ui::Widget* m_pBtnMonth = nullptr;
    engine::ui::TextBMFont* m_pFntSpeed = nullptr;
    engine::ui::TextAtlas* m_pTimeYear = nullptr;
    engine::ui::TextAtlas* m_pTimeMonth = nullptr;
    engine::ui::TextAtlas* m_pTimeDay = nullptr;
    engine::ui::TextBMFont* m_pFntLevel = nullptr;
    std::vector<engine::ui::TextAtlas*> m_pCoinLabels;     // the top bar's, then the panels'
    std::vector<engine::ui::TextAtlas*> m_pDiamondLabels;
    engine::ui::LoadingBar* m_pProDay = nullptr;

    engine::ui::Widget* m_pBoundLevel = nullptr;
    engine::ui::ImageView* m_pImgCity = nullptr;
    engine::ui::TextBMFont* m_pFntCityName = nullptr;
    engine::ui::TextBMFont* m_pCityDescription = nullptr;
    engine::ui::TextAtlas* m_pExpendTime = nullptr;
    engine::ui::TextAtlas* m_pExpendCoin = nullptr;
    engine::ui::TextAtlas* m_pAwardCoin = nullptr;
    engine::ui::TextAtlas* m_pAwardDiamond = nullptr;
    engine::ui::ImageView* m_pStars[LevelOffer::kMaxStars] = {};
    engine::ui::Widget* m_pPanelType0 = nullptr;
    engine::ui::Widget* m_pPanelType1 = nullptr;
    engine::ui::Widget* m_pMsgInfo = nullptr;
    engine::ui::TextBMFont* m_pInfoCityName = nullptr;
    engine::ui::TextBMFont* m_pInfoText = nullptr;
    engine::ui::TextAtlas* m_pInfoMoney = nullptr;

    CardMessage* m_pMsgBound = nullptr;
    engine::ui::ImageView* m_pTeachPic = nullptr;
    engine::ui::ImageView* m_pEndPic = nullptr;
    engine::ui::ImageView* m_pEndFont = nullptr;
    engine::ui::Button* m_pEndClose = nullptr;
    engine::Menu* m_pGiftMenu = nullptr;

    std::unique_ptr<RolePanel> m_pRolePanel;
    std::unique_ptr<EmployPanel> m_pEmployPanel;
    std::unique_ptr<TaskPanel> m_pTaskPanel;
    std::unique_ptr<TalentPanel> m_pTalentPanel;
    VideoDialog* m_pVideoDialog = nullptr;
};
