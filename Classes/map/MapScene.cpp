/*
 * Builds the campaign map from a layout file and a tile map, then runs it frame by frame, leaving
 * most detail work to helper objects it owns. init makes the widgets first, since later steps look
 * them up under m_pMapScen. Touches arrive through two listeners that tell widgets apart by name.
 * closeMapTouch and openMapTouch switch the clock, m_bPanelOpen and m_pPanelBack together, while a
 * message card stops only the clock. When a card has faded or the end picture closes, the pending
 * events are checked again, which may bring up the next card.
 */
#include "Classes/shell/ScreenFit.h"
#include "Classes/map/MapScene.h"

#include <string>

#include "Classes/map/EmployPanel.h"
#include "Classes/map/CityInfo.h"
#include "Classes/map/LevelPopup.h"
#include "Classes/map/MapCard.h"
#include "Classes/map/MapGift.h"
#include "Classes/data/CampaignDifficulty.h"
#include "Classes/map/MapPanels.h"
#include "Classes/map/MapPendingEvents.h"
#include "Classes/map/MapCities.h"
#include "Classes/map/MapPictures.h"
#include "Classes/map/MapRoadReader.h"
#include "Classes/map/MapSigns.h"
#include "Classes/map/MapTips.h"
#include "Classes/map/OptionsCluster.h"
#include "Classes/map/TopBar.h"
#include "Classes/shell/CodeWidgetNames.h"
#include "Classes/map/RolePanel.h"
#include "Classes/shell/DamagedInstall.h"
#include "Classes/shell/InterFace.h"
#include "Classes/shell/PausePanel.h"
#include "Classes/shell/SceneFlow.h"
#include "Classes/shell/SettingsPanel.h"
#include "Classes/shell/MusicUtils.h"
#include "Classes/shell/VideoDialog.h"
#include "Classes/state/TalentManager.h"
#include "Classes/shell/SoundPaths.h"
#include "Classes/shell/NotificationNames.h"
#include "engine/2d/MenuItemImage.h"
#include "engine/2d/Scene.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/UserDefault.h"
#include "engine/2d/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/KeyTap.h"
#include "engine/ui/SceneReader.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiLayer.h"
#include "layout/LayoutNames.h"

namespace MapUi = layout::MapScene;

using engine::ui::Helper;
using engine::ui::TouchEventType;
using engine::ui::Widget;

namespace {

constexpr const char* kLayoutFile = "publish/MapScene.json";
constexpr const char* kTileMap = "Map/map.tmx";
// Tag of the child under the layout's root that carries the UI layer. It has to match the tag in
// the scene file, or initLayoutUI finds no widgets.
constexpr int kUiNodeTag = 10000;
constexpr int kTipsZOrder = 10;  // over the panels and the card

// The seven pop-ups the map disables at creation; the city info slides instead.
const char* const kPopupNames[] = {MapUi::bound_level, MapUi::bound_employ0, MapUi::bound_employ1, MapUi::bound_task1,
                                   MapUi::bound_task2, MapUi::bound_talent,  MapUi::bound_role};

GameConst* state() { return GameConst::shareConst(); }
void playSound(const char* path) { MusicUtils::shareMusicUtil()->playSound(path); }

} // namespace

// The scene is returned even when the map could not be made; it then has no map layer in it.
engine::Scene* MapScene::scene()
{
    engine::Scene* scene = engine::Scene::create();
    if (MapScene* layer = MapScene::create()) {
        scene->addChild(layer);
    }
    return scene;
}

MapScene* MapScene::create()
{
    return engine::createAutoreleased<MapScene>();
}

MapScene::~MapScene() = default;

