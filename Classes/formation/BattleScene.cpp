#include "Classes/shell/ScreenFit.h"
#include "Classes/formation/BattleScene.h"

#include <cstdio>
#include <string>

#include "Classes/battle/ArmatureSprite.h"
#include "Classes/formation/RosterListLayout.h"
#include "Classes/heroes/HeroFrame.h"
#include "Classes/heroes/HeroListButton.h"
#include "Classes/shell/DamagedInstall.h"
#include "Classes/shell/InterFace.h"
#include "Classes/shell/MusicUtils.h"
#include "Classes/shell/QualityMark.h"
#include "Classes/shell/SceneFlow.h"
#include "Classes/state/GameConst.h"
#include "Classes/tasks/TaskManager.h"
#include "Classes/map/MapClock.h"
#include "Classes/shell/CodeWidgetNames.h"
#include "Classes/shell/SoundPaths.h"
#include "Classes/shell/NotificationNames.h"
#include "engine/2d/AnimationCache.h"
#include "engine/2d/LayerColor.h"
#include "engine/2d/Scene.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseSineIn.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/KeyTap.h"
#include "engine/ui/SceneReader.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/UiLayer.h"
#include "layout/LayoutNames.h"

namespace BoardUi = layout::BattleScene;

namespace {

using engine::ui::Button;
using engine::ui::Helper;
using engine::ui::ImageView;
using engine::ui::RecyclingList;
using engine::ui::ScrollView;
using engine::ui::TextAtlas;
using engine::ui::TextureResType;
using engine::ui::TouchEventType;
using engine::ui::Widget;

constexpr const char* kLayoutFile = "publish/BattleScene.json";
constexpr const char* kPortraitSheet = "UI/head.plist";
constexpr const char* kDigits = "publish/font/num1.png";
constexpr const char* kLockedFrame = "heroBound/bound_none0.png";
constexpr const char* kPlate = "preScene/bound_values.png";
constexpr const char* kCountPlate = "preScene/bound_nums.png";
constexpr float kDesignWidth = 960.0f;
constexpr float kPackageVisible = 40.0f;
constexpr float kSlideSeconds = 0.5f;
constexpr int kTeachZ = 2;
constexpr int kGhostZ = 100;

constexpr POP_SELECT_STATUS kTabs[4] = {POP_SELECT_ALL, POP_SELECT_NORMAL, POP_SELECT_PIERCE, POP_SELECT_MAGIC};
constexpr const char* kListNames[4] = {"scroll_all", "scroll_normal", "scroll_pierce", "scroll_magic"};
constexpr const char* kTabNames[4] = {"pop_select_all", "pop_select_normal", "pop_select_pierce", "pop_select_magic"};
constexpr const char* kTabPictures[4] = {"all", "normal", "pierce", "magic"};
constexpr const char* kDefenseIcons[3] = {"preScene/icon_fabric.png", "preScene/icon_leather.png",
                                          "preScene/icon_heavy.png"};
constexpr const char* kAttackIcons[3] = {"preScene/icon_pierce.png", "preScene/icon_normal.png",
                                         "preScene/icon_magic.png"};

void sound(const char* path)
{
    MusicUtils::shareMusicUtil()->playSound(path);
}

engine::Vec2 centreOf(const Widget* widget)
{
    return engine::Vec2(widget->getContentSize().width / 2.0f, widget->getContentSize().height / 2.0f);
}

TextAtlas* digits(const std::string& text, float scale)
{
    TextAtlas* label = TextAtlas::create(text, kDigits, 24, 32, '0');
    label->setScale(scale);
    return label;
}

// A child picture of a slot or list button, at an offset from the button's centre.
ImageView* addPicture(Widget* button, const std::string& frame, const engine::Vec2& offset, int tag)
{
    ImageView* picture = ImageView::create(frame, TextureResType::PLIST);
    picture->setPosition(centreOf(button) + offset);
    button->addChild(picture, 0, tag);
    return picture;
}

const engine::Vec2 kBelowCentre(0.0f, -30.0f);

} // namespace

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

bool BattleScene::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    GameConst* state = GameConst::shareConst();
    m_pBoard = std::make_unique<FormationBoard>(
        SlotLocks::forBattle(state->m_nBattleType, state->m_nBattleLevelId, state->m_nTaskDifficulty));
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kPortraitSheet);
    if (!initLayoutUI()) {
        return false;
    }
    ScreenFit::fitScene(this);
    createHeroBound();
    m_pBoard->readRoster();
    m_pBoard->restore();
    createPopBound();
    drawAllSlots();
    createEnemyBound();
    createSuppend();
    m_pYan = engine::Sprite::createWithSpriteFrameName("ss01.png");
    if (m_pYan) {
        m_pYan->setVisible(false);
        m_pYan->setOpacity(80);
        m_pHeroGroup->addChild(m_pYan, 10);
    }
    MusicUtils::shareMusicUtil()->playMusic(MusicPaths::kPreBattle);
    if (state->m_bTeachBattle) {
        m_pTeachArrow = engine::Sprite::create("UI/t3.png");
        if (m_pTeachArrow) {
            m_pTeachArrow->setScale(0.6f);
            m_pTeachArrow->setPosition(0, -100);
            m_pTeachArrow->setAnchorPoint(engine::Vec2(1, 0));
            m_pBtnPop->addChild(m_pTeachArrow);
            m_pTeachArrow->runAction(engine::RepeatForever::create(
                engine::Sequence::create(engine::ScaleTo::create(0.7f, 1.1f), engine::ScaleTo::create(0.7f, 0.9f))));
        }
    }
    return true;
}

