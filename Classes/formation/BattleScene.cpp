/*
 * Runs the formation board: it builds the screen from its layout, joins the board's pieces and
 * turns touches into changes of the formation. FormationBoard holds the state; a handler changes
 * it first and then has the slots, lane sums, lists or detail drawn again. A drag runs from a
 * press through moves to a release, with DragGhost telling which slot lies beneath. Init must come
 * before onEnter, which fills the enemy preview made there. During the teaching battle most
 * touches are ignored, and start saves the formation before leaving.
 */
#include "Classes/shell/ScreenFit.h"
#include "Classes/formation/BattleScene.h"

#include <string>

#include "Classes/formation/BoardButtons.h"
#include "Classes/formation/BoardTeaching.h"
#include "Classes/formation/DragGhost.h"
#include "Classes/formation/HeroDetail.h"
#include "Classes/formation/RosterPanel.h"
#include "Classes/heroes/HeroFrame.h"
#include "Classes/map/MapCard.h"
#include "Classes/map/MapClock.h"
#include "Classes/shell/CodeWidgetNames.h"
#include "Classes/shell/DamagedInstall.h"
#include "Classes/shell/InterFace.h"
#include "Classes/shell/MusicUtils.h"
#include "Classes/shell/NotificationNames.h"
#include "Classes/shell/SceneFlow.h"
#include "Classes/shell/SoundPaths.h"
#include "Classes/state/GameConst.h"
#include "Classes/tasks/TaskManager.h"
#include "engine/2d/Scene.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/KeyTap.h"
#include "engine/ui/SceneReader.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiLayer.h"
#include "layout/LayoutNames.h"

namespace BoardUi = layout::BattleScene;

namespace {

using engine::ui::Button;
using engine::ui::Helper;
using engine::ui::ScrollView;
using engine::ui::TextureResType;
using engine::ui::TouchEventType;
using engine::ui::Widget;

constexpr const char* kLayoutFile = "publish/BattleScene.json";
constexpr const char* kPortraitSheet = "UI/head.plist";

void sound(const char* path)
{
    MusicUtils::shareMusicUtil()->playSound(path);
}

// The cast is unchecked, so this may be used just for buttons whose user object is a HeroInfo, as
// the roster's list buttons carry.
HeroInfo* heroOf(const Button* button)
{
    return static_cast<HeroInfo*>(button->getUserObject());
}

} // namespace

// Returns a scene even when the layer could not be made; it is then empty.
engine::Scene* BattleScene::scene()
{
    engine::Scene* scene = engine::Scene::create();
    if (BattleScene* layer = BattleScene::create()) {
        scene->addChild(layer);
    }
    return scene;
}

BattleScene* BattleScene::create()
{
    return engine::createAutoreleased<BattleScene>();
}

// Constructor and destructor are defined here because the header only declares several classes
// held by unique_ptr, and deleting them needs their full definitions. The board is the first
// member, so it is destroyed after the pieces that were given a reference to it.
BattleScene::BattleScene() = default;
BattleScene::~BattleScene() = default;

bool BattleScene::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    GameConst* state = GameConst::shareConst();
    // The locks depend on the battle type, level and task difficulty, so these must be set in
    // GameConst before the scene is created. The board comes before the layout because the roster
    // panel made there takes a reference to it.
    m_pBoard = std::make_unique<FormationBoard>(
        SlotLocks::forBattle(state->m_nBattleType, state->m_nBattleLevelId, state->m_nTaskDifficulty));
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kPortraitSheet);
    // Makes the root, the slot group and the detail that PlayerSide is given below, so nothing
    // after this line may run when it fails.
    if (!initLayoutUI()) {
        return false;
    }
    ScreenFit::fitScene(this);
    m_pSide = std::make_unique<PlayerSide>(m_pRoot, m_pHeroGroup, *m_pBoard, *m_pDetail,
                                           [this](Widget* sender, TouchEventType type) { heroGroupTouchEvent(sender, type); });
    // The roster is read before the formation is restored, and both come before the lists and
    // slots are drawn, since these show what the board holds.
    m_pBoard->readRoster();
    m_pBoard->restore();
    createPopBound();
    m_pSide->drawAllSlots();
    m_pEnemies = std::make_unique<EnemyPreview>(m_pRoot, *m_pBoard);
    m_pGhost = std::make_unique<DragGhost>(m_pRoot);
    MusicUtils::shareMusicUtil()->playMusic(MusicPaths::kPreBattle);
    m_pTeaching = std::make_unique<BoardTeaching>(m_pRoot, m_pBtnPop);
    if (state->m_bTeachBattle) {
        m_pTeaching->pointAtPop();
    }
    return true;
}

