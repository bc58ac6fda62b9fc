/*
 * Fills four scrolling lists with pooled hero buttons and shows the chosen hero's details beside
 * them. refreshRoleUI gives a list's recycler the places of its heroes, and the recycler calls
 * back createHeroButton and bindHeroButton, which read the roster through m_pArrays. The selection
 * is kept both as a button and as a list with a package id, because a button passes to other
 * heroes while its list scrolls. A touch and clickRoleHero both end in showRoleHero. m_pArrays
 * points at HeroManager's own arrays, so rebuildRoleLists has to run once the roster changes.
 */
#include "Classes/map/RolePanel.h"

#include <cstdio>
#include <string>

#include "Classes/battle/ArmatureSprite.h"
#include "Classes/data/DBSchema.h"
#include "Classes/heroes/HeroDate.h"
#include "Classes/heroes/HeroFrame.h"
#include "Classes/heroes/HeroInfo.h"
#include "Classes/heroes/HeroListButton.h"
#include "Classes/map/MapPanelKit.h"
#include "Classes/shell/QualityMark.h"
#include "Classes/shell/LabelWrap.h"
#include "Classes/shell/SoundPaths.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "layout/LayoutNames.h"

namespace MapUi = layout::MapScene;

using engine::ui::Button;
using engine::ui::Helper;
using engine::ui::ImageView;
using engine::ui::RecyclingList;
using engine::ui::ScrollView;
using engine::ui::TextAtlas;
using engine::ui::TextBMFont;
using engine::ui::TextureResType;
using engine::ui::TouchEventType;
using engine::ui::Widget;

namespace {

// The names, the tabs and their pictures share one index, which is also the order of the arrays in
// rebuildRoleLists: 0 all, 1 normal, 2 pierce, 3 magic.
constexpr const char* kListNames[RolePanel::kLists] = {"scroll_all", "scroll_normal", "scroll_pierce", "scroll_magic"};
constexpr const char* kTabNames[RolePanel::kLists] = {"tab_all", "tab_normal", "tab_pierce", "tab_magic"};
constexpr const char* kTabPictures[RolePanel::kLists] = {"all", "normal", "pierce", "magic"};
constexpr const char* kDigits = "publish/font/num1.png";
// From the introduction's left edge to the panel's border on the right.
constexpr float kIntroductionRoom = 330.0f;
constexpr int kWrapRoom = 10;
constexpr const char* kUnitName = "unit";

// The cast is unchecked, so this is for buttons made by createHeroButton, which attaches the
// HeroInfo.
HeroInfo* infoOf(Widget* button)
{
    return static_cast<HeroInfo*>(button->getUserObject());
}

// Half the content size, the base for the offsets below: on a button of 80 by 80, the offset (0,
// -30) gives (40, 10).
engine::Vec2 centreOf(const Widget* widget)
{
    return engine::Vec2(widget->getContentSize().width / 2.0f, widget->getContentSize().height / 2.0f);
}

ImageView* addPicture(Button* button, const std::string& frame, const engine::Vec2& offset)
{
    ImageView* picture = ImageView::create(frame, TextureResType::PLIST);
    picture->setPosition(centreOf(button) + offset);
    button->addChild(picture);
    return picture;
}

TextAtlas* addDigits(Button* button, const std::string& text, float scale, const engine::Vec2& offset)
{
    TextAtlas* label = TextAtlas::create(text, kDigits, 24, 32, '0');
    label->setScale(scale);
    label->setPosition(centreOf(button) + offset);
    // Order 1 keeps the digits above the pictures, which addPicture adds at the default order.
    button->addChild(label, 1);
    return label;
}

// An empty frame name leaves the picture that is already there.
void setPicture(ImageView* image, const std::string& frame)
{
    if (!frame.empty()) {
        image->loadTexture(frame, TextureResType::PLIST);
    }
}

} // namespace

// Lifts a short list towards the top of the view, whose inner container is never lower than the
// view itself. With the 90 per row, the top row stands at 280 for one row, 290 for two and 300 for
// three; from four rows on no lift is added.
float RolePanel::topOffset(int rows)
{
    switch (rows) {
    case 1: return 230.0f;
    case 2: return 150.0f;
    case 3: return 70.0f;
    default: return 0.0f;
    }
}