// Returns false when the base layer or the layout fails. The road node must exist before
// initLayoutUI, which fills it and adds it to the scroll view. The options, top bar and gift used
// further down exist only after that call.
bool MapScene::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    engine::trace("MapScne loading");
    // The lambdas look up their members when they are called, so they can be made while m_pPanels
    // is still null. The first step comes from update, which is scheduled at the end of init.
    m_pending = std::make_unique<MapPendingEvents>(MapPendingEvents::Outlet{
        [this](MSG_TYPE kind) { showMsgBound(kind); }, [this] { refreshMonth(); }, [this] { payTax(); },
        [this] { showEndBound(); }, [this](int site) { m_pPanels->employ()->reListEmplyp(site); }});
    m_pMapLine = MapLine::create();
    initLayoutUI();
    // initLayoutUI returns nothing; it reports failure by leaving m_pMapScen null.
    if (!m_pMapScen) {
        return false;
    }
    ScreenFit::fitScene(this);
    initVariable();
    m_pTips = HoverTips::create();
    // The condition is evaluated when asked, not now: the top bar's tips are available only while
    // m_pPanelBack is disabled, that is, while no panel has shut the map.
    MapTips::addTo(*m_pTips, m_pMapScen, [this] { return !m_pPanelBack->isEnabled(); });
    addChild(m_pTips, kTipsZOrder);
    m_pLevelInfo = LevelInfo::create();
    // Without a tile map no cities are placed, but the map still opens with its buttons.
    if (m_pTiledMap) {
        MapCities::place(*m_pTiledMap, *m_pScrollMap, state()->m_nSaveId,
                         [this](Widget* sender, TouchEventType type) { levelBtnListenTouchEvent(sender, type); });
    }
    MusicUtils::shareMusicUtil()->playMusic(MusicPaths::kMapScene);
    engine::trace("fileName = %s", engine::UserDefault::getInstance()->getFilePath().c_str());
    // The speed held in the player state takes the same path as a press of the speed button, so
    // the clock and the top bar are set together.
    setSpeedUpState(state()->getSpeedUp());
    // The layer itself takes no touches; they go to the widget tree under m_pMapScen.
    setTouchEnabled(false);
    m_pMapScen->setTouchEnabled(true);
    if (state()->m_bTeachMap) {
        showTeachPic();
    }
    InterFace::shareInterFace()->showADWall();
    checkGift();
    // Comes last, so that the first update finds the helpers it uses already made.
    scheduleUpdate();
    return true;
}

// ---- layout ----

Widget* MapScene::widget(const std::string& path) const
{
    // Paths are resolved from m_pMapScen, so this can be used only once initLayoutUI has found
    // that widget.
    return Helper::seekWidgetByPath(m_pMapScen, path);
}

void MapScene::initLayoutUI()
{
    engine::Node* root = state()->getLayoutUINode();
    if (!root) {
        // The loading scene prepares the layout; a map entered another way reads it itself.
        root = engine::ui::SceneReader::createNodeWithSceneFile(kLayoutFile);
    }
    // A missing root or UI layer falls through as null, so the single test of m_pMapScen below
    // covers every way the layout can fail.
    engine::ui::UiLayer* layer = root ? engine::ui::SceneReader::getUiLayer(root->getChildByTag(kUiNodeTag)) : nullptr;
    m_pMapScen = layer ? Helper::seekWidgetByName(layer->getRootWidget(), MapUi::mapScen) : nullptr;
    if (!m_pMapScen) {
        engine::log("MapScene: the map cannot be shown without %s", kLayoutFile);
        DamagedInstall::stop(kLayoutFile);
        return;
    }
    addChild(root, 0);
    // The order of these calls matters: initMapLine needs the tile map and scroll view from
    // initMapUI, and refreshTopUI below needs the top bar from initTopUI.
    initSceneUI();
    initMapUI();
    initTopUI();
    initLevelUI();
    initCityInfo();
    initMapLine();

    m_pCard = std::make_unique<MapCard>(this);
    if (!m_pCard->isMade()) {
        m_pMapScen = nullptr;  // every message of the map needs its card: the map is not made
        return;
    }
    // A pop-up counts as open only when it is shown and enabled, so this keeps closeTopmostByKey
    // from taking one of them for open on a fresh map.
    for (const char* popup : kPopupNames) {
        widget(popup)->setEnabled(false);
    }
    m_pPanels = std::make_unique<MapPanels>(*this, m_pMapScen);
    refreshTopUI();
    m_pSigns = std::make_unique<MapSigns>(widget(layout::path(MapUi::btn_role, MapUi::sign2)),
                                          widget(layout::path(MapUi::btn_employ, MapUi::sign2)),
                                          widget(layout::path(MapUi::btn_task, MapUi::sign2)));
    m_pGift = std::make_unique<MapGift>(m_pMapScen, this);
}

// One handler serves all these widgets and picks the action by widget name. A new button therefore
// needs both a call of this and a branch in menuBtnListenTouchEvent.
void MapScene::listen(Widget* target)
{
    target->addTouchEventListener([this](Widget* sender, TouchEventType type) { menuBtnListenTouchEvent(sender, type); });
}

