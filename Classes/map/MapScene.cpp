#include "Classes/shell/ScreenFit.h"
#include "Classes/map/MapScene.h"

#include <cstdlib>
#include <string>

#include "Classes/map/EmployPanel.h"
#include "Classes/map/CityInfo.h"
#include "Classes/map/LevelPopup.h"
#include "Classes/map/MapCities.h"
#include "Classes/map/MapRoadReader.h"
#include "Classes/map/OptionsCluster.h"
#include "Classes/map/TopBar.h"
#include "Classes/shell/CodeWidgetNames.h"
#include "Classes/map/RolePanel.h"
#include "Classes/map/TalentPanel.h"
#include "Classes/map/TaskPanel.h"
#include "Classes/shell/InterFace.h"
#include "Classes/shell/SceneFlow.h"
#include "Classes/shell/MusicUtils.h"
#include "Classes/shell/VideoDialog.h"
#include "Classes/state/TalentManager.h"
#include "Classes/tasks/TaskManager.h"
#include "Classes/shell/SoundPaths.h"
#include "Classes/shell/NotificationNames.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/MenuItemImage.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/2d/Scene.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/UserDefault.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/KeyTap.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/SceneReader.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "engine/ui/UiLayer.h"
#include "layout/LayoutNames.h"

namespace MapUi = layout::MapScene;

using engine::ui::Helper;
using engine::ui::TouchEventType;
using engine::ui::Widget;

namespace {

constexpr const char* kLayoutFile = "publish/MapScene.json";
constexpr const char* kTileMap = "Map/map.tmx";
constexpr int kUiNodeTag = 10000;

// The seven pop-ups the map disables at creation; the city info slides instead.
const char* const kPopupNames[] = {"bound_level", "bound_employ0", "bound_employ1", "bound_task1",
                                   "bound_task2", "bound_talent",  "bound_role"};

GameConst* state() { return GameConst::shareConst(); }
void playSound(const char* path) { MusicUtils::shareMusicUtil()->playSound(path); }

} // namespace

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

bool MapScene::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    engine::log("MapScne loading");
    m_nStatus = STATUS_CHECK;
    m_pMapLine = MapLine::create();
    initLayoutUI();
    if (!m_pMapScen) {
        return false;
    }
    ScreenFit::fitScene(this);
    initVariable();
    m_pLevelInfo = LevelInfo::create();
    if (m_pTiledMap) {
        MapCities::place(*m_pTiledMap, *m_pScrollMap, state()->m_nSaveId,
                         [this](Widget* sender, TouchEventType type) { levelBtnListenTouchEvent(sender, type); });
    }
    MusicUtils::shareMusicUtil()->playMusic(MusicPaths::kMapScene);
    engine::log("fileName = %s", engine::UserDefault::getInstance()->getFilePath().c_str());
    setSpeedUpState(state()->getSpeedUp());
    setTouchEnabled(false);
    m_pMapScen->setTouchEnabled(true);
    if (state()->m_bTeachMap) {
        showTeachPic();
    }
    InterFace::shareInterFace()->showADWall();
    checkGift();
    scheduleUpdate();
    return true;
}

// ---- layout ----

Widget* MapScene::widget(const std::string& path) const
{
    return Helper::seekWidgetByPath(m_pMapScen, path);
}