bool BattleScene::initLayoutUI()
{
    engine::Node* tree = engine::ui::SceneReader::createNodeWithSceneFile(kLayoutFile);
    engine::ui::UiLayer* ui = tree ? engine::ui::SceneReader::getUiLayer(tree) : nullptr;
    m_pRoot = ui ? ui->getRootWidget() : nullptr;
    m_pHeroGroup = m_pRoot ? Helper::findWidgetByName(m_pRoot, "hero_group") : nullptr;
    m_pPackage = m_pRoot ? Helper::findWidgetByName(m_pRoot, "package") : nullptr;
    m_pBtnPop = m_pPackage ? Helper::seekWidgetByName<Button>(m_pPackage, BoardUi::btn_pop) : nullptr;
    m_pHeroPanel = m_pPackage ? Helper::findWidgetByName(m_pPackage, "hero_panel") : nullptr;
    if (!m_pHeroGroup || !m_pBtnPop || !m_pHeroPanel || !Helper::findWidgetByName(m_pRoot, "enemy_group")) {
        engine::log("BattleScene: the board cannot be shown without %s and its slot panels and roster", kLayoutFile);
        DamagedInstall::stop(kLayoutFile);
        return false;
    }
    addChild(tree, 0);
    m_pMsgCard = CardMessage::create("UI/dialog/bound0.png", "UI/dialog/bound1.png", 0.5f);
    if (m_pMsgCard) {
        m_pMsgCard->setPosition(kDesignWidth / 2.0f, 100);
        m_pMsgCard->setCascadeOpacityEnabled(true);
        m_pMsgCard->setVisible(false);
        addChild(m_pMsgCard, 10);
    }
    const auto menu = [this](Widget* sender, TouchEventType type) { menuBtnTouchEvent(sender, type); };
    const auto pop = [this](Widget* sender, TouchEventType type) { popBtnTouchEvent(sender, type); };
    for (const char* name : {"btn_start", "btn_sort_memory", "btn_sort_auto", "btn_back"}) {
        if (Button* button = Helper::seekWidgetByName<Button>(m_pRoot, name)) {
            button->addTouchEventListener(menu);
        }
    }
    for (const char* name : {"btn_sort_memory", "btn_sort_auto"}) {
        if (Button* button = Helper::seekWidgetByName<Button>(m_pRoot, name)) {
            button->setPressedActionEnabled(false);
        }
    }
    m_pBtnPop->loadTextureNormal("preScene/btn_pop0.png", TextureResType::PLIST);
    m_pBtnPop->setPressedActionEnabled(false);
    m_pBtnPop->addTouchEventListener(pop);
    for (int i = 0; i < 4; ++i) {
        m_pLists[i] = Helper::seekWidgetByName<ScrollView>(m_pPackage, kListNames[i]);
        m_pTabs[i] = Helper::seekWidgetByName<Button>(m_pPackage, kTabNames[i]);
        if (m_pTabs[i]) {
            m_pTabs[i]->addTouchEventListener(pop);
        }
    }
    for (int lane = 0; lane < formation::kLanes; ++lane) {
        const std::string n = std::to_string(lane + 1);
        m_pHeroLineLabels[lane] = Helper::seekWidgetByPath<TextAtlas>(m_pRoot, "panel_slate/heroLine" + n + "/value");
        m_pEnemyLineLabels[lane] = Helper::seekWidgetByPath<TextAtlas>(m_pRoot, "panel_slate/enemyLine" + n + "/value");
    }
    return true;
}

void BattleScene::addSlotChildren(Button* slot, bool enemy)
{
    ImageView* portrait = addPicture(slot, "head/head_100_0.png", engine::Vec2(), kPortraitTag);
    portrait->setName("pic");
    portrait->setVisible(false);
    if (enemy) {
        portrait->setScaleX(-portrait->getScaleX());
    }
    addPicture(slot, kPlate, kBelowCentre, kPlateTag)->setVisible(false);
    TextAtlas* value = digits("0", 0.4f);
    value->setPosition(centreOf(slot) + kBelowCentre);
    value->setVisible(false);
    slot->addChild(value, 1, kValueTag);
    if (!enemy) {
        if (engine::Sprite* smoke = engine::Sprite::createWithSpriteFrameName("ss01.png")) {
            smoke->setOpacity(80);
            smoke->setVisible(false);
            smoke->setPosition(centreOf(slot));
            slot->addChild(smoke, 2, kSmokeTag);
        }
    }
}