void MapScene::initSceneUI()
{
    m_pPanelBack = widget(MapUi::panel_back);
    // The panel stays visible but starts disabled. Its enabled flag is what tells scrollByHeldKeys
    // and the top bar's tips that something lies over the map.
    m_pPanelBack->setVisible(true);
    m_pPanelBack->setEnabled(false);
    m_pPictures = std::make_unique<MapPictures>(m_pMapScen, m_pPanelBack, [this](Widget* close) { listen(close); });
    m_pBtnOption = Helper::seekWidgetByPath<engine::ui::Button>(m_pMapScen, MapUi::btn_option);
    m_pBtnMusic = Helper::seekWidgetByPath<engine::ui::Button>(m_pMapScen, MapUi::btn_music);
    m_pBtnSound = Helper::seekWidgetByPath<engine::ui::Button>(m_pMapScen, MapUi::btn_sound);
    m_pBtnHome = Helper::seekWidgetByPath<engine::ui::Button>(m_pMapScen, MapUi::btn_home);
    auto* settings = Helper::seekWidgetByPath<engine::ui::Button>(m_pMapScen, MapUi::btn_settings);
    m_pBtnRole = widget(MapUi::btn_role);
    m_pBtnTask = widget(MapUi::btn_task);
    m_pBtnTalent = widget(MapUi::btn_talent);
    m_pBtnEmploy = widget(MapUi::btn_employ);
    m_pBtnPause = widget(MapUi::btn_pause);
    listen(m_pBtnPause);
    // The casts give the list a single element type; with Button* and Widget* mixed, the loop's
    // initializer list could not be deduced.
    for (Widget* button : {static_cast<Widget*>(m_pBtnOption), static_cast<Widget*>(m_pBtnMusic),
                           static_cast<Widget*>(m_pBtnSound), static_cast<Widget*>(m_pBtnHome), static_cast<Widget*>(settings),
                           m_pBtnRole, m_pBtnTask, m_pBtnTalent, m_pBtnEmploy}) {
        listen(button);
    }
    m_pOptions = std::make_unique<OptionsCluster>(m_pBtnOption, settings, m_pBtnHome, m_pBtnMusic, m_pBtnSound);
}

void MapScene::initMapUI()
{
    m_pTiledMap = engine::TMXTiledMap::create(kTileMap);
    // Looked up before the tile map is tested, because initMapLine and the touch switches use the
    // scroll view even when there is no tile map.
    m_pScrollMap = Helper::seekWidgetByPath<engine::ui::ScrollView>(m_pMapScen, MapUi::map);
    if (!m_pTiledMap) {
        return;  // the reader has said why; the map shows its buttons on an empty ground
    }
    m_pTiledMap->setPosition(0, 0);
    const engine::Size tiles = m_pTiledMap->getMapSize();
    const engine::Size tile = m_pTiledMap->getTileSize();
    // The scrollable area is one tile row higher than the map. For example, 40 by 30 tiles of 32
    // by 32 give 40 * 32 = 1280 wide and 31 * 32 = 992 high.
    m_pScrollMap->setInnerContainerSize(engine::Size(tiles.width * tile.width, (tiles.height + 1) * tile.height));
    m_pScrollMap->setDirection(engine::ScrollDirection::Both);
    m_pScrollMap->setTouchEnabled(true);
    m_pScrollMap->setBounceEnabled(false);
    // This is the visible window, in contrast to the inner container above, which is the whole
    // area that can be scrolled through.
    m_pScrollMap->setContentSize(engine::Size(state()->m_nDesignWidth, ScreenFit::sceneHeight()));
    m_pScrollMap->addChild(m_pTiledMap, 0, -1);
    // With a duration this close to zero the scroll is in effect a jump, so the map starts at its
    // lower left corner without a visible movement.
    m_pScrollMap->scrollToLeft(0.000001f, false);
    m_pScrollMap->scrollToBottom(0.000001f, false);
}

void MapScene::initTopUI()
{
    m_pBtnMonth = widget(layout::path(MapUi::bound_top, MapUi::btn_month));
    listen(m_pBtnMonth);
    m_pTopBar = std::make_unique<TopBar>(m_pMapScen);
}