void MapScene::initLayoutUI()
{
    engine::Node* root = state()->getLayoutUINode();
    if (!root) {
        // The loading scene prepares the layout; a map entered another way reads it itself.
        root = engine::ui::SceneReader::createNodeWithSceneFile(kLayoutFile);
    }
    engine::ui::UiLayer* layer = root ? engine::ui::SceneReader::getUiLayer(root->getChildByTag(kUiNodeTag)) : nullptr;
    m_pMapScen = layer ? Helper::seekWidgetByName(layer->getRootWidget(), MapUi::mapScen) : nullptr;
    if (!m_pMapScen) {
        engine::log("MapScene: the map cannot be shown without %s", kLayoutFile);
        return;
    }
    addChild(root, 0);
    initSceneUI();
    initMapUI();
    initTopUI();
    initLevelUI();
    initCityInfo();
    initMapAnim();
    initMapLine();

    m_pMsgBound = CardMessage::create("UI/dialog/bound0.png", "UI/dialog/bound1.png", 0.5f);
    m_pMsgBound->setPosition(state()->m_nDesignWidth / 2.0f, 100.0f);
    addChild(m_pMsgBound, 10);
    m_pMsgBound->setCascadeOpacityEnabled(true);
    m_pMsgBound->setVisible(false);
    for (const char* popup : kPopupNames) {
        widget(popup)->setEnabled(false);
    }
    m_pRolePanel = std::make_unique<RolePanel>(*this, widget(MapUi::bound_role));
    m_pEmployPanel = std::make_unique<EmployPanel>(*this, widget(MapUi::bound_employ0), widget(MapUi::bound_employ1));
    m_pTaskPanel = std::make_unique<TaskPanel>(*this, widget(MapUi::bound_task1), widget(MapUi::bound_task2));
    m_pTalentPanel = std::make_unique<TalentPanel>(*this, widget(MapUi::bound_talent));
    refreshTopUI();
    m_pSignEmploy->setVisible(false);
    m_pSignRole->setVisible(false);
    m_pSignTask->setVisible(false);
    if (state()->isNewEmployMark()) showEmploySign();
    if (state()->isNewRoleMark()) showRoleSign();
    if (state()->isNewTaskMark()) showTaskSign();
    initGiftDialog();
}

void MapScene::listen(Widget* target)
{
    target->addTouchEventListener([this](Widget* sender, TouchEventType type) { menuBtnListenTouchEvent(sender, type); });
}

void MapScene::initSceneUI()
{
    m_pPanelBack = widget(MapUi::panel_back);
    m_pPanelBack->setVisible(true);
    m_pPanelBack->setEnabled(false);
    m_pBtnOption = Helper::seekWidgetByPath<engine::ui::Button>(m_pMapScen, MapUi::btn_option);
    m_pBtnMusic = Helper::seekWidgetByPath<engine::ui::Button>(m_pMapScen, MapUi::btn_music);
    m_pBtnSound = Helper::seekWidgetByPath<engine::ui::Button>(m_pMapScen, MapUi::btn_sound);
    m_pBtnHome = Helper::seekWidgetByPath<engine::ui::Button>(m_pMapScen, MapUi::btn_home);
    m_pBtnRole = widget(MapUi::btn_role);
    m_pBtnTask = widget(MapUi::btn_task);
    m_pBtnTalent = widget(MapUi::btn_talent);
    m_pBtnEmploy = widget(MapUi::btn_employ);
    m_pSignRole = widget(layout::path(MapUi::btn_role, MapUi::sign2));
    m_pSignTask = widget(layout::path(MapUi::btn_task, MapUi::sign2));
    m_pSignEmploy = widget(layout::path(MapUi::btn_employ, MapUi::sign2));
    for (Widget* button : {static_cast<Widget*>(m_pBtnOption), static_cast<Widget*>(m_pBtnMusic),
                           static_cast<Widget*>(m_pBtnSound), static_cast<Widget*>(m_pBtnHome), m_pBtnRole, m_pBtnTask,
                           m_pBtnTalent, m_pBtnEmploy}) {
        listen(button);
    }
    m_pOptions = std::make_unique<OptionsCluster>(m_pBtnOption, m_pBtnHome, m_pBtnMusic, m_pBtnSound);
}