void BattleScene::createHeroBound()
{
    const auto listener = [this](Widget* sender, TouchEventType type) { heroGroupTouchEvent(sender, type); };
    for (engine::Node* child : m_pHeroGroup->getChildren()) {
        auto* slot = dynamic_cast<Button*>(child);
        if (!slot || slot->getTag() < kFirstHeroTag || slot->getTag() >= kFirstHeroTag + formation::kSlots) {
            continue;
        }
        slot->setUserObject(m_pBoard->slot(slot->getTag() - kFirstHeroTag));
        addSlotChildren(slot, false);
        slot->addTouchEventListener(listener);
        m_pHeroSlots.push_back(slot);
    }
    // Indexed by slot from here on, whatever the order of the file.
    std::vector<Button*> bySlot(formation::kSlots, nullptr);
    for (Button* slot : m_pHeroSlots) {
        bySlot[static_cast<std::size_t>(slot->getTag() - kFirstHeroTag)] = slot;
    }
    m_pHeroSlots = bySlot;
    for (int s = 0; s < formation::kSlots; ++s) {
        if (m_pBoard->isLocked(s) && slotButton(s)) {
            slotButton(s)->loadTextureNormal(kLockedFrame, TextureResType::PLIST);
            slotButton(s)->setTouchEnabled(false);
        }
    }
}

void BattleScene::createEnemyBound()
{
    Widget* group = Helper::findWidgetByName(m_pRoot, "enemy_group");
    for (engine::Node* child : group->getChildren()) {
        if (auto* slot = dynamic_cast<Button*>(child)) {
            slot->setUserObject(HeroInfo::create());
            slot->setTouchEnabled(false);
            addSlotChildren(slot, true);
            m_pEnemySlots.push_back(slot);
            const int index = slot->getTag() - kFirstEnemyTag;
            if (index >= 0 && index < formation::kSlots && m_pBoard->isLocked(index)) {
                slot->loadTextureNormal(kLockedFrame, TextureResType::PLIST);
            }
        }
    }
}

void BattleScene::createSuppend()
{
    m_pSuppend = Button::create(HeroFrame::kEmpty, "", "", TextureResType::PLIST);
    m_pSuppend->setVisible(false);
    m_pSuppend->setTouchEnabled(false);
    m_pSuppend->setOpacity(200);
    ImageView* portrait = addPicture(m_pSuppend, GameConst::shareConst()->getStringByHeroId(100, 1), engine::Vec2(),
                                     kPortraitTag);
    portrait->setOpacity(200);
    m_pSuppend->setUserObject(HeroInfo::create());
    m_pRoot->addChild(m_pSuppend, kGhostZ);
}

void BattleScene::onEnter()
{
    engine::Layer::onEnter();
    GameConst* state = GameConst::shareConst();
    if (state->m_nBattleType == SlotLocks::kTaskBattle) {
        TaskManager::shareManager()->createTaskEmployQueue(0);
        sortEnemyQueueByTask();
    } else {
        m_nLevelId = state->m_nBattleLevelId;
        sortEnemyQueueByLevel();
    }
    calculateEnemyBattleValues();
    engine::NotificationCenter::getInstance()->addObserver(this, NotificationNames::kMonth,
                                                           [this](engine::Ref*) { notificationExpendMonthCallBack(); });
    setKeypadEnabled(true);
}

void BattleScene::onExit()
{
    setKeypadEnabled(false);
    engine::NotificationCenter::getInstance()->removeObserver(this, NotificationNames::kMonth);
    engine::Layer::onExit();
}

// ---- the enemy side ----

void BattleScene::drawEnemy(Button* slot, const HeroInfo* enemy)
{
    if (enemy->getHeroID() == -1) {
        return;
    }
    auto* portrait = static_cast<ImageView*>(slot->getChildByTag(kPortraitTag));
    portrait->loadTexture(GameConst::shareConst()->getStringByHeroId(enemy->getHeroID(), enemy->getQuality()),
                          TextureResType::PLIST);
    portrait->setVisible(true);
    auto* value = static_cast<TextAtlas*>(slot->getChildByTag(kValueTag));
    value->setString(std::to_string(enemy->getBattleValue()));
    value->setVisible(true);
    slot->getChildByTag(kPlateTag)->setVisible(true);
    slot->loadTextureNormal(HeroFrame::pictureOf(enemy->getQuality(), false), TextureResType::PLIST);
    QualityMark::show(slot, enemy->getQuality());
}

void BattleScene::sortEnemyQueueByLevel()
{
    for (Button* slot : m_pEnemySlots) {
        HeroInfo* enemy = HeroInfo::create();
        enemy->initEnemyVariable(slot->getTag() - kFirstEnemyTag, m_nLevelId);
        slot->setUserObject(enemy);
        drawEnemy(slot, enemy);
    }
}

void BattleScene::sortEnemyQueueByTask()
{
    m_vTaskEnemyRows = DBHelper::getTaskEnemyDate();
    for (Button* slot : m_pEnemySlots) {
        const std::size_t i = static_cast<std::size_t>(slot->getTag() - kFirstEnemyTag);
        if (i >= m_vTaskEnemyRows.size()) {
            continue;
        }
        const std::size_t k = static_cast<std::size_t>(DBHelper::toInt(m_vTaskEnemyRows[i], "ids"));
        if (k >= m_vTaskEnemyRows.size()) {
            continue;
        }
        RowMap& row = m_vTaskEnemyRows[k];
        HeroInfo* enemy = HeroInfo::create();
        enemy->initEnemyTaskVariable(DBHelper::toInt(row, "hero_id"), DBHelper::toInt(row, "quality"),
                                     DBHelper::toInt(row, "level"));
        slot->setUserObject(enemy);
        drawEnemy(slot, enemy);
    }
}

// ---- drawing the player's side from the board ----