// Rows are counted from the top, so the first row gets the greatest height. For k = 5 of 10
// buttons there are 3 rows; column 1 gives x = 160, and row 1 gives y = (3 - 1) * 90 + 70 - 40 =
// 210.
engine::Vec2 RolePanel::placeOf(int k, int buttons)
{
    const int rows = (buttons + kColumns - 1) / kColumns;
    return engine::Vec2(static_cast<float>(k % kColumns) * kColumnWidth + 60.0f,
                        static_cast<float>(rows - k / kColumns) * kRowHeight + topOffset(rows) - 40.0f);
}

RolePanel::RolePanel(MapHost& map, Widget* bound) : m_map(map), m_pBound(bound)
{
    initRoleUI();
}

void RolePanel::initRoleUI()
{
    // The hero buttons' frames and heads are not among the pictures of the map's layout.
    for (const char* sheet : {"UI/heroBound.plist", "UI/head.plist"}) {
        // Loaded before rebuildRoleLists at the end, since the hero buttons take their frames from
        // this cache.
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    }
    m_pBound->setEnabled(false);
    const auto listener = [this](Widget* sender, TouchEventType type) { roleTouchEvent(sender, type); };
    Helper::seekWidgetByName(m_pBound, MapUi::btn_close)->addTouchEventListener(listener);
    for (int i = 0; i < kLists; ++i) {
        m_pTabs[i] = Helper::seekWidgetByName<Button>(m_pBound, kTabNames[i]);
        m_pTabs[i]->addTouchEventListener(listener);
        m_pScrolls[i] = Helper::seekWidgetByName<ScrollView>(m_pBound, kListNames[i]);
    }
    m_pAttackMin = Helper::seekWidgetByName<TextAtlas>(m_pBound, MapUi::attack_min_nums);
    m_pAttackMax = Helper::seekWidgetByName<TextAtlas>(m_pBound, MapUi::attack_max_nums);
    m_pLife = Helper::seekWidgetByName<TextAtlas>(m_pBound, MapUi::life_nums);
    // The panel and its animation holder share a name; the holder is the panel's child.
    m_pHeroHolder = Helper::seekWidgetByPath(m_pBound, MapUi::bound_role);
    m_pName = Helper::seekWidgetByPath<TextBMFont>(m_pHeroHolder, layout::path(MapUi::bound_name, MapUi::fnt_name));
    m_pIntroduction = Helper::seekWidgetByName<TextBMFont>(m_pBound, MapUi::txt);
    m_pSignAttack = Helper::seekWidgetByName<ImageView>(m_pBound, MapUi::sign_attack);
    m_pSignDefense = Helper::seekWidgetByName<ImageView>(m_pBound, MapUi::sign_defense);
    m_pSignQuality = Helper::seekWidgetByName<ImageView>(m_pBound, MapUi::sign_quality);
    for (int i = 0; i < 3; ++i) {
        m_pRelation[i] = Helper::seekWidgetByPath<ImageView>(m_pBound, layout::path(MapUi::bound_realiton, MapUi::sign) + std::to_string(i));
    }
    // Comes last because it needs m_pScrolls filled.
    rebuildRoleLists();
}