// Loads the layout and makes the pieces that hang on it. Each look-up is skipped when the one it
// depends on found nothing, so a missing parent ends as a null pointer that the single check below
// catches.
bool BattleScene::initLayoutUI()
{
    engine::Node* tree = engine::ui::SceneReader::createNodeWithSceneFile(kLayoutFile);
    engine::ui::UiLayer* ui = tree ? engine::ui::SceneReader::getUiLayer(tree) : nullptr;
    m_pRoot = ui ? ui->getRootWidget() : nullptr;
    m_pHeroGroup = m_pRoot ? Helper::findWidgetByName(m_pRoot, "hero_group") : nullptr;
    Widget* package = m_pRoot ? Helper::findWidgetByName(m_pRoot, "package") : nullptr;
    m_pBtnPop = package ? Helper::seekWidgetByName<Button>(package, BoardUi::btn_pop) : nullptr;
    Widget* heroPanel = package ? Helper::findWidgetByName(package, "hero_panel") : nullptr;
    if (!m_pHeroGroup || !m_pBtnPop || !heroPanel || !Helper::findWidgetByName(m_pRoot, "enemy_group")) {
        engine::log("BattleScene: the board cannot be shown without %s and its slot panels and roster", kLayoutFile);
        DamagedInstall::stop(kLayoutFile);
        return false;
    }
    // The tree is attached once the check has passed, so an incomplete layout never becomes part
    // of the scene.
    addChild(tree, 0);
    m_pMsgCard = std::make_unique<MapCard>(this);
    m_pButtons = std::make_unique<BoardButtons>(
        m_pRoot, [this](Widget* sender, TouchEventType type) { menuBtnTouchEvent(sender, type); });
    m_pDetail = std::make_unique<HeroDetail>(package, heroPanel);
    m_pRoster = std::make_unique<RosterPanel>(
        package, m_pBtnPop, *m_pBoard, *m_pDetail,
        [this](Widget* sender, TouchEventType type) { popBtnTouchEvent(sender, type); },
        [this](Widget* sender, TouchEventType type) { popHeroesBtnTouchEvent(sender, type); });
    return true;
}


void BattleScene::onEnter()
{
    engine::Layer::onEnter();
    GameConst* state = GameConst::shareConst();
    if (state->m_nBattleType == SlotLocks::kTaskBattle) {
        // The task queue is prepared before the preview asks for the task's enemies.
        TaskManager::shareManager()->createTaskEmployQueue(0);
        m_pEnemies->showTask();
    } else {
        m_pEnemies->showLevel(state->m_nBattleLevelId);
    }
    engine::NotificationCenter::getInstance()->addObserver(this, NotificationNames::kMonth,
                                                           [this](engine::Ref*) { notificationExpendMonthCallBack(); });
    setKeypadEnabled(true);
}

void BattleScene::onExit()
{
    setKeypadEnabled(false);
    // The observer's callback captures this layer, so it must be gone before the layer is. onEnter
    // adds it again.
    engine::NotificationCenter::getInstance()->removeObserver(this, NotificationNames::kMonth);
    engine::Layer::onExit();
}

POP_SELECT_STATUS BattleScene::getPopStatus() const
{
    return m_pRoster->chosen();
}

bool BattleScene::isPackageClosed() const
{
    return m_pRoster->isClosed();
}

Button* BattleScene::getForceHero() const
{
    return m_pDetail->shown();
}

// ---- the roster lists ----

void BattleScene::createPopBound()
{
    m_pRoster->rebuild();
}

void BattleScene::refreshPopBound()
{
    m_pRoster->recount();
}

// ---- touches ----

void BattleScene::popHeroesBtnTouchEvent(Widget* sender, TouchEventType type)
{
    if (GameConst::shareConst()->m_bTeachBattle) {
        return;
    }
    auto* button = static_cast<Button*>(sender);
    // May be null, which is why each use below checks it.
    ScrollView* list = m_pRoster->chosenList();
    switch (type) {
    case TouchEventType::BEGAN:
        sound(SoundPaths::kTouchHero);
        m_pGhost->pickUp(heroOf(button), button->getTouchStartPos());
        if (list) {
            // The list is locked while a hero is dragged, so that the same finger does not scroll
            // it. Both ways a touch can finish unlock it again; leaving one out would keep the
            // list stuck.
            list->setTouchEnabled(false);
        }
        m_pRoster->selectHero(button);
        break;
    case TouchEventType::MOVED:
        m_pGhost->follow(button->getTouchMovePos());
        break;
    case TouchEventType::ENDED:
        // Let go on the button itself, the touch was a plain tap: the hero stays selected from the
        // press and no slot changes.
        m_pGhost->drop();
        if (list) {
            list->setTouchEnabled(true);
        }
        break;
    case TouchEventType::CANCELED:
        dropFromList(button);
        if (list) {
            list->setTouchEnabled(true);
        }
        sound(SoundPaths::kPutHero);
        break;
    }
}

