/*
 * Fills the tab lists of the roster panel from the board, passes the chosen hero to the detail
 * view, and slides the panel in and out. Board changes come in through recount, which works out
 * the shown rows and gives them to each list's recycler; the recycler calls back to make, bind and
 * name buttons. A row number is an index into the board's list for that tab, and lists, tabs,
 * names and pictures share one index from 0 to 3. Lists or tabs not found in the layout stay null
 * and are passed over.
 */
#include "Classes/formation/RosterPanel.h"

#include <memory>
#include <vector>

#include "Classes/formation/BoardPieces.h"
#include "Classes/formation/HeroDetail.h"
#include "Classes/formation/RosterListLayout.h"
#include "Classes/heroes/HeroFrame.h"
#include "Classes/heroes/HeroInfo.h"
#include "Classes/heroes/HeroListButton.h"
#include "engine/actions/MoveBy.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextAtlas.h"

using engine::ui::Button;
using engine::ui::Helper;
using engine::ui::RecyclingList;
using engine::ui::TextureResType;

namespace {

// The order must follow the enum values, since chosenList() takes the tab's value less one as its
// index into m_lists.
constexpr POP_SELECT_STATUS kTabs[4] = {POP_SELECT_ALL, POP_SELECT_NORMAL, POP_SELECT_PIERCE, POP_SELECT_MAGIC};
constexpr const char* kListNames[4] = {"scroll_all", "scroll_normal", "scroll_pierce", "scroll_magic"};
constexpr const char* kTabNames[4] = {"pop_select_all", "pop_select_normal", "pop_select_pierce", "pop_select_magic"};
constexpr const char* kTabPictures[4] = {"all", "normal", "pierce", "magic"};
constexpr const char* kCountPlate = "preScene/bound_nums.png";
const engine::Vec2 kCountOffset(-20, 30);
constexpr float kDesignWidth = 960.0f;
// How much of the closed panel stays on screen, its pop button's edge.
constexpr float kVisibleWhenClosed = 40.0f;
constexpr float kSlideSeconds = 0.5f;

} // namespace

RosterPanel::RosterPanel(engine::ui::Widget* package, Button* pop, const FormationBoard& board, HeroDetail& detail,
                         const Touch& onTab, const Touch& onHero)
    : m_board(board), m_detail(detail), m_onHero(onHero), m_pPackage(package), m_pPop(pop)
{
    m_pPop->loadTextureNormal("preScene/btn_pop0.png", TextureResType::PLIST);
    m_pPop->setPressedActionEnabled(false);
    m_pPop->addTouchEventListener(onTab);
    for (int i = 0; i < 4; ++i) {
        m_lists[i] = Helper::seekWidgetByName<engine::ui::ScrollView>(m_pPackage, kListNames[i]);
        m_tabs[i] = Helper::seekWidgetByName<Button>(m_pPackage, kTabNames[i]);
        if (m_tabs[i]) {
            m_tabs[i]->addTouchEventListener(onTab);
        }
        if (m_lists[i]) {
            // The callbacks capture this, so the panel must stay alive and at the same address for
            // as long as a list can call them.
            m_lists[i]->setRowRecycler(std::make_unique<RecyclingList>(
                *m_lists[i], RosterListLayout::kRowPitch, [this] { return makeHeroButton(); },
                [this, i](engine::ui::Widget& button, int k) { bindHeroButton(i, static_cast<Button&>(button), k); },
                [this, i](int k) { return buttonName(heroAt(i, k)); }));
        }
    }
}

void RosterPanel::rebuild()
{
    // The old choice goes first, because binding a button asks the detail whether its hero is the
    // chosen one.
    m_detail.forgetListHero();
    choose(POP_SELECT_ALL);
    recount();
    for (int i = 0; i < 4; ++i) {
        if (RecyclingList* rows = rowsOf(i)) {
            rows->rebindAll();  // the roster may have changed under buttons that stayed in sight
        }
    }
    if (!m_board.list(kTabs[0]).empty()) {
        chooseRow(0, 0);
    }
}

std::string RosterPanel::buttonName(int packageId)
{
    return "hero_" + std::to_string(packageId);
}

int RosterPanel::heroAt(int list, int k) const
{
    return m_board.list(kTabs[list])[static_cast<std::size_t>(k)];
}

RecyclingList* RosterPanel::rowsOf(int list) const
{
    return m_lists[list] ? m_lists[list]->getRowRecycler() : nullptr;
}

Button* RosterPanel::makeHeroButton() const
{
    Button* button = Button::create(HeroFrame::pictureOf(1, false), "", "", TextureResType::PLIST);
    // A button keeps this one HeroInfo while it is recycled: bindHeroButton refills it, and
    // selectHero reads the package id from it, so both rely on the user object being a HeroInfo.
    button->setUserObject(HeroInfo::create());
    BoardPieces::addPicture(button, HeroFrame::kEmpty, engine::Vec2(), BoardPieces::kPortraitTag);
    BoardPieces::addValuePlate(button);
    BoardPieces::addPicture(button, kCountPlate, kCountOffset, -1);
    BoardPieces::addValue(button, "0");
    engine::ui::TextAtlas* count = BoardPieces::digits("0", 0.4f);
    count->setName(HeroListButton::kCountName);
    count->setPosition(BoardPieces::centreOf(button) + kCountOffset);
    button->addChild(count, 1);
    button->setTouchEnabled(true);
    button->addTouchEventListener(m_onHero);
    return button;
}