void BattleScene::drawHero(Button* button, const HeroInfo* hero, bool selected)
{
    const bool filled = hero->isInit();
    auto* portrait = static_cast<ImageView*>(button->getChildByTag(kPortraitTag));
    auto* value = static_cast<TextAtlas*>(button->getChildByTag(kValueTag));
    if (filled) {
        portrait->loadTexture(GameConst::shareConst()->getStringByHeroId(hero->getHeroID(), hero->getQuality()),
                              TextureResType::PLIST);
        value->setString(std::to_string(hero->getBattleValue()));
    }
    portrait->setVisible(filled);
    value->setVisible(filled);
    button->getChildByTag(kPlateTag)->setVisible(filled);
    const std::string frame = filled ? HeroFrame::pictureOf(hero->getQuality(), selected) : HeroFrame::kEmpty;
    button->loadTextureNormal(frame, TextureResType::PLIST);
    QualityMark::show(button, filled ? hero->getQuality() : -1);
}

void BattleScene::drawSlot(int slot)
{
    Button* button = slotButton(slot);
    if (!button || m_pBoard->isLocked(slot)) {
        return;
    }
    // A drop-in still running would draw what the slot held a moment ago.
    button->stopAllActions();
    button->setScale(1.0f);
    drawHero(button, m_pBoard->slot(slot), button == m_pForceHero);
}

void BattleScene::drawAllSlots()
{
    for (int s = 0; s < formation::kSlots; ++s) {
        drawSlot(s);
    }
    calculateHeroBattleValues();
}

void BattleScene::calculateHeroBattleValues()
{
    for (int lane = 0; lane < formation::kLanes; ++lane) {
        if (m_pHeroLineLabels[lane]) {
            m_pHeroLineLabels[lane]->setString(std::to_string(m_pBoard->laneSum(lane)));
        }
    }
}

void BattleScene::calculateEnemyBattleValues()
{
    for (int& sum : m_pEnemyLineValue) {
        sum = 0;
    }
    int position = 0;
    for (Button* slot : m_pEnemySlots) {
        const int value = static_cast<HeroInfo*>(slot->getUserObject())->getBattleValue();
        if (value != -1) {
            m_pEnemyLineValue[position / formation::kColumns] += value;
        }
        ++position;
    }
    for (int lane = 0; lane < formation::kLanes; ++lane) {
        if (m_pEnemyLineLabels[lane]) {
            m_pEnemyLineLabels[lane]->setString(std::to_string(m_pEnemyLineValue[lane]));
        }
    }
}

// ---- the roster lists ----

// The lists build buttons only for the heroes in sight and hand them on as they scroll (the
// engine's RecyclingList): a roster of thousands costs what its visible rows cost.
void BattleScene::createPopBound()
{
    for (int i = 0; i < 4; ++i) {
        if (m_pLists[i] && !m_pLists[i]->getRowRecycler()) {
            m_pLists[i]->setRowRecycler(std::make_unique<RecyclingList>(
                *m_pLists[i], RosterListLayout::kRowPitch, [this] { return makeListButton(); },
                [this, i](Widget& button, int k) { bindListButton(i, static_cast<Button&>(button), k); },
                [this, i](int k) { return listButtonName(m_pBoard->list(kTabs[i])[static_cast<std::size_t>(k)]); }));
        }
    }
    m_nForceList = -1;
    m_nForcePackage = -1;
    setPopStaus(POP_SELECT_ALL);
    refreshPopBound();
    for (int i = 0; i < 4; ++i) {
        if (RecyclingList* rows = listRows(i)) {
            rows->rebindAll();  // the roster may have changed under buttons that stayed in sight
        }
    }
    if (!m_pBoard->list(kTabs[0]).empty()) {
        forceListHero(0, 0);
    }
}

std::string BattleScene::listButtonName(int packageId)
{
    return "hero_" + std::to_string(packageId);
}

RecyclingList* BattleScene::listRows(int list) const
{
    return m_pLists[list] ? m_pLists[list]->getRowRecycler() : nullptr;
}

Button* BattleScene::makeListButton()
{
    Button* button = Button::create(HeroFrame::pictureOf(1, false), "", "", TextureResType::PLIST);
    button->setUserObject(HeroInfo::create());
    addPicture(button, HeroFrame::kEmpty, engine::Vec2(), kPortraitTag);
    addPicture(button, kPlate, kBelowCentre, kPlateTag);
    addPicture(button, kCountPlate, engine::Vec2(-20, 30), -1);
    TextAtlas* value = digits("0", 0.4f);
    value->setPosition(centreOf(button) + kBelowCentre);
    button->addChild(value, 1, kValueTag);
    TextAtlas* count = digits("0", 0.4f);
    count->setName(HeroListButton::kCountName);
    count->setPosition(centreOf(button) + engine::Vec2(-20, 30));
    button->addChild(count, 1);
    button->setTouchEnabled(true);
    button->addTouchEventListener([this](Widget* sender, TouchEventType type) { popHeroesBtnTouchEvent(sender, type); });
    return button;
}

void BattleScene::bindListButton(int list, Button& button, int k)
{
    const int packageId = m_pBoard->list(kTabs[list])[static_cast<std::size_t>(k)];
    auto* hero = static_cast<HeroInfo*>(button.getUserObject());
    hero->initVariable(packageId);
    const bool selected = list == m_nForceList && packageId == m_nForcePackage;
    if (selected) {
        m_pForceHero = &button;
    } else if (m_pForceHero == &button) {
        m_pForceHero = nullptr;  // the chosen hero scrolled away; its button shows another now
    }
    HeroListButton::show(button, *hero, selected, m_pBoard->count(packageId));
}