// A list button let go away from where it was pressed: its hero goes to the slot under the ghost.
void BattleScene::dropFromList(Button* button)
{
    m_pGhost->drop();
    // The ghost is asked after it was dropped, so it has to keep its last position. Without a slot
    // beneath it the result is -1 and the board stays as it was.
    const int slot = PlayerSide::slotOfTag(m_pGhost->slotTagUnder(m_pHeroGroup));
    if (slot != -1) {
        placeFromList(slot, heroOf(button)->getPackageID());
        m_pSide->puffAt(slot);
    }
    // A button the detail no longer shows gets its ordinary picture back. After a placement the
    // detail has moved on to the slot's button; after a miss the list button may still be the one
    // shown.
    if (button != getForceHero()) {
        button->loadTextureNormal(HeroFrame::pictureOf(heroOf(button)->getQuality(), false), TextureResType::PLIST);
    }
}

void BattleScene::placeFromList(int slot, int packageId)
{
    const int returned = m_pBoard->place(slot, packageId);
    // The board hands back the package id of a hero that has to return to the lists, or -1 for
    // none. If hero 7 lands on a slot and 3 comes back, 3 is returned to the lists before they are
    // recounted and the slot is drawn.
    if (returned != -1) {
        backHeroToPackage(returned);
        sound(SoundPaths::kBackHero);
    }
    refreshPopBound();
    m_pSide->drawSlot(slot);
    m_pSide->sumLanes();
    m_pDetail->show(m_pSide->slotButton(slot));
}

// The board has already released the hero when this runs. What is left is to switch to the list of
// all heroes and recount; the id serves the trace alone.
void BattleScene::backHeroToPackage(int packageId)
{
    engine::trace("back the hero with =%d", packageId);
    m_pRoster->choose(POP_SELECT_ALL);
    refreshPopBound();
}

void BattleScene::heroGroupTouchEvent(Widget* sender, TouchEventType type)
{
    const int slot = m_pSide->slotOf(sender);
    if (GameConst::shareConst()->m_bTeachBattle || slot == -1) {
        return;
    }
    auto* button = static_cast<Button*>(sender);
    const HeroInfo* hero = m_pBoard->slot(slot);
    if (type == TouchEventType::BEGAN) {
        if (!hero->isInit()) {
            // Forgetting the tag makes the later events of this touch fail the comparison below,
            // so an empty slot cannot be dragged.
            m_nDragFromTag = -1;
            return;
        }
        m_pGhost->pickUp(hero, button->getTouchStartPos());
        m_nDragFromTag = button->getTag();
        sound(SoundPaths::kTouchHero);
        return;
    }
    // Lets through the events of the button that was picked up last. Touches on another slot's
    // button and those that began on an empty slot end here.
    if (m_nDragFromTag != button->getTag()) {
        return;
    }
    switch (type) {
    case TouchEventType::MOVED:
        m_pGhost->follow(button->getTouchMovePos());
        break;
    case TouchEventType::ENDED:
        m_pGhost->drop();
        // Released on its own button, the hero stays in its slot and its detail is shown.
        m_pDetail->show(button);
        m_nDragFromTag = -1;
        break;
    case TouchEventType::CANCELED:
        // Runs while the ghost is still held and the tag still set, since it uses both.
        dropFromSlot(button, slot);
        m_pGhost->drop();
        m_nDragFromTag = -1;
        break;
    default:
        break;
    }
}

// A slot's hero let go away from its slot: onto another slot it moves (or changes places), off
// the player's side it goes back to the lists, anywhere else on the side it stays.
void BattleScene::dropFromSlot(Button* button, int slot)
{
    // The target slot is found from the ghost, while the test for leaving the player's side uses
    // the finger's end position.
    const int tag = m_pGhost->slotTagUnder(m_pHeroGroup);
    const int to = PlayerSide::slotOfTag(tag);
    if (to != -1) {
        engine::trace("--tag---------%d,%d", m_nDragFromTag, tag);
        m_pBoard->move(slot, to);
        // Both slots are drawn because the two may have changed places. The lanes are summed after
        // the move, so they count the new positions.
        m_pSide->drawSlot(slot);
        m_pSide->drawSlot(to);
        m_pSide->puffAt(to);
        m_pSide->sumLanes();
        m_pDetail->show(m_pSide->slotButton(to));
        sound(SoundPaths::kPutHero);
    } else if (!m_pSide->covers(button->getTouchEndPos())) {
        // The slot is emptied on the board first, so the drawing that follows shows it without the
        // hero.
        backHeroToPackage(m_pBoard->takeBack(slot));
        m_pSide->drawSlot(slot);
        m_pSide->sumLanes();
    } else {
        // The board did not change, so drawing the slot is enough and the lane sums stay valid.
        m_pSide->drawSlot(slot);
    }
}