// The lists build buttons only for the heroes in sight and hand them on as they scroll (the
// engine's RecyclingList): a roster of thousands costs what its visible rows cost.
void RolePanel::rebuildRoleLists()
{
    HeroManager* heroes = HeroManager::shareManager();
    const HeroDateArray* arrays[kLists] = {&heroes->getArrayAllHeroes(), &heroes->getArrayNormalHeroes(),
                                           &heroes->getArrayPunctureHeroes(), &heroes->getArrayMagicHeroes()};
    // The selection is dropped before the buttons are bound again, so that bindHeroButton finds
    // none of them chosen.
    m_pBtnRoleTemp = nullptr;
    m_nSelectedList = -1;
    m_nSelectedHero = -1;
    for (int i = 0; i < kLists; ++i) {
        // Set before the recycler gets its rows: its callbacks reach the heroes through this
        // pointer. They look it up on each call, so a later rebuild only swaps the pointer and
        // keeps the recycler made the first time.
        m_pArrays[i] = arrays[i];
        if (!m_pScrolls[i]->getRowRecycler()) {
            m_pScrolls[i]->setRowRecycler(std::make_unique<RecyclingList>(
                *m_pScrolls[i], kRowHeight, [this] { return createHeroButton(); },
                [this, i](Widget& button, int k) { bindHeroButton(i, static_cast<Button&>(button), k); },
                [this, i](int k) { return "hero_" + std::to_string(heroAt(i, k).getTableId()); }));
        }
        refreshRoleUI(i);
        m_pScrolls[i]->getRowRecycler()->rebindAll();  // the roster may have changed under buttons in sight
        m_pScrolls[i]->setEnabled(false);
    }
}

// No bounds check: k has to be a valid index into the list's array, counting heroes with none
// left.
HeroDate& RolePanel::heroAt(int list, int k) const
{
    return *(*m_pArrays[list])[static_cast<std::size_t>(k)];
}

// Builds a button with placeholder values, "0" and the empty portrait. bindHeroButton fills in the
// hero, and does so again each time the button passes to another one. The tags and the name are
// those of HeroListButton, which draws the button there.
Button* RolePanel::createHeroButton()
{
    Button* button = Button::create(HeroFrame::pictureOf(1, false), "", "", TextureResType::PLIST);
    button->setUserObject(HeroInfo::create());
    addPicture(button, HeroFrame::kEmpty, engine::Vec2())->setTag(HeroListButton::kPortraitTag);
    addPicture(button, "preScene/bound_values.png", engine::Vec2(0, -30));
    addPicture(button, "preScene/bound_nums.png", engine::Vec2(-20, 30));
    addDigits(button, "0", 0.5f, engine::Vec2(0, -28))->setTag(HeroListButton::kValueTag);
    TextAtlas* count = addDigits(button, "0", 0.4f, engine::Vec2(-20, 30));
    count->setName(HeroListButton::kCountName);
    count->setColor(engine::Color3B{255, 255, 255});
    button->setVisible(true);
    button->setTouchEnabled(true);
    button->addTouchEventListener([this](Widget* sender, TouchEventType type) { roleBtnTouchEvent(sender, type); });
    return button;
}

void RolePanel::bindHeroButton(int list, Button& button, int k)
{
    HeroInfo* info = infoOf(&button);
    info->initVariable(heroAt(list, k).getTableId());
    // The list is compared as well as the package id, because one hero can stand both in the list
    // of all and in the list of its attack type.
    const bool selected = list == m_nSelectedList && info->getPackageID() == m_nSelectedHero;
    if (selected) {
        // The chosen hero may come back into sight on a different button than before, so the
        // pointer follows it.
        m_pBtnRoleTemp = &button;
    } else if (m_pBtnRoleTemp == &button) {
        m_pBtnRoleTemp = nullptr;  // the chosen hero scrolled away; its button shows another now
    }
    HeroListButton::show(button, *info, selected, info->getNums());
}

void RolePanel::refreshRoleUI(int list)
{
    ScrollView* scrollView = m_pScrolls[list];
    const HeroDateArray& heroes = *m_pArrays[list];
    const int n = static_cast<int>(heroes.size());
    // Rounds up: 9 heroes make (9 + 3) / 4 = 3 rows, the last holding one.
    const int rows = (n + kColumns - 1) / kColumns;
    const engine::Size view = scrollView->getContentSize();
    scrollView->setInnerContainerSize(
        engine::Size(view.width, std::max(static_cast<float>(rows) * kRowHeight, view.height)));
    scrollView->setClippingEnabled(true);
    // A hero with none left is hidden and the next closes up; the rows are counted over all.
    std::vector<RecyclingList::Row> shown;
    for (int k = 0; k < n; ++k) {
        if (heroes[static_cast<std::size_t>(k)]->getNums() != 0) {
            // The row keeps the hero's index in the array, while its place counts only the heroes
            // shown. With counts 2, 0, 1 the rows are hero 0 at place 0 and hero 2 at place 1.
            shown.push_back({k, placeOf(static_cast<int>(shown.size()), n)});
        }
    }
    scrollView->getRowRecycler()->setRows(std::move(shown));
}