void RosterPanel::bindHeroButton(int list, Button& button, int k)
{
    const int packageId = heroAt(list, k);
    auto* hero = static_cast<HeroInfo*>(button.getUserObject());
    // The record is refilled before show reads it, since a recycled button still holds the values
    // of its last hero.
    hero->initVariable(packageId);
    HeroListButton::show(button, *hero, m_detail.bindListButton(list, packageId, button), m_board.count(packageId));
}

void RosterPanel::recount()
{
    for (int i : {0, 2, 1, 3}) {
        engine::ui::ScrollView* list = m_lists[i];
        if (!list) {
            continue;
        }
        const std::vector<int>& heroes = m_board.list(kTabs[i]);
        std::vector<int> counts;
        counts.reserve(heroes.size());
        for (int packageId : heroes) {
            counts.push_back(m_board.count(packageId));
        }
        const RosterListLayout layout(counts);
        list->setSize(engine::Size(list->getContentSize().width, RosterListLayout::kViewHeight));
        list->setInnerContainerSize(engine::Size(list->getContentSize().width, layout.contentHeight()));
        std::vector<RecyclingList::Row> rows;
        for (std::size_t k = 0; k < heroes.size(); ++k) {
            const RosterListLayout::Place& place = layout.places()[k];
            if (place.shown) {
                // The row keeps its index in the board's list even when hidden heroes come before
                // it. With counts 2, 0, 1 the rows are 0 and 2, at x 40 and 140, and heroAt still
                // finds the third hero for row 2.
                rows.push_back({static_cast<int>(k), engine::Vec2(place.x, place.y)});
            }
        }
        list->getRowRecycler()->setRows(std::move(rows));
    }
}

void RosterPanel::selectHero(Button* button)
{
    for (int i = 0; i < 4; ++i) {
        // rowOf tells which list holds the button, -1 meaning not this one; a button that no list
        // holds goes to show() below, without a list index.
        if (RecyclingList* rows = rowsOf(i); rows && rows->rowOf(button) != -1) {
            m_detail.showListHero(i, static_cast<HeroInfo*>(button->getUserObject())->getPackageID(), button);
            return;
        }
    }
    m_detail.show(button);
}

void RosterPanel::chooseRow(int list, int k)
{
    RecyclingList* rows = rowsOf(list);
    m_detail.showListHero(list, heroAt(list, k), rows ? static_cast<Button*>(rows->widgetOf(k)) : nullptr);
}

void RosterPanel::choose(POP_SELECT_STATUS tab)
{
    m_chosen = tab;
    for (int i = 0; i < 4; ++i) {
        const bool chosen = kTabs[i] == tab;
        if (m_tabs[i]) {
            m_tabs[i]->loadTextureNormal(std::string("preScene/") + kTabPictures[i] + (chosen ? "1.png" : "2.png"),
                                         TextureResType::PLIST);
        }
        if (m_lists[i]) {
            m_lists[i]->setEnabled(chosen);
        }
    }
}

int RosterPanel::tabOf(const engine::ui::Widget* widget) const
{
    for (int i = 0; i < 4; ++i) {
        if (widget == m_tabs[i]) {
            return kTabs[i];
        }
    }
    return 0;
}

void RosterPanel::toggle()
{
    if (m_closed) {
        slideIn();
    } else {
        slideOut();
    }
    // The state flips as the slide starts, not when it ends, so a second call during the half
    // second already runs the opposite slide.
    m_closed = !m_closed;
}

void RosterPanel::slideIn()
{
    const int width = static_cast<int>(m_pPackage->getContentSize().width);
    engine::trace("the width = %d", width);
    // Without the stop, a slide still running would add its movement to the new one.
    m_pPackage->stopAllActions();
    // MoveBy is relative, so the start is set outright; otherwise a slide cut short would shift
    // the later ones. With a width of 300 the panel goes from x 1110 to 810, which puts the right
    // edge of a centre-anchored panel at 960.
    m_pPackage->setPositionX(static_cast<float>(width / 2) + kDesignWidth);
    m_pPop->loadTextureNormal("preScene/btn_pop1.png", TextureResType::PLIST);
    m_pPackage->runAction(engine::MoveBy::create(kSlideSeconds, engine::Vec2(static_cast<float>(-width), 0)));
}

void RosterPanel::slideOut()
{
    const int width = static_cast<int>(m_pPackage->getContentSize().width);
    m_pPackage->stopAllActions();
    m_pPackage->setPositionX(kDesignWidth - static_cast<float>(width / 2));
    m_pPop->loadTextureNormal("preScene/btn_pop0.png", TextureResType::PLIST);
    // With a width of 300 the move is 260, from x 810 to 1070, so the left edge of a
    // centre-anchored panel rests at 920, 40 points inside the design width.
    m_pPackage->runAction(
        engine::MoveBy::create(kSlideSeconds, engine::Vec2(static_cast<float>(width) - kVisibleWhenClosed, 0)));
}