void BattleScene::popBtnTouchEvent(Widget* sender, TouchEventType type)
{
    GameConst* state = GameConst::shareConst();
    // Presses, moves and cancelled touches just recount the lists; the actions below wait for the
    // release.
    if (type != TouchEventType::ENDED) {
        refreshPopBound();
        return;
    }
    // A sender that is no tab gives 0, which skips this block. Other values are used directly as
    // the list to choose, so tab numbers and POP_SELECT_STATUS have to agree.
    if (const int tab = m_pRoster->tabOf(sender)) {
        if (state->m_bTeachBattle) {
            return;
        }
        m_pRoster->choose(static_cast<POP_SELECT_STATUS>(tab));
        sound(SoundPaths::kBtnTab);
        refreshPopBound();
        return;
    }
    if (sender == m_pBtnPop) {
        if (state->m_bTeachBattle) {
            // The picture's close button reports back to this same handler, where its name leads
            // to the branch below.
            m_pTeaching->showPicture([this](Widget* close, TouchEventType kind) { popBtnTouchEvent(close, kind); });
        }
        m_pRoster->toggle();
        sound(SoundPaths::kPopTouch);
    } else if (sender->getName() == CodeWidgetNames::kTeachClose) {
        m_pTeaching->close();
    }
    refreshPopBound();
}

void BattleScene::menuBtnTouchEvent(Widget* sender, TouchEventType type)
{
    if (GameConst::shareConst()->m_bTeachBattle) {
        return;
    }
    if (type == TouchEventType::BEGAN) {
        m_pButtons->press(sender);
        return;
    }
    if (type != TouchEventType::ENDED) {
        if (type == TouchEventType::CANCELED) {
            // A touch that slides off the button just undoes the press and triggers no action.
            m_pButtons->release();
        }
        return;
    }
    const std::string& name = sender->getName();
    if (name == BoardUi::btn_start) {
        startBattle();
    } else if (name == BoardUi::btn_sort_auto) {
        m_pButtons->release();
        autoHeroBound();
        sound(SoundPaths::kSortHero);
        InterFace::shareInterFace()->setTrackEvent("sort_btn", "auto");
    } else if (name == BoardUi::btn_sort_memory) {
        // Despite the button's name, this empties the formation, and the tracked event says
        // "clear".
        m_pButtons->release();
        clearHeroBound();
        sound(SoundPaths::kSortHero);
        InterFace::shareInterFace()->setTrackEvent("sort_btn", "clear");
    } else if (name == BoardUi::btn_back) {
        SceneFlow::fadeToLoading();
    }
}

// The back key closes the teaching picture, then the roster panel, as their buttons do; with
// neither open it is the back button.
void BattleScene::onKeyBackClicked()
{
    // The order matters: with picture and panel both open, one press of the key closes the picture
    // alone and the next one the panel.
    if (m_pTeaching->isPictureOpen()) {
        engine::ui::KeyTap::tap(m_pTeaching->closeButton());
    } else if (!m_pRoster->isClosed()) {
        engine::ui::KeyTap::tap(m_pBtnPop);
    } else {
        engine::ui::KeyTap::tap(m_pButtons->backButton());
    }
}

void BattleScene::autoHeroBound()
{
    // The detail may still hold a list button, and rebuilding the lists below can replace it, so
    // it is forgotten first.
    m_pDetail->forget();
    m_pBoard->deal();
    createPopBound();
    m_pSide->drawAllSlots();
    m_pSide->dropIn();
    m_pRoster->choose(POP_SELECT_ALL);
    refreshPopBound();
}

void BattleScene::clearHeroBound()
{
    // Here a recount of the lists is enough, whereas the automatic formation also rebuilds them.
    m_pBoard->clear();
    m_pSide->drawAllSlots();
    m_pRoster->choose(POP_SELECT_ALL);
    refreshPopBound();
}

void BattleScene::startBattle()
{
    // With a lane still empty the player stays on the board and sees a message that fades out when
    // answered. If the card could not be made, the start is refused without a message.
    if (!m_pBoard->isEveryLaneFilled()) {
        if (m_pMsgCard->isMade()) {
            m_pMsgCard->show(MSG_NO_FORMATION, [this] { m_pMsgCard->fadeOut({}); });
        }
        return;
    }
    // Saved before the scene changes, so that the stored formation is the one on the board when
    // the battle begins.
    m_pBoard->save();
    MusicUtils::shareMusicUtil()->stopMusic();
    SceneFlow::doorsToBattle();
    sound(SoundPaths::kBtnStart);
}

void BattleScene::notificationExpendMonthCallBack()
{
    // Observed from onEnter to onExit, so a month can begin while the board is open.
    MapClock::beginMonth();
}