void RolePanel::goToRole()
{
    // Map touches stay off while the panel is open; closeRolePopBound turns them on again.
    m_map.closeMapTouch();
    MapPanelKit::openPopup(m_pBound);
    m_map.closeRoleSign();
    clickRoleTab(0);
}

// Gives the chosen tab the picture ending in _0 and the others _1, and enables only the chosen
// list.
void RolePanel::clickRoleTab(int index)
{
    m_nRoleTab = index;
    for (int i = 0; i < kLists; ++i) {
        const bool chosen = i == index;
        m_pTabs[i]->loadTextureNormal(std::string("rolePage/") + kTabPictures[i] + (chosen ? "_0.png" : "_1.png"),
                                      TextureResType::PLIST);
        m_pScrolls[i]->setEnabled(chosen);
    }
    // With an empty roster there is no hero 0 for heroAt to fetch, and the details stay as they
    // were.
    if (!m_pArrays[0]->empty()) {
        clickRoleHero(0, 0);
    }
}

void RolePanel::clickRoleHero(int list, int k)
{
    if (Widget* button = m_pScrolls[list]->getRowRecycler()->widgetOf(k)) {
        clickRoleBtn(static_cast<Button*>(button));
        return;
    }
    // A hero with none left has no button, yet the panel shows it all the same.
    unselectRoleBtn();
    HeroInfo* info = HeroInfo::create();
    info->initVariable(heroAt(list, k).getTableId());
    showRoleHero(info);
    // Kept although no button is marked: should a button be bound to this hero later,
    // bindHeroButton recognises it by these two and draws it selected.
    m_nSelectedList = list;
    m_nSelectedHero = info->getPackageID();
}

// Puts the plain frame back on the marked button and forgets the selection. The frame depends on
// the quality in the button's HeroInfo, which still belongs to the chosen hero because
// bindHeroButton clears the pointer when the button passes to another.
void RolePanel::unselectRoleBtn()
{
    if (m_pBtnRoleTemp) {
        const int quality = infoOf(m_pBtnRoleTemp)->getQuality();
        engine::trace("m_pBtnRoleTemp = %d,%d", quality, quality);
        m_pBtnRoleTemp->loadTextureNormal(HeroFrame::pictureOf(quality, false), TextureResType::PLIST);
    }
    m_pBtnRoleTemp = nullptr;
    m_nSelectedList = -1;
    m_nSelectedHero = -1;
}

void RolePanel::clickRoleBtn(Button* button)
{
    // Has to come before the selected frame is loaded: on a second touch of the same button,
    // unselecting afterwards would leave it plain. It also resets the list and package id that are
    // set below.
    unselectRoleBtn();
    const HeroInfo* info = infoOf(button);
    button->loadTextureNormal(HeroFrame::pictureOf(info->getQuality(), true), TextureResType::PLIST);
    showRoleHero(info);
    m_pBtnRoleTemp = button;
    for (int i = 0; i < kLists; ++i) {
        // The button does not know its list, so each recycler is asked; -1 means the button holds
        // no row there.
        if (m_pScrolls[i]->getRowRecycler()->rowOf(button) != -1) {
            m_nSelectedList = i;
            m_nSelectedHero = info->getPackageID();
        }
    }
}