void BattleScene::refreshPopBound()
{
    for (int i : {0, 2, 1, 3}) {
        ScrollView* list = m_pLists[i];
        if (!list) {
            continue;
        }
        const std::vector<int>& heroes = m_pBoard->list(kTabs[i]);
        std::vector<int> counts;
        counts.reserve(heroes.size());
        for (int packageId : heroes) {
            counts.push_back(m_pBoard->count(packageId));
        }
        const RosterListLayout layout(counts);
        list->setSize(engine::Size(list->getContentSize().width, RosterListLayout::kViewHeight));
        list->setInnerContainerSize(engine::Size(list->getContentSize().width, layout.contentHeight()));
        std::vector<RecyclingList::Row> rows;
        for (std::size_t k = 0; k < heroes.size(); ++k) {
            const RosterListLayout::Place& place = layout.places()[k];
            if (place.shown) {
                rows.push_back({static_cast<int>(k), engine::Vec2(place.x, place.y)});
            }
        }
        list->getRowRecycler()->setRows(std::move(rows));
    }
}

void BattleScene::setPopStaus(POP_SELECT_STATUS status)
{
    m_ePopStatus = status;
    for (int i = 0; i < 4; ++i) {
        const bool chosen = kTabs[i] == status;
        if (m_pTabs[i]) {
            m_pTabs[i]->loadTextureNormal(std::string("preScene/") + kTabPictures[i] + (chosen ? "1.png" : "2.png"),
                                          TextureResType::PLIST);
        }
        if (m_pLists[i]) {
            m_pLists[i]->setEnabled(chosen);
        }
    }
}

ScrollView* BattleScene::getCurrentScrollView(POP_SELECT_STATUS status) const
{
    return m_pLists[status - 1];
}

// ---- the detail panel ----

void BattleScene::forceListHero(int list, int k)
{
    const int packageId = m_pBoard->list(kTabs[list])[static_cast<std::size_t>(k)];
    if (RecyclingList* rows = listRows(list); rows && rows->widgetOf(k)) {
        setForceHero(static_cast<Button*>(rows->widgetOf(k)));
        return;
    }
    // A hero with none left to place has no button, yet the panel shows it all the same.
    unselectForceHero();
    HeroInfo* hero = HeroInfo::create();
    hero->initVariable(packageId);
    showHeroDetails(hero);
    m_nForceList = list;
    m_nForcePackage = packageId;
}

void BattleScene::unselectForceHero()
{
    if (m_pForceHero) {
        const auto* shown = static_cast<HeroInfo*>(m_pForceHero->getUserObject());
        if (shown->getQuality() != -1) {
            m_pForceHero->loadTextureNormal(HeroFrame::pictureOf(shown->getQuality(), false), TextureResType::PLIST);
        }
    }
    m_pForceHero = nullptr;
    m_nForceList = -1;
    m_nForcePackage = -1;
}

void BattleScene::setForceHero(Button* button)
{
    if (!button) {
        return;
    }
    unselectForceHero();
    const auto* hero = static_cast<HeroInfo*>(button->getUserObject());
    button->loadTextureNormal(HeroFrame::pictureOf(hero->getQuality(), true), TextureResType::PLIST);
    showHeroDetails(hero);
    m_pForceHero = button;
    for (int i = 0; i < 4; ++i) {
        if (RecyclingList* rows = listRows(i); rows && rows->rowOf(button) != -1) {
            m_nForceList = i;
            m_nForcePackage = hero->getPackageID();
        }
    }
}

void BattleScene::showHeroDetails(const HeroInfo* hero)
{
    if (auto* life = Helper::seekWidgetByName<TextAtlas>(m_pPackage, BoardUi::life_vlues)) {
        life->setString(std::to_string(hero->getLife()));
    }
    if (auto* low = Helper::seekWidgetByName<TextAtlas>(m_pPackage, BoardUi::attack_values)) {
        low->setString(std::to_string(hero->getAttackMin()));
    }
    if (auto* high = Helper::seekWidgetByName<TextAtlas>(m_pPackage, BoardUi::AtlasLabel_27)) {
        high->setString(std::to_string(hero->getAttackMax()));
    }
    const int defense = hero->getTypeDefense();
    const int attack = hero->getTypeAttack();
    if (auto* sign = Helper::seekWidgetByName<ImageView>(m_pPackage, BoardUi::sign_denfense); sign && defense >= 1 && defense <= 3) {
        sign->loadTexture(kDefenseIcons[defense - 1], TextureResType::PLIST);
    }
    if (auto* sign = Helper::seekWidgetByName<ImageView>(m_pPackage, BoardUi::sign_attack); sign && attack >= 1 && attack <= 3) {
        sign->loadTexture(kAttackIcons[attack - 1], TextureResType::PLIST);
    }
    m_pHeroPanel->removeAllChildrenWithCleanup(true);
    char name[64];
    std::snprintf(name, sizeof name, "%s%d", DBHelper::getHeroAnimNameByHeroId(hero->getHeroID()).c_str(),
                  hero->getQuality() > 2 ? hero->getQuality() : 0);
    if (ArmatureSprite* figure = ArmatureSprite::create(name)) {
        figure->setScale(0.8f);
        figure->setPosition(50, -20);
        m_pHeroPanel->addChild(figure);
    }
}