void MapScene::initMapLine()
{
    if (m_pTiledMap) {
        if (engine::TMXObjectGroup* roads = m_pTiledMap->getObjectGroup("line")) {
            MapRoadReader::readRoads(*roads, state()->m_nSaveId, *m_pMapLine);
        }
    }
    // The node is added even when there is no tile map or no "line" group; it has then been given
    // no roads. It shares z-order 0 with the tiles and is added after them.
    m_pScrollMap->addChild(m_pMapLine.get(), 0, 1);
}

void MapScene::initVariable()
{
    // Needs m_pOptions, which initSceneUI makes, so initVariable must run after initLayoutUI.
    m_pOptions->foldWhereLaidOut();
    state()->clearCache();
    m_clock.setRunning(true);
}

// ---- cities ----

void MapScene::initLevelUI()
{
    m_pLevelPopup = std::make_unique<LevelPopup>(
        widget(MapUi::bound_level), [this](Widget* sender, TouchEventType type) { levelBtnListenTouchEvent(sender, type); });
}

void MapScene::initCityInfo()
{
    m_pCityInfo = std::make_unique<CityInfo>(widget(MapUi::msg_info));
}

// Serves the city buttons on the map and the buttons of the level pop-up alike, and acts only when
// a touch ends on the widget. An occupied city slides its info in and leaves the map open with the
// clock as it was; any other city opens the pop-up and shuts the map.
void MapScene::levelBtnListenTouchEvent(Widget* sender, TouchEventType type)
{
    if (type != TouchEventType::ENDED) {
        return;
    }
    const std::string& name = sender->getName();
    if (name == CodeWidgetNames::kCityButton) {
        playSound(SoundPaths::kTouchCity);
        // A city button carries its level id as its tag. The id is kept because the battle button,
        // pressed later, has no id of its own.
        m_nCurrLevelId = sender->getTag();
        // Fills both the pop-up and the city info before the city's state decides which of the two
        // is shown.
        clickLevelById(m_nCurrLevelId);
        if (DBHelper::getLevelSaveStatus(0, m_nCurrLevelId) == MapRoadReader::kStateOccupied) {
            showCityInfoBound();
            return;
        }
        closeCityInfoBound();
        state()->m_nBattleType = 0;
        showLevelPopBound(0);
        closeMapTouch();
        playSound(SoundPaths::kBtnLevel);
    } else if (name == MapUi::btn_battle_type0 || name == MapUi::btn_battle_type1) {
        startLevelBattle();
        playSound(SoundPaths::kBtnTouch);
    } else if (name == MapUi::btn_close) {
        closeLevelPopBound();
        playSound(SoundPaths::kCloseBtn);
    }
}

void MapScene::startLevelBattle()
{
    // A false result means the battle was not started, and the player gets the no-coin card
    // instead of the board.
    if (!LevelOffer::startLevelBattle(*state(), m_nCurrLevelId)) {
        m_pLevelPopup->hide();
        // Must come before the card: openMapTouch sets the clock running and showMsgBound stops
        // it. The other way round, time would run on behind the card.
        openMapTouch();
        showMsgBound(MSG_NO_COIN);
        return;
    }
    SceneFlow::cutToBoard();
}

// Loads the level's data, works out the offer from it with the player's talents and the current
// difficulty, and writes that offer to the player state for a battle that may follow. Both views
// then show the same offer.
void MapScene::clickLevelById(int levelId)
{
    // The map owns this data until the next city is tapped; the reference below points into it.
    m_pCurrLevelDate = m_pLevelInfo->getLevelDateById(levelId);
    const LEVEL_DATE& level = *m_pCurrLevelDate;
    const LevelOffer offer = LevelOffer::fromLevel(level, *TalentManager::shareManager(), CampaignDifficulty::current());
    offer.writeBattleCache(*state());
    m_pLevelPopup->showCity(levelId, level, offer);
    m_pCityInfo->showCity(level, offer);
}

void MapScene::showLevelPopBound(int)
{
    m_pLevelPopup->open();
}

void MapScene::closeLevelPopBound()
{
    // Undoes the closeMapTouch made when the city was tapped, so the calendar moves again.
    openMapTouch();
    m_pLevelPopup->close();
}

void MapScene::showCityInfoBound()
{
    m_pCityInfo->slideIn();
}

void MapScene::closeCityInfoBound()
{
    m_pCityInfo->slideOut();
}

// ---- the clock and the pending events ----

