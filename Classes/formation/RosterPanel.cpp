#include "Classes/formation/RosterPanel.h"

#include <string>

#include "Classes/formation/BoardPieces.h"
#include "Classes/formation/RosterListLayout.h"
#include "Classes/heroes/HeroFrame.h"
#include "Classes/shell/QualityMark.h"
#include "Classes/state/GameConst.h"
#include "engine/actions/MoveBy.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextAtlas.h"

using engine::ui::Button;
using engine::ui::Helper;
using engine::ui::TextureResType;

namespace {

constexpr POP_SELECT_STATUS kTabs[4] = {POP_SELECT_ALL, POP_SELECT_NORMAL, POP_SELECT_PIERCE, POP_SELECT_MAGIC};
constexpr const char* kListNames[4] = {"scroll_all", "scroll_normal", "scroll_pierce", "scroll_magic"};
constexpr const char* kTabNames[4] = {"pop_select_all", "pop_select_normal", "pop_select_pierce", "pop_select_magic"};
constexpr const char* kTabPictures[4] = {"all", "normal", "pierce", "magic"};
constexpr const char* kCountPlate = "preScene/bound_nums.png";
constexpr const char* kCountName = "nums_pop";
const engine::Vec2 kCountOffset(-20, 30);
constexpr float kDesignWidth = 960.0f;
// How much of the closed panel stays on screen, its pop button's edge.
constexpr float kVisibleWhenClosed = 40.0f;
constexpr float kSlideSeconds = 0.5f;

} // namespace

RosterPanel::RosterPanel(engine::ui::Widget* package, Button* pop, const FormationBoard& board, const Touch& onTab)
    : m_board(board), m_pPackage(package), m_pPop(pop)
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
    }
}

Button* RosterPanel::rebuild(const Touch& onHero)
{
    for (int i = 0; i < 4; ++i) {
        if (!m_lists[i]) {
            continue;
        }
        m_lists[i]->removeAllChildrenWithCleanup(true);
        m_buttons[i].clear();
        for (int packageId : m_board.list(kTabs[i])) {
            Button* button = makeHeroButton(packageId, onHero);
            m_lists[i]->addChild(button);
            m_buttons[i].push_back(button);
        }
    }
    choose(POP_SELECT_ALL);
    recount();
    return m_buttons[0].empty() ? nullptr : m_buttons[0].front();
}

Button* RosterPanel::makeHeroButton(int packageId, const Touch& onHero) const
{
    HeroInfo* hero = HeroInfo::create();
    hero->initVariable(packageId);
    Button* button = Button::create(HeroFrame::pictureOf(hero->getQuality(), false), "", "", TextureResType::PLIST);
    button->setName("hero_" + std::to_string(packageId));
    QualityMark::show(button, hero->getQuality());
    button->setUserObject(hero);
    BoardPieces::addPicture(button, GameConst::shareConst()->getStringByHeroId(hero->getHeroID(), hero->getQuality()),
                            engine::Vec2(), BoardPieces::kPortraitTag);
    BoardPieces::addValuePlate(button);
    BoardPieces::addPicture(button, kCountPlate, kCountOffset, -1);
    BoardPieces::addValue(button, std::to_string(hero->getBattleValue()));
    engine::ui::TextAtlas* count = BoardPieces::digits("0", 0.4f);
    count->setName(kCountName);
    count->setPosition(BoardPieces::centreOf(button) + kCountOffset);
    button->addChild(count, 1);
    button->setTouchEnabled(true);
    button->addTouchEventListener(onHero);
    return button;
}

void RosterPanel::recount()
{
    for (int i : {0, 2, 1, 3}) {
        engine::ui::ScrollView* list = m_lists[i];
        if (!list) {
            continue;
        }
        std::vector<int> counts;
        for (Button* button : m_buttons[i]) {
            counts.push_back(m_board.count(static_cast<HeroInfo*>(button->getUserObject())->getPackageID()));
        }
        const RosterListLayout layout(counts);
        list->setSize(engine::Size(list->getContentSize().width, RosterListLayout::kViewHeight));
        list->setInnerContainerSize(engine::Size(list->getContentSize().width, layout.contentHeight()));
        for (std::size_t b = 0; b < m_buttons[i].size(); ++b) {
            Button* button = m_buttons[i][b];
            const RosterListLayout::Place& place = layout.places()[b];
            if (auto* count = static_cast<engine::ui::TextAtlas*>(Helper::findWidgetByName(button, kCountName))) {
                count->setString(std::to_string(counts[b]));
            }
            button->setEnabled(place.shown);
            if (place.placed) {
                button->setPosition(engine::Vec2(place.x, place.y));
            }
        }
    }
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
    m_closed = !m_closed;
}

void RosterPanel::slideIn()
{
    const int width = static_cast<int>(m_pPackage->getContentSize().width);
    engine::log("the width = %d", width);
    m_pPackage->stopAllActions();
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
    m_pPackage->runAction(
        engine::MoveBy::create(kSlideSeconds, engine::Vec2(static_cast<float>(width) - kVisibleWhenClosed, 0)));
}