void MapScene::initMapUI()
{
    m_pTiledMap = engine::TMXTiledMap::create(kTileMap);
    m_pScrollMap = Helper::seekWidgetByPath<engine::ui::ScrollView>(m_pMapScen, MapUi::map);
    if (!m_pTiledMap) {
        return;  // the reader has said why; the map shows its buttons on an empty ground
    }
    m_pTiledMap->setPosition(0, 0);
    const engine::Size tiles = m_pTiledMap->getMapSize();
    const engine::Size tile = m_pTiledMap->getTileSize();
    m_pScrollMap->setInnerContainerSize(engine::Size(tiles.width * tile.width, (tiles.height + 1) * tile.height));
    m_pScrollMap->setDirection(engine::ScrollDirection::Both);
    m_pScrollMap->setTouchEnabled(true);
    m_pScrollMap->setBounceEnabled(false);
    m_pScrollMap->setContentSize(engine::Size(state()->m_nDesignWidth, ScreenFit::sceneHeight()));
    m_pScrollMap->addChild(m_pTiledMap, 0, -1);
    m_pScrollMap->scrollToLeft(0.000001f, false);
    m_pScrollMap->scrollToBottom(0.000001f, false);
}

void MapScene::initTopUI()
{
    m_pBtnMonth = widget(layout::path(MapUi::bound_top, MapUi::btn_month));
    listen(m_pBtnMonth);
    m_pTopBar = std::make_unique<TopBar>(m_pMapScen);
}

void MapScene::initMapAnim()
{
    for (Widget* sign : {m_pSignEmploy, m_pSignRole, m_pSignTask}) {
        sign->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::MoveBy::create(0.5f, engine::Vec2(0, 10)), engine::MoveBy::create(0.5f, engine::Vec2(0, -10)))));
    }
}

void MapScene::initMapLine()
{
    if (m_pTiledMap) {
        if (engine::TMXObjectGroup* roads = m_pTiledMap->getObjectGroup("line")) {
            MapRoadReader::readRoads(*roads, state()->m_nSaveId, *m_pMapLine);
        }
    }
    m_pScrollMap->addChild(m_pMapLine.get(), 0, 1);
}