// ---- touches ----

void BattleScene::showGhost(const HeroInfo* hero, const engine::Vec2& at)
{
    m_pSuppend->loadTextureNormal(HeroFrame::pictureOf(hero->getQuality(), false), TextureResType::PLIST);
    QualityMark::show(m_pSuppend, hero->getQuality());
    static_cast<ImageView*>(m_pSuppend->getChildByTag(kPortraitTag))
        ->loadTexture(GameConst::shareConst()->getStringByHeroId(hero->getHeroID(), hero->getQuality()),
                      TextureResType::PLIST);
    static_cast<HeroInfo*>(m_pSuppend->getUserObject())->copyContent(const_cast<HeroInfo*>(hero));
    m_pSuppend->setPosition(m_pRoot->convertToNodeSpace(at));
    m_pSuppend->setVisible(true);
}

int BattleScene::slotOf(Widget* widget) const
{
    for (int s = 0; s < formation::kSlots; ++s) {
        if (slotButton(s) == widget) {
            return s;
        }
    }
    return -1;
}

int BattleScene::getPutInHeroGroupTag() const
{
    const engine::Vec2 at = m_pRoot->convertToWorldSpace(m_pSuppend->getPosition());
    for (engine::Node* child : m_pHeroGroup->getChildren()) {
        auto* slot = dynamic_cast<Button*>(child);
        if (slot && slot->isTouchEnabled() && slot->hitTest(at)) {
            return slot->getTag();
        }
    }
    return -1;
}

void BattleScene::popHeroesBtnTouchEvent(Widget* sender, TouchEventType type)
{
    if (GameConst::shareConst()->m_bTeachBattle) {
        return;
    }
    auto* button = static_cast<Button*>(sender);
    ScrollView* list = getCurrentScrollView(m_ePopStatus);
    switch (type) {
    case TouchEventType::BEGAN:
        sound(SoundPaths::kTouchHero);
        showGhost(static_cast<HeroInfo*>(button->getUserObject()), button->getTouchStartPos());
        m_pDragPopButton = button;
        if (list) {
            list->setTouchEnabled(false);
        }
        setForceHero(button);
        break;
    case TouchEventType::MOVED:
        m_pSuppend->setPosition(m_pRoot->convertToNodeSpace(button->getTouchMovePos()));
        break;
    case TouchEventType::ENDED:
        m_pSuppend->setVisible(false);
        if (list) {
            list->setTouchEnabled(true);
        }
        break;
    case TouchEventType::CANCELED: {
        m_pSuppend->setVisible(false);
        const int tag = getPutInHeroGroupTag();
        if (tag != -1) {
            placeFromList(tag - kFirstHeroTag, static_cast<HeroInfo*>(button->getUserObject())->getPackageID());
            playYan(m_pHeroGroup->convertToWorldSpace(slotButton(tag - kFirstHeroTag)->getPosition()));
        }
        if (button != m_pForceHero) {
            button->loadTextureNormal(HeroFrame::pictureOf(static_cast<HeroInfo*>(button->getUserObject())->getQuality(), false),
                                      TextureResType::PLIST);
        }
        if (list) {
            list->setTouchEnabled(true);
        }
        sound(SoundPaths::kPutHero);
        break;
    }
    }
}

void BattleScene::placeFromList(int slot, int packageId)
{
    const int returned = m_pBoard->place(slot, packageId);
    if (returned != -1) {
        backHeroToPackage(returned);
        sound(SoundPaths::kBackHero);
    }
    refreshPopBound();
    drawSlot(slot);
    calculateHeroBattleValues();
    setForceHero(slotButton(slot));
}

void BattleScene::backHeroToPackage(int packageId)
{
    engine::log("back the hero with =%d", packageId);
    setPopStaus(POP_SELECT_ALL);
    refreshPopBound();
}

void BattleScene::heroGroupTouchEvent(Widget* sender, TouchEventType type)
{
    const int slot = slotOf(sender);
    if (GameConst::shareConst()->m_bTeachBattle || slot == -1) {
        return;
    }
    auto* button = static_cast<Button*>(sender);
    const HeroInfo* hero = m_pBoard->slot(slot);
    if (type == TouchEventType::BEGAN) {
        if (!hero->isInit()) {
            m_nDragFromTag = -1;
            return;
        }
        showGhost(hero, button->getTouchStartPos());
        m_nDragFromTag = button->getTag();
        sound(SoundPaths::kTouchHero);
        return;
    }
    if (m_nDragFromTag != button->getTag()) {
        return;
    }
    switch (type) {
    case TouchEventType::MOVED:
        m_pSuppend->setPosition(m_pRoot->convertToNodeSpace(button->getTouchMovePos()));
        break;
    case TouchEventType::ENDED:
        m_pSuppend->setVisible(false);
        setForceHero(button);
        m_nDragFromTag = -1;
        break;
    case TouchEventType::CANCELED: {
        const int to = getPutInHeroGroupTag();
        if (to >= kFirstHeroTag && to < kFirstHeroTag + formation::kSlots) {
            engine::log("--tag---------%d,%d", m_nDragFromTag, to);
            m_pBoard->move(slot, to - kFirstHeroTag);
            drawSlot(slot);
            drawSlot(to - kFirstHeroTag);
            playYan(m_pHeroGroup->convertToWorldSpace(slotButton(to - kFirstHeroTag)->getPosition()));
            calculateHeroBattleValues();
            setForceHero(slotButton(to - kFirstHeroTag));
            sound(SoundPaths::kPutHero);
        } else if (!m_pHeroGroup->hitTest(button->getTouchEndPos())) {
            backHeroToPackage(m_pBoard->takeBack(slot));
            drawSlot(slot);
            calculateHeroBattleValues();
        } else {
            drawSlot(slot);
        }
        m_pSuppend->setVisible(false);
        m_nDragFromTag = -1;
        break;
    }
    default:
        break;
    }
}