void MapScene::update(float)
{
    // Scrolling does not ask the clock, so the keys can move the map while time stands still.
    scrollByHeldKeys();
    // step is told whether time runs and decides if this frame counts for the calendar. The
    // frame's length is ignored, so progress goes by frames and not by seconds.
    if (m_pending->step(*state(), isTimeRun())) {
        advanceClock();
    }
}

void MapScene::scrollByHeldKeys()
{
    const engine::Vec2 amount = m_keyScroll.step(*engine::Director::getInstance()->getEventDispatcher());
    // The keys are read on every frame, but the movement is dropped while the scroll view's
    // touches are off or m_pPanelBack is enabled.
    if ((amount.x != 0.0f || amount.y != 0.0f) && m_pScrollMap->isTouchEnabled() && !m_pPanelBack->isEnabled()) {
        m_pScrollMap->scrollBy(amount, false);
    }
}

// Only an open panel is asked about here. A card stops the clock itself in showMsgBound, and
// closing it uses this answer to decide whether time may go on.
bool MapScene::mayTimeRun() const
{
    return !m_bPanelOpen;
}

void MapScene::advanceClock()
{
    // The day bar is redrawn only on ticks that report true.
    if (m_clock.tick()) {
        m_pTopBar->showDayProgress();
    }
}

void MapScene::refreshTopUI()
{
    m_pTopBar->refresh();
}

// Reached in two ways: from the month notification while the map is shown, and from the pending
// events for a month that began while it was not.
void MapScene::refreshMonth()
{
    m_clock.beginMonth();
    refreshTopUI();
    playSound(SoundPaths::kSkipMonth);
}

// Like refreshMonth, this serves both the tax notification and the pending events. The top bar is
// refreshed after the clock has taken the tax, so that it shows the coins left.
void MapScene::payTax()
{
    showMsgBound(MSG_TAX);
    m_clock.payTax();
    refreshTopUI();
}

void MapScene::notificationExpendDayCallBack()
{
    refreshTopUI();
}

void MapScene::notificationExpendMonthCallBack()
{
    refreshMonth();
}

void MapScene::notificationExpendYearTaxCallBack()
{
    payTax();
}

void MapScene::notificationRewardCallBack()
{
    showMsgBound(MSG_REWARD);
    refreshTopUI();
    // There may be no dialog, as the reward can arrive when none has been made.
    if (VideoDialog* dialog = m_pGift->dialog()) {
        dialog->hideDialog();
    }
    // The gift is checked again after the reward, since its state may have changed with it.
    checkGift();
}

void MapScene::setSpeedUpState(SPEED_UP speed)
{
    // When the clock does not take the speed, the top bar is left alone, so it does not show a
    // speed that is not in force.
    if (!m_clock.setSpeed(speed)) {
        return;
    }
    m_pTopBar->showSpeed(speed);
}

void MapScene::nextSpeedUpState()
{
    setSpeedUpState(m_clock.nextSpeed());
}

// ---- modal panels and the message card ----

// Like the map's own panels, the settings stop the clock and the map's touches while open; the
// options fold away first, so the map is left as it was before them.
void MapScene::openSettings()
{
    offonOption();
    closeMapTouch();
    // The settings are opened over the map's parent, not inside the map. The callback undoes
    // closeMapTouch and redraws the top bar.
    SettingsPanel::openOver(getParent(), [this] {
        openMapTouch();
        refreshTopUI();
    });
}

// Shuts the map for a panel and stops the clock. m_bPanelOpen is a flag and not a count: after two
// calls of this, one openMapTouch opens the map again. A panel that calls this must see to it that
// openMapTouch follows, or the calendar stays stopped.
void MapScene::closeMapTouch()
{
    m_pScrollMap->setTouchEnabled(false);
    m_pPanelBack->setEnabled(true);
    for (Widget* button : {m_pBtnRole, m_pBtnTask, m_pBtnTalent, m_pBtnEmploy}) {
        button->setTouchEnabled(false);
    }
    m_pOptions->setTouchEnabled(false);
    m_pGift->setTouchEnabled(false);
    m_bPanelOpen = true;
    m_clock.setRunning(false);
}

void MapScene::openMapTouch()
{
    m_pScrollMap->setTouchEnabled(true);
    m_pPanelBack->setEnabled(false);
    for (Widget* button : {m_pBtnRole, m_pBtnTask, m_pBtnTalent, m_pBtnEmploy}) {
        button->setTouchEnabled(true);
    }
    m_pOptions->setTouchEnabled(true);
    m_pGift->setTouchEnabled(true);
    m_bPanelOpen = false;
    // m_bPanelOpen has to be cleared first: mayTimeRun reads it, and with the flag still set the
    // clock would stay stopped.
    m_clock.setRunning(mayTimeRun());
}