void MapScene::initVariable()
{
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

void MapScene::levelBtnListenTouchEvent(Widget* sender, TouchEventType type)
{
    if (type != TouchEventType::ENDED) {
        return;
    }
    const std::string& name = sender->getName();
    if (name == CodeWidgetNames::kCityButton) {
        playSound(SoundPaths::kTouchCity);
        m_nCurrLevelId = sender->getTag();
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
    if (!LevelOffer::startLevelBattle(*state(), m_nCurrLevelId)) {
        m_pLevelPopup->hide();
        openMapTouch();
        showMsgBound(MSG_NO_COIN);
        return;
    }
    SceneFlow::cutToBoard();
}

void MapScene::clickLevelById(int levelId)
{
    m_pCurrLevelDate = m_pLevelInfo->getLevelDateById(levelId);
    const LEVEL_DATE& level = *m_pCurrLevelDate;
    const LevelOffer offer = LevelOffer::fromLevel(level, *TalentManager::shareManager());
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
    if (m_nStatus == STATUS_CHECK && checkPendingEvents()) {
        return;
    }
    advanceClock();
}

bool MapScene::checkPendingEvents()
{
    if (takeCalendarBacklog()) {
        m_nStatus = STATUS_CARD;
        return true;
    }
    GameConst* player = state();
    if (player->m_bLevelUpPending) {
        player->m_bLevelUpPending = false;
        showMsgBound(MSG_LEVEL_UP);
    } else if (player->m_bNewHeroPending) {
        player->m_bNewHeroPending = false;
        showMsgBound(MSG_GET_HERO);
        const int site = DBHelper::getEmployFlag();
        if (site != -1) {
            m_pEmployPanel->reListEmplyp(site);
        }
    } else if (player->isGameEndPending()) {
        player->setGameEndPending(false);
        showEndBound();
    } else {
        m_nStatus = STATUS_IDLE;
        return false;
    }
    m_nStatus = STATUS_CARD;
    return true;
}

// Months that began and taxes that fell due while no map was shown, oldest first: a month is
// handled at once, a tax shows its card and waits for it like the other pending events.
bool MapScene::takeCalendarBacklog()
{
    CalendarBacklog& backlog = state()->getCalendarBacklog();
    while (std::optional<CALENDAR_ENTRY> entry = backlog.takeFirst()) {
        if (entry->kind == CALENDAR_TAX) {
            payTax();
            return true;
        }
        refreshMonth();
    }
    return false;
}

void MapScene::advanceClock()
{
    if (m_clock.tick()) {
        m_pTopBar->showDayProgress();
    }
}

void MapScene::refreshTopUI()
{
    m_pTopBar->refresh();
}

void MapScene::refreshMonth()
{
    m_clock.beginMonth();
    refreshTopUI();
    playSound(SoundPaths::kSkipMonth);
}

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
    if (m_pVideoDialog) {
        m_pVideoDialog->hideDialog();
    }
    checkGift();
}

void MapScene::setSpeedUpState(SPEED_UP speed)
{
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

void MapScene::closeMapTouch()
{
    m_pScrollMap->setTouchEnabled(false);
    m_pPanelBack->setEnabled(true);
    for (Widget* button : {m_pBtnRole, m_pBtnTask, m_pBtnTalent, m_pBtnEmploy}) {
        button->setTouchEnabled(false);
    }
    m_pOptions->setTouchEnabled(false);
    // The gift sits over the panels' top-left corner (the task panel's first tab): it must not
    // take their touches.
    m_pGiftMenu->setEnabled(false);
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
    m_pGiftMenu->setEnabled(m_pGiftMenu->isVisible());
    m_bPanelOpen = false;
    m_clock.setRunning(true);
}

// A card leaves the map's touches as they are: a panel that stays open under it (a tax falling
// due inside a recruit site's days) keeps the map shut and the clock stopped until it closes; a
// panel that closes to show its card opens the map itself.
void MapScene::showMsgBound(MSG_TYPE kind)
{
    m_clock.setRunning(false);
    m_pMsgBound->initType(kind);
    m_pMsgBound->stopAllActions();
    m_pMsgBound->setVisible(true);
    m_pMsgBound->setOpacity(0);
    m_pMsgBound->openCard();
    m_pMsgBound->runAction(engine::Sequence::create(engine::FadeIn::create(0.3f), engine::DelayTime::create(1.5f),
                                                    engine::CallFunc::create([this] { closeMsgBound(); })));
    if (kind == MSG_NO_COIN) {
        InterFace::shareInterFace()->setTrackEvent("msg", "coin_noenough");
    } else if (kind == MSG_NO_DIAMOND) {
        InterFace::shareInterFace()->setTrackEvent("msg", "diamond_noenough");
    }
}

void MapScene::closeMsgBound()
{
    m_clock.setRunning(!m_bPanelOpen);
    m_pMsgBound->closeCard();
    m_pMsgBound->runAction(
        engine::Sequence::create(engine::FadeOut::create(0.6f), engine::CallFunc::create([this] { callBackToPreStatus(); })));
}

void MapScene::callBackToPreStatus()
{
    m_nStatus = STATUS_CHECK;
}

// ---- pictures over the map ----

void MapScene::showTeachPic()
{
    m_pTeachPic = engine::ui::ImageView::create("UI/t1.png");
    m_pTeachPic->setAnchorPoint(engine::Vec2(0, 0));
    const engine::Size size = m_pTeachPic->getContentSize();
    const engine::Size screen = m_pMapScen->getContentSize();
    m_pTeachPic->setPosition((screen.width - size.width) / 2, (screen.height - size.height) / 2);
    m_pMapScen->addChild(m_pTeachPic, 2);
    engine::ui::Button* close = engine::ui::Button::create("levelScene/btn_close.png");
    close->setName(CodeWidgetNames::kTeachClose);
    close->setTouchEnabled(true);
    close->setPosition(size.width + 40, size.height);
    listen(close);
    m_pTeachPic->addChild(close);
    m_pPanelBack->setEnabled(true);
    m_pPanelBack->setVisible(true);
    state()->m_bTeachMap = false;
    engine::UserDefault::getInstance()->setBoolForKey("save_teach_map", false);
    engine::UserDefault::getInstance()->flush();
}

void MapScene::showEndBound()
{
    engine::log("fsfsdfs");
    m_pEndPic = engine::ui::ImageView::create("UI/end.png");
    m_pEndPic->setAnchorPoint(engine::Vec2(0, 0));
    const engine::Size size = m_pEndPic->getContentSize();
    const engine::Size screen = m_pMapScen->getContentSize();
    m_pEndPic->setPosition((screen.width - size.width) / 2, (screen.height - size.height) / 2);
    m_pMapScen->addChild(m_pEndPic, 2);
    m_pEndClose = engine::ui::Button::create("dialog/btn_close.png");
    m_pEndClose->setName(CodeWidgetNames::kEndClose);
    m_pEndClose->setTouchEnabled(true);
    m_pEndClose->setPosition(size.width - m_pEndClose->getContentSize().width / 2,
                             size.height - m_pEndClose->getContentSize().height / 2);
    listen(m_pEndClose);
    m_pEndPic->addChild(m_pEndClose, 3);
    m_pEndFont = engine::ui::ImageView::create("UI/endfont.png");
    m_pEndFont->setPosition(size.width / 2, m_pEndFont->getContentSize().height / 2);
    m_pEndPic->addChild(m_pEndFont, 3);
}

void MapScene::closeEndBound()
{
    m_pEndFont->setVisible(false);
    m_pEndFont->setEnabled(false);
    m_pEndPic->setEnabled(false);
    m_pEndClose->setEnabled(false);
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

void MapScene::setSign(Widget* sign, bool shown)
{
    sign->setVisible(shown);
    if (shown) {
        sign->setScale(0.8f);
    }
}

void MapScene::showRoleSign() { setSign(m_pSignRole, true); }
void MapScene::showEmploySign() { setSign(m_pSignEmploy, true); }
void MapScene::showTaskSign() { setSign(m_pSignTask, true); }

void MapScene::closeRoleSign()
{
    setSign(m_pSignRole, false);
    state()->setNewRoleMark(false);
}

void MapScene::closeEmploySign()
{
    setSign(m_pSignEmploy, false);
    state()->setNewEmployMark(false);
}

void MapScene::rosterChanged()
{
    m_pRolePanel->rebuildRoleLists();
}

void MapScene::closeTaskSign()
{
    setSign(m_pSignTask, false);
    state()->setNewTaskMark(false);
}

void MapScene::initGiftDialog()
{
    engine::MenuItem* item = engine::MenuItem::create([this](engine::Ref*) { menuGiftBtn(); });
    item->setName(CodeWidgetNames::kGiftButton);
    item->setContentSize(engine::Size(150, 150));
    if (engine::Armature* gift = engine::Armature::create("Animation_activity")) {
        gift->setPosition(50, 50);
        gift->getAnimation()->play("activity");
        item->addChild(gift);
    }
    m_pGiftMenu = engine::Menu::create({item});
    m_pGiftMenu->setName(CodeWidgetNames::kGiftMenu);
    m_pGiftMenu->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_pGiftMenu->setPosition(130, ScreenFit::sceneHeight() - 150.0f);
    m_pMapScen->addChild(m_pGiftMenu);
    m_pVideoDialog = VideoDialog::create();
    if (m_pVideoDialog) {
        addChild(m_pVideoDialog, 5);
        m_pVideoDialog->hideDialog();
    }
}

void MapScene::checkGift()
{
    const bool offered = InterFace::shareInterFace()->isShowGift();
    m_pGiftMenu->setEnabled(offered);
    m_pGiftMenu->setVisible(offered);
}

void MapScene::menuGiftBtn()
{
    if (m_pVideoDialog) {
        m_pVideoDialog->showDialog();
    }
}

// ---- touches, keys, notifications ----

void MapScene::menuBtnListenTouchEvent(Widget* sender, TouchEventType type)
{
    const std::string& name = sender->getName();
    if (type == TouchEventType::BEGAN &&
        (name == MapUi::btn_task || name == MapUi::btn_employ || name == MapUi::btn_role || name == MapUi::btn_talent)) {
        playSound(SoundPaths::kBtnTouch);
    }
    if (type != TouchEventType::ENDED) {
        return;
    }
    closeCityInfoBound();
    if (name == CodeWidgetNames::kTeachClose) {
        m_pPanelBack->setEnabled(false);
        m_pTeachPic->setVisible(false);
        m_pTeachPic->setEnabled(false);
    } else if (name == MapUi::btn_task) {
        m_pTaskPanel->goToSelectTask();
        m_pTaskPanel->initTaskSelectByTalentAndSave();
        InterFace::shareInterFace()->setTrackEvent("page", "task");
    } else if (name == MapUi::btn_employ) {
        if (DBHelper::getEmployFlag() == -1) {
            m_pEmployPanel->goToEmploySelect();
        } else {
            m_pEmployPanel->useSavedSite();
            m_pEmployPanel->goToEmploy();
            m_pEmployPanel->initEmployHeroBySave();
            InterFace::shareInterFace()->setTrackEvent("page", "employ");
        }
    } else if (name == MapUi::btn_talent) {
        m_pTalentPanel->goToTalent();
        m_pTalentPanel->clickTalentTab(0);
        m_pTalentPanel->clickBtnTalentCity(0);
        InterFace::shareInterFace()->setTrackEvent("page", "talent");
    } else if (name == MapUi::btn_role) {
        m_pRolePanel->goToRole();
        InterFace::shareInterFace()->setTrackEvent("page", "role");
    } else if (name == MapUi::btn_option) {
        offonOption();
        playSound(SoundPaths::kBtnTouch);
    } else if (name == MapUi::btn_music) {
        m_pOptions->toggleMusic();
        playSound(SoundPaths::kBtnTouch);
    } else if (name == MapUi::btn_sound) {
        m_pOptions->toggleSound();
        playSound(SoundPaths::kBtnTouch);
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

bool MapScene::closeTopmostByKey()
{
    if (m_pVideoDialog && m_pVideoDialog->isVisible()) {
        engine::ui::KeyTap::tap(m_pVideoDialog->getCloseItem());
        return true;
    }
    if (m_pEndPic && m_pEndPic->isShownAndEnabled()) {
        engine::ui::KeyTap::tap(m_pEndClose);
        return true;
    }
    if (m_pTeachPic && m_pTeachPic->isShownAndEnabled()) {
        engine::ui::KeyTap::tap(Helper::seekWidgetByName(m_pTeachPic, CodeWidgetNames::kTeachClose));
        return true;
    }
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

// Space is the speed button: it acts only when a tap on the button would.
bool MapScene::onKeyPressed(engine::KeyCode key)
{
    return key == engine::KeyCode::Space && engine::ui::KeyTap::tap(m_pBtnMonth);
}

void MapScene::onEnter()
{
    engine::Layer::onEnter();
    engine::log(" MapScene onEnter");
    auto* centre = engine::NotificationCenter::getInstance();
    centre->addObserver(this, NotificationNames::kDay, [this](engine::Ref*) { notificationExpendDayCallBack(); });
    centre->addObserver(this, NotificationNames::kMonth, [this](engine::Ref*) { notificationExpendMonthCallBack(); });
    centre->addObserver(this, NotificationNames::kTax, [this](engine::Ref*) { notificationExpendYearTaxCallBack(); });
    centre->addObserver(this, NotificationNames::kReward, [this](engine::Ref*) { notificationRewardCallBack(); });
    setKeypadEnabled(true);
}

void MapScene::onExit()
{
    setKeypadEnabled(false);
    auto* centre = engine::NotificationCenter::getInstance();
    for (const char* name : {NotificationNames::kDay, NotificationNames::kMonth, NotificationNames::kTax, NotificationNames::kReward}) {
        centre->removeObserver(this, name);
    }
    engine::Layer::onExit();
}