void BattleScene::popBtnTouchEvent(Widget* sender, TouchEventType type)
{
    GameConst* state = GameConst::shareConst();
    if (type != TouchEventType::ENDED) {
        refreshPopBound();
        return;
    }
    for (int i = 0; i < 4; ++i) {
        if (sender == m_pTabs[i]) {
            if (state->m_bTeachBattle) {
                return;
            }
            setPopStaus(kTabs[i]);
            sound(SoundPaths::kBtnTab);
            refreshPopBound();
            return;
        }
    }
    if (sender == m_pBtnPop) {
        if (state->m_bTeachBattle) {
            if (m_pTeachArrow) {
                m_pTeachArrow->setVisible(false);
            }
            showTeachPic();
        }
        if (m_bPackageClosed) {
            showPackageBound();
        } else {
            closePackageBound();
        }
        m_bPackageClosed = !m_bPackageClosed;
        sound(SoundPaths::kPopTouch);
    } else if (sender->getName() == CodeWidgetNames::kTeachClose) {
        closeTeachPic();
    }
    refreshPopBound();
}

void BattleScene::menuBtnTouchEvent(Widget* sender, TouchEventType type)
{
    if (GameConst::shareConst()->m_bTeachBattle) {
        return;
    }
    const std::string& name = sender->getName();
    if (type == TouchEventType::BEGAN) {
        if (name == BoardUi::btn_sort_memory) {
            sender->setScale(1.2f);
        } else if (name == BoardUi::btn_sort_auto) {
            sender->setScaleX(-1.2f);
            sender->setScaleY(1.2f);
        }
        return;
    }
    if (type != TouchEventType::ENDED) {
        if (type == TouchEventType::CANCELED) {
            resetQueueBtn();
        }
        return;
    }
    if (name == BoardUi::btn_start) {
        startBattle();
    } else if (name == BoardUi::btn_sort_auto) {
        resetQueueBtn();
        autoHeroBound();
        sound(SoundPaths::kSortHero);
        InterFace::shareInterFace()->setTrackEvent("sort_btn", "auto");
    } else if (name == BoardUi::btn_sort_memory) {
        resetQueueBtn();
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
    if (m_pTeachPic && m_pTeachPic->isShownAndEnabled()) {
        engine::ui::KeyTap::tap(Helper::seekWidgetByName(m_pTeachPic, CodeWidgetNames::kTeachClose));
    } else if (!m_bPackageClosed) {
        engine::ui::KeyTap::tap(m_pBtnPop);
    } else {
        engine::ui::KeyTap::tap(Helper::findWidgetByName(m_pRoot, "btn_back"));
    }
}

void BattleScene::resetQueueBtn()
{
    if (Widget* clear = Helper::findWidgetByName(m_pRoot, "btn_sort_memory")) {
        clear->setScale(1.0f);
        clear->setTouchEnabled(true);
        if (auto* word = Helper::seekWidgetByName<ImageView>(clear, BoardUi::memory_fnt)) {
            word->loadTexture("preScene/lastsort1.png", TextureResType::PLIST);
        }
    }
    if (Widget* automatic = Helper::findWidgetByName(m_pRoot, "btn_sort_auto")) {
        automatic->setScaleX(-1.0f);
        automatic->setScaleY(1.0f);
        automatic->setTouchEnabled(true);
        if (auto* word = Helper::seekWidgetByName<ImageView>(automatic, BoardUi::auto_fnt)) {
            word->loadTexture("preScene/autosort1.png", TextureResType::PLIST);
        }
    }
}

void BattleScene::autoHeroBound()
{
    m_pForceHero = nullptr;
    m_nForceList = -1;
    m_nForcePackage = -1;
    m_pBoard->deal();
    createPopBound();
    drawAllSlots();
    playDropIn();
    setPopStaus(POP_SELECT_ALL);
    refreshPopBound();
}

void BattleScene::clearHeroBound()
{
    m_pBoard->clear();
    drawAllSlots();
    setPopStaus(POP_SELECT_ALL);
    refreshPopBound();
}

// Every filled slot blanks, then drops in with a puff. The redraw takes what the slot holds when
// it happens, and any change to a slot stops its drop-in (drawSlot).
void BattleScene::playDropIn()
{
    for (int s = 0; s < formation::kSlots; ++s) {
        Button* button = slotButton(s);
        if (!button || !m_pBoard->slot(s)->isInit()) {
            continue;
        }
        drawHero(button, HeroInfo::create(), false);
        auto* smoke = static_cast<engine::Sprite*>(button->getChildByTag(kSmokeTag));
        button->runAction(engine::Sequence::create(
            engine::DelayTime::create(0.2f),
            engine::CallFunc::create([this, button, s] { drawHero(button, m_pBoard->slot(s), button == m_pForceHero); }),
            engine::Spawn::create(engine::MoveBy::create(0.0001f, engine::Vec2(0, 100)),
                                  engine::ScaleBy::create(0.00001f, 1.2f)),
            engine::Spawn::create(engine::EaseSineIn::create(engine::MoveBy::create(0.1f, engine::Vec2(0, -100))),
                                  engine::ScaleTo::create(0.1f, 1.0f)),
            engine::CallFunc::create([this, smoke] { playYanALL(smoke); })));
    }
}

void BattleScene::startBattle()
{
    if (!m_pBoard->isEveryLaneFilled()) {
        showMsgBound(MSG_NO_FORMATION);
        return;
    }
    m_pBoard->save();
    MusicUtils::shareMusicUtil()->stopMusic();
    SceneFlow::doorsToBattle();
    sound(SoundPaths::kBtnStart);
}

// ---- panels ----

void BattleScene::showPackageBound()
{
    const int width = static_cast<int>(m_pPackage->getContentSize().width);
    engine::log("the width = %d", width);
    m_pPackage->stopAllActions();
    m_pPackage->setPositionX(static_cast<float>(width / 2) + kDesignWidth);
    m_pBtnPop->loadTextureNormal("preScene/btn_pop1.png", TextureResType::PLIST);
    m_pPackage->runAction(engine::MoveBy::create(kSlideSeconds, engine::Vec2(static_cast<float>(-width), 0)));
}

void BattleScene::closePackageBound()
{
    const int width = static_cast<int>(m_pPackage->getContentSize().width);
    m_pPackage->stopAllActions();
    m_pPackage->setPositionX(kDesignWidth - static_cast<float>(width / 2));
    m_pBtnPop->loadTextureNormal("preScene/btn_pop0.png", TextureResType::PLIST);
    m_pPackage->runAction(
        engine::MoveBy::create(kSlideSeconds, engine::Vec2(static_cast<float>(width) - kPackageVisible, 0)));
}

// Built once: a second press of the pop button on the first visit finds it there.
void BattleScene::showTeachPic()
{
    if (m_pTeachPic) {
        return;
    }
    m_pTeachLayer = engine::LayerColor::create(engine::Color4B{1, 1, 1, 200}, 960, 720);
    m_pRoot->addChild(m_pTeachLayer, kTeachZ);
    auto* picture = ImageView::create("UI/t2.png");
    picture->setAnchorPoint(engine::Vec2(0, 0));
    picture->setTouchEnabled(true);
    picture->setPosition(engine::Vec2((960 - picture->getContentSize().width) / 2.0f,
                                      (720 - picture->getContentSize().height) / 2.0f));
    auto* close = Button::create("levelScene/btn_close.png");
    close->setName(CodeWidgetNames::kTeachClose);
    close->setTouchEnabled(true);
    close->setPosition(engine::Vec2(picture->getContentSize().width + 40, picture->getContentSize().height));
    close->addTouchEventListener([this](Widget* sender, TouchEventType type) { popBtnTouchEvent(sender, type); });
    picture->addChild(close);
    m_pRoot->addChild(picture, kTeachZ);
    m_pTeachPic = picture;
}

void BattleScene::closeTeachPic()
{
    if (m_pTeachPic) {
        m_pTeachPic->setVisible(false);
        m_pTeachPic->setEnabled(false);
    }
    if (m_pTeachLayer) {
        m_pTeachLayer->setVisible(false);
    }
    GameConst::shareConst()->m_bTeachBattle = false;
    engine::UserDefault::getInstance()->setBoolForKey("save_teach_battle", false);
    engine::UserDefault::getInstance()->flush();
}

void BattleScene::playYan(const engine::Vec2& point)
{
    if (!m_pYan) {
        return;
    }
    m_pYan->setPosition(m_pHeroGroup->convertToNodeSpace(point));
    playYanALL(m_pYan);
}

void BattleScene::playYanALL(engine::Sprite* smoke)
{
    engine::Animation* puff = engine::AnimationCache::getInstance()->getAnimation("ss");
    if (!smoke || !puff) {
        return;
    }
    smoke->stopAllActions();
    smoke->setVisible(true);
    smoke->runAction(engine::Sequence::create(engine::Animate::create(puff),
                                              engine::CallFunc::create([smoke] { smoke->setVisible(false); })));
}

void BattleScene::showMsgBound(MSG_TYPE type)
{
    if (!m_pMsgCard) {
        return;
    }
    m_pMsgCard->stopAllActions();
    m_pMsgCard->initType(type);
    m_pMsgCard->setVisible(true);
    m_pMsgCard->setOpacity(0);
    m_pMsgCard->openCard();
    m_pMsgCard->runAction(engine::Sequence::create(engine::FadeIn::create(0.3f), engine::DelayTime::create(1.5f),
                                                   engine::CallFunc::create([this] {
                                                       m_pMsgCard->closeCard();
                                                       m_pMsgCard->runAction(engine::FadeOut::create(0.6f));
                                                   })));
}

void BattleScene::notificationExpendMonthCallBack()
{
    MapClock::beginMonth();
}