// Copies the hero's values into the widgets and keeps no pointer to info, so a HeroInfo made just
// for this call, as in clickRoleHero, will do.
void RolePanel::showRoleHero(const HeroInfo* info)
{
    m_pLife->setString(std::to_string(info->getLife()));
    m_pAttackMin->setString(std::to_string(info->getAttackMin()));
    m_pAttackMax->setString(std::to_string(info->getAttackMax()));
    m_pName->setString(MapPanelKit::heroText(info->getHeroID(), DBSchema::HeroBasic::kNameEn));
    setPicture(m_pSignDefense, MapPanelKit::defenseIcon(info->getTypeDefense()));
    setPicture(m_pSignAttack, MapPanelKit::attackIcon(info->getTypeAttack()));
    // Any other quality leaves the previous mark in place.
    if (info->getQuality() >= 1 && info->getQuality() <= 5) {
        m_pSignQuality->loadTexture("preScene/q" + std::to_string(info->getQuality()) + ".png", TextureResType::PLIST);
    }
    showUnit(info->getHeroID(), info->getQuality());
    showTypeRelation(info->getTypeDefense());
    const std::string intro = MapPanelKit::heroText(info->getHeroID(), DBSchema::HeroBasic::kIntroduceEn);
    LabelWrap::setWrapped(*m_pIntroduction, intro.c_str(), kIntroductionRoom, kWrapRoom);
}

// Only the previous animation goes: the holder also carries the name plate, which the label of
// the name lives on.
void RolePanel::showUnit(int heroId, int quality)
{
    if (engine::Node* previous = m_pHeroHolder->getChildByName(kUnitName)) {
        m_pHeroHolder->removeChild(previous, true);
    }
    const std::string animation = MapPanelKit::unitAnimationName(heroId, quality);
    // If no animation can be created, the holder is left without a unit, since the previous one is
    // already gone.
    if (ArmatureSprite* unit = ArmatureSprite::create(animation.c_str())) {
        unit->setName(kUnitName);
        unit->setPosition(centreOf(m_pHeroHolder) + engine::Vec2(0, -50));
        m_pHeroHolder->addChild(unit);
    }
}

// Which attack the hero's armour fears, the armour, and which attack it shrugs off.
void RolePanel::showTypeRelation(int defenseType)
{
    // Row defenseType - 1, read from left to right. Type 2 shows pierce, leather, magic: leather
    // fears pierce and shrugs off magic. A type outside 1 to 3 changes none of the three pictures.
    static const char* const kRows[3][3] = {
        {"preScene/icon_normal.png", "preScene/icon_fabric.png", "preScene/icon_pierce.png"},
        {"preScene/icon_pierce.png", "preScene/icon_leather.png", "preScene/icon_magic.png"},
        {"preScene/icon_magic.png", "preScene/icon_heavy.png", "preScene/icon_normal.png"},
    };
    if (defenseType < 1 || defenseType > 3) {
        return;
    }
    for (int i = 0; i < 3; ++i) {
        m_pRelation[i]->loadTexture(kRows[defenseType - 1][i], TextureResType::PLIST);
    }
}

void RolePanel::closeRolePopBound()
{
    m_map.openMapTouch();
    // The panel is disabled in the callback handed to closePopup, not here, so that it can still
    // be seen closing.
    MapPanelKit::closePopup(m_pBound, [this] { callBackCloseRoleBound(); });
}

void RolePanel::callBackCloseRoleBound()
{
    m_pBound->setEnabled(false);
}

void RolePanel::roleTouchEvent(Widget* sender, TouchEventType type)
{
    if (type != TouchEventType::ENDED) {
        return;
    }
    // One listener serves the tabs and the close button and tells them apart by widget name, so
    // kTabNames has to match the names in the layout.
    const std::string& name = sender->getName();
    for (int i = 0; i < kLists; ++i) {
        if (name == kTabNames[i]) {
            clickRoleTab(i);
            MapPanelKit::playSound(SoundPaths::kBtnTab);
            return;
        }
    }
    if (name == MapUi::btn_close) {
        closeRolePopBound();
        MapPanelKit::playSound(SoundPaths::kCloseBtn);
    }
}

void RolePanel::roleBtnTouchEvent(Widget* sender, TouchEventType type)
{
    if (type == TouchEventType::ENDED) {
        // The cast holds because createHeroButton is where this listener is attached.
        clickRoleBtn(static_cast<Button*>(sender));
        MapPanelKit::playSound(SoundPaths::kTouchHero);
    }
}
