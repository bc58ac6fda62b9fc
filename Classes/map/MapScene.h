#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Classes/data/LevelInfo.h"
#include "Classes/map/LevelOffer.h"
#include "Classes/map/MapClock.h"
#include "Classes/map/MapHost.h"
#include "Classes/map/MapKeyScroll.h"
#include "Classes/map/MapLine.h"
#include "Classes/map/MapPanels.h"
#include "Classes/map/MapPendingEvents.h"
#include "Classes/shell/CardMessage.h"
#include "Classes/shell/HoverTips.h"
#include "Classes/state/GameConst.h"
#include "engine/2d/Layer.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Widget.h"

class CardMessage;
class VideoDialog;
class CityInfo;
class EmployPanel;
class LevelPopup;
class MapCard;
class MapGift;
class MapPictures;
class MapSigns;
class OptionsCluster;
class RolePanel;
class TalentPanel;
class TaskPanel;
class TopBar;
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
// The calendar stops while the game is paused (its pause button, P or the Pause key); the teaching
// and end pictures lie over the map without stopping it. The arrow keys and W A S D move the map while
// nothing lies over it; the wheel moves it through its scroll view.
class MapScene : public engine::Layer, public MapHost {
public:
    // Where the check of the pending events stands (see MapPendingEvents).
    enum {
        STATUS_CHECK = MapPendingEvents::STATUS_CHECK,
        STATUS_CARD = MapPendingEvents::STATUS_CARD,
        STATUS_IDLE = MapPendingEvents::STATUS_IDLE
    };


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
    void initMapLine();
    void initVariable();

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
    void openSettings();
    // What the pause button does, and the pause key where the button lies under a picture.
    void pauseGame();

    void showRoleSign() override;
    void closeRoleSign() override;
    void showEmploySign();
    void closeEmploySign() override;
    void showTaskSign() override;
    void closeTaskSign() override;
    void rosterChanged() override;

    void checkGift();

    void menuBtnListenTouchEvent(engine::ui::Widget* sender, engine::ui::TouchEventType type);
    void levelBtnListenTouchEvent(engine::ui::Widget* sender, engine::ui::TouchEventType type);

    void clickLevelById(int levelId);
    void showLevelPopBound(int unused);
    void closeLevelPopBound();
    void showCityInfoBound();
    void closeCityInfoBound();

    void notificationExpendDayCallBack();
    void notificationExpendMonthCallBack();
    void notificationExpendYearTaxCallBack();
    void notificationRewardCallBack();

    int getStatus() const { return m_pending->status(); }
    bool isTimeRun() const { return m_clock.isRunning(); }
    bool isPanelOpen() const { return m_bPanelOpen; }
    bool isOptionClose() const;
    int getCurrLevelId() const { return m_nCurrLevelId; }
    MapLine* getMapLine() const { return m_pMapLine.get(); }
    CardMessage* getMsgBound() const;
    RolePanel* getRolePanel() const { return m_pPanels->role(); }
    EmployPanel* getEmployPanel() const { return m_pPanels->employ(); }
    TaskPanel* getTaskPanel() const { return m_pPanels->task(); }
    TalentPanel* getTalentPanel() const { return m_pPanels->talent(); }
    VideoDialog* getVideoDialog() const;
    HoverTips* getTips() const { return m_pTips; }

private:
    void listen(engine::ui::Widget* widget);
    void advanceClock();
    // Neither a panel nor the teaching picture lies over the map.
    bool mayTimeRun() const;
    void scrollByHeldKeys();
    void startLevelBattle();
    bool closeTopmostByKey();
    void payTax();
    engine::ui::Widget* widget(const std::string& path) const;

    std::unique_ptr<MapPendingEvents> m_pending;
    MapClock m_clock;
    bool m_bPanelOpen = false;  // between closeMapTouch and openMapTouch
    int m_nCurrLevelId = -1;
    engine::RefPtr<LevelInfo> m_pLevelInfo;
    std::unique_ptr<LEVEL_DATE> m_pCurrLevelDate;
    engine::RefPtr<MapLine> m_pMapLine;

    engine::ui::Widget* m_pMapScen = nullptr;
    engine::ui::Widget* m_pPanelBack = nullptr;
    engine::ui::ScrollView* m_pScrollMap = nullptr;
    engine::TMXTiledMap* m_pTiledMap = nullptr;
    engine::ui::Button* m_pBtnOption = nullptr;
    engine::ui::Button* m_pBtnMusic = nullptr;
    engine::ui::Button* m_pBtnSound = nullptr;
    engine::ui::Button* m_pBtnHome = nullptr;
    std::unique_ptr<OptionsCluster> m_pOptions;
    engine::ui::Widget* m_pBtnRole = nullptr;
    engine::ui::Widget* m_pBtnTask = nullptr;
    engine::ui::Widget* m_pBtnTalent = nullptr;
    engine::ui::Widget* m_pBtnEmploy = nullptr;
    engine::ui::Widget* m_pBtnMonth = nullptr;
    engine::ui::Widget* m_pBtnPause = nullptr;
    MapKeyScroll m_keyScroll;
    std::unique_ptr<TopBar> m_pTopBar;
    std::unique_ptr<MapSigns> m_pSigns;

    std::unique_ptr<LevelPopup> m_pLevelPopup;
    std::unique_ptr<CityInfo> m_pCityInfo;

    std::unique_ptr<MapCard> m_pCard;
    std::unique_ptr<MapPictures> m_pPictures;

    std::unique_ptr<MapPanels> m_pPanels;
    std::unique_ptr<MapGift> m_pGift;
    HoverTips* m_pTips = nullptr;
};