// A card leaves the map's touches as they are: a panel that stays open under it (a tax falling
// due inside a recruit site's days) keeps the map shut and the clock stopped until it closes; a
// panel that closes to show its card opens the map itself.
void MapScene::showMsgBound(MSG_TYPE kind)
{
    m_clock.setRunning(false);
    m_pCard->show(kind, [this] { closeMsgBound(); });
}

void MapScene::closeMsgBound()
{
    // Time goes on as soon as the card starts to fade, unless a panel is still open under it.
    m_clock.setRunning(mayTimeRun());
    // The next pending event is looked for only when the fade has ended, so two cards do not
    // overlap.
    m_pCard->fadeOut([this] { callBackToPreStatus(); });
}

CardMessage* MapScene::getMsgBound() const
{
    return m_pCard->card();
}

void MapScene::callBackToPreStatus()
{
    m_pending->checkAgain();
}

// ---- pictures over the map ----

void MapScene::showTeachPic()
{
    m_pPictures->showTeaching();
}

void MapScene::showEndBound()
{
    m_pPictures->showEnd();
}

void MapScene::closeEndBound()
{
    m_pPictures->closeEnd();
    // The picture stood for a card: what became due behind it comes next.
    callBackToPreStatus();
}

// ---- options, signs, gift ----

void MapScene::offonOption()
{
    m_pOptions->toggleFold();
}

bool MapScene::isOptionClose() const
{
    return m_pOptions->isFolded();
}

void MapScene::showRoleSign() { m_pSigns->show(MapSigns::Sign::Role); }
void MapScene::showEmploySign() { m_pSigns->show(MapSigns::Sign::Employ); }
void MapScene::showTaskSign() { m_pSigns->show(MapSigns::Sign::Task); }
void MapScene::closeRoleSign() { m_pSigns->close(MapSigns::Sign::Role); }
void MapScene::closeEmploySign() { m_pSigns->close(MapSigns::Sign::Employ); }
void MapScene::closeTaskSign() { m_pSigns->close(MapSigns::Sign::Task); }

void MapScene::rosterChanged()
{
    m_pPanels->role()->rebuildRoleLists();
}

void MapScene::checkGift()
{
    m_pGift->check();
}

VideoDialog* MapScene::getVideoDialog() const
{
    return m_pGift->dialog();
}

// ---- touches, keys, notifications ----

void MapScene::menuBtnListenTouchEvent(Widget* sender, TouchEventType type)
{
    const std::string& name = sender->getName();
    // The four panel buttons sound when pressed down; the other buttons that make a sound do so
    // when the touch ends, in their branches below.
    if (type == TouchEventType::BEGAN &&
        (name == MapUi::btn_task || name == MapUi::btn_employ || name == MapUi::btn_role || name == MapUi::btn_talent)) {
        playSound(SoundPaths::kBtnTouch);
    }
    if (type != TouchEventType::ENDED) {
        return;
    }
    // Every finished tap on a menu widget slides the city info out, whatever the widget does next.
    closeCityInfoBound();
    if (name == CodeWidgetNames::kTeachClose) {
        m_pPictures->closeTeaching();
    } else if (name == MapUi::btn_pause) {
        // Also reached by the pause key, which taps this button when it can.
        pauseGame();
    } else if (m_pPanels->openFrom(name)) {
        // openFrom returned true, so one of the panels has handled the name and nothing is left to
        // do here.
        return;
    } else if (name == MapUi::btn_option) {
        offonOption();
        playSound(SoundPaths::kBtnTouch);
    } else if (name == MapUi::btn_music) {
        m_pOptions->toggleMusic();
        playSound(SoundPaths::kBtnTouch);
    } else if (name == MapUi::btn_sound) {
        m_pOptions->toggleSound();
        playSound(SoundPaths::kBtnTouch);
    } else if (name == MapUi::btn_settings) {
        playSound(SoundPaths::kBtnTouch);
        openSettings();
    } else if (name == MapUi::btn_home) {
        playSound(SoundPaths::kBtnTouch);
        SceneFlow::cutToMenu();
    } else if (name == MapUi::btn_month) {
        nextSpeedUpState();
        playSound(SoundPaths::kSkipMonth);
        InterFace::shareInterFace()->setTrackEvent("time_speed", "time_speed");
    } else if (name == CodeWidgetNames::kEndClose) {
        closeEndBound();
    }
}

// The back key closes what is open over the map as its close button does, topmost first, and
// leaves the map only when nothing is open. While something is open but its button cannot be
// pressed now (a finger is down, a card lies over it) the key does nothing.
void MapScene::onKeyBackClicked()
{
    if (!closeTopmostByKey()) {
        SceneFlow::cutToMenu();
    }
}

// Returns true when something was open, whether or not the tap on its close button took effect.
// The caller leaves for the menu on false only, so a blocked button does not throw the player out
// of the map. The order of the tests is the order of closing: gift dialog, picture, pop-up, city
// info, unfolded options.
bool MapScene::closeTopmostByKey()
{
    if (VideoDialog* dialog = m_pGift->dialog(); dialog && dialog->isVisible()) {
        engine::ui::KeyTap::tap(dialog->getCloseItem());
        return true;
    }
    if (Widget* close = m_pPictures->shownClose()) {
        // Tapping the button rather than closing directly runs the same listener as a finger
        // would, with its sounds and clock changes.
        engine::ui::KeyTap::tap(close);
        return true;
    }
    // The first pop-up of the list that is shown and enabled is closed; one press closes one.
    for (const char* popup : kPopupNames) {
        if (Widget* bound = widget(popup); bound->isShownAndEnabled()) {
            engine::ui::KeyTap::tap(Helper::seekWidgetByPath(bound, MapUi::btn_close));
            return true;
        }
    }
    if (m_pCityInfo->isShown()) {
        engine::ui::KeyTap::tap(m_pCityInfo->closeButton());
        return true;
    }
    if (!m_pOptions->isFolded()) {
        engine::ui::KeyTap::tap(m_pOptions->optionButton());
        return true;
    }
    return false;
}

// Space is the speed button, P and Pause the pause button: each acts when a tap on its button
// would. The pause key also reaches past the teaching picture, which lies over the map (and its
// button) while the calendar runs on.
bool MapScene::onKeyPressed(engine::KeyCode key)
{
    if (PausePanel::isPauseKey(key)) {
        if (engine::ui::KeyTap::tap(m_pBtnPause)) {
            return true;
        }
        // With the clock stopped, a panel or a card holds the map, and the key is reported as not
        // handled.
        if (!isTimeRun()) {
            return false;
        }
        // The button could not be tapped but time runs, so the game is paused directly.
        pauseGame();
        return true;
    }
    // The key counts as handled only if the tap took effect, so Space does nothing while the speed
    // button cannot be pressed.
    return key == engine::KeyCode::Space && engine::ui::KeyTap::tap(m_pBtnMonth);
}

void MapScene::pauseGame()
{
    playSound(SoundPaths::kBtnTouch);
    PausePanel::pause(getParent());
}

// Observers live from onEnter to onExit. A day, month, tax or reward that falls outside this span
// does not reach the map as a notification; the pending events deal with what happened meanwhile.
void MapScene::onEnter()
{
    engine::Layer::onEnter();
    engine::trace(" MapScene onEnter");
    auto* centre = engine::NotificationCenter::getInstance();
    // The lambdas hold a bare pointer to the map, so each name added here must also be in the list
    // in onExit. One left out could be called after the map is gone.
    centre->addObserver(this, NotificationNames::kDay, [this](engine::Ref*) { notificationExpendDayCallBack(); });
    centre->addObserver(this, NotificationNames::kMonth, [this](engine::Ref*) { notificationExpendMonthCallBack(); });
    centre->addObserver(this, NotificationNames::kTax, [this](engine::Ref*) { notificationExpendYearTaxCallBack(); });
    centre->addObserver(this, NotificationNames::kReward, [this](engine::Ref*) { notificationRewardCallBack(); });
    setKeypadEnabled(true);
}

void MapScene::onExit()
{
    // Undoes onEnter in reverse, with the base class last.
    setKeypadEnabled(false);
    auto* centre = engine::NotificationCenter::getInstance();
    for (const char* name : {NotificationNames::kDay, NotificationNames::kMonth, NotificationNames::kTax, NotificationNames::kReward}) {
        centre->removeObserver(this, name);
    }
    engine::Layer::onExit();
}
