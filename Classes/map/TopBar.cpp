/*
 * Finds the labels and bars once by their layout paths and keeps the pointers, so that later
 * updates only write text or a percentage. The constructor also writes the difficulty name and
 * builds the experience ring, neither of which the other methods touch. refresh copies date, level
 * and purse from the shared GameConst, while speed and day progress have calls of their own.
 * Nothing here watches the player state: a change shows only after the matching call.
 */
#include "Classes/map/TopBar.h"

#include <string>

#include "Classes/data/CampaignDifficulty.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/2d/Sprite.h"
#include "engine/ui/Helper.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "layout/LayoutNames.h"

namespace MapUi = layout::MapScene;

using engine::ui::Helper;
using engine::ui::Widget;

namespace {

GameConst* state() { return GameConst::shareConst(); }

} // namespace

TopBar::TopBar(Widget* screen)
{
    // Prefixes a path with the top bar's own, because names such as num_coin occur in the
    // recruitment panel too.
    const auto bar = [](const std::string& path) { return layout::path(MapUi::bound_top) + "/" + path; };
    m_pSpeed = Helper::seekWidgetByPath<engine::ui::TextBMFont>(screen, bar(layout::path(MapUi::btn_month, MapUi::fnt_speed)));
    m_pYear = Helper::seekWidgetByPath<engine::ui::TextAtlas>(screen, bar(MapUi::time_year));
    // The layout names do not match the content: refresh writes the month into time_minute and the
    // day into time_hour.
    m_pMonth = Helper::seekWidgetByPath<engine::ui::TextAtlas>(screen, bar(MapUi::time_minute));
    m_pDay = Helper::seekWidgetByPath<engine::ui::TextAtlas>(screen, bar(MapUi::time_hour));
    m_pLevel = Helper::seekWidgetByPath<engine::ui::TextBMFont>(screen, bar(layout::path(MapUi::bound, MapUi::fnt_level)));
    m_pDifficulty = Helper::seekWidgetByPath<engine::ui::TextBMFont>(screen, bar(MapUi::fnt_difficulty));
    m_pDifficulty->setString(CampaignDifficulty::current().name);
    // Each label listed here gets the same amount in refresh, so a further purse display only
    // needs its path added. The paths must exist in the layout, as refresh uses the pointers
    // unchecked.
    for (const std::string& path : {bar(MapUi::num_coin), layout::path(MapUi::bound_employ1, MapUi::bound_title, MapUi::num_coin),
                                    layout::path(MapUi::bound_talent, MapUi::img_title, MapUi::AtlasLabel_25)}) {
        m_coinLabels.push_back(Helper::seekWidgetByPath<engine::ui::TextAtlas>(screen, path));
    }
    for (const std::string& path :
         {bar(MapUi::num_diamond), layout::path(MapUi::bound_employ1, MapUi::bound_title, MapUi::num_diamond),
          layout::path(MapUi::bound_talent, MapUi::img_title, MapUi::AtlasLabel_26)}) {
        m_diamondLabels.push_back(Helper::seekWidgetByPath<engine::ui::TextAtlas>(screen, path));
    }
    m_pDayProgress = Helper::seekWidgetByPath<engine::ui::LoadingBar>(screen, bar(MapUi::pro_day));
    Widget* ringHolder = Helper::seekWidgetByPath(screen, bar(MapUi::sign));
    // The layout's own picture is hidden, and the ring made from mapScene/sign1.png is centred in
    // the same holder.
    Helper::seekWidgetByPath(screen, bar(layout::path(MapUi::sign, MapUi::sign1)))->setVisible(false);
    // The ring spans a fifth to four fifths of the circle, turned half a turn; set once.
    if (engine::Sprite* face = engine::Sprite::createWithSpriteFrameName("mapScene/sign1.png")) {
        engine::ProgressTimer* ring = engine::ProgressTimer::create(face);
        ring->setType(engine::ProgressTimer::Type::Radial);
        // Maps 0 to 100 percent of experience onto 20 to 80 percent of the circle: 50 gives 50 * 3
        // / 5 + 20 = 50, and 100 gives 80. The inner cast drops any fraction.
        ring->setPercentage(static_cast<float>(static_cast<int>(state()->getTheGameExpPercent() * 3 / 5 + 20)));
        ring->setScale(-1.0f);
        ring->setPosition(ringHolder->getContentSize().width / 2, ringHolder->getContentSize().height / 2);
        ringHolder->addChild(ring);
    }
}

void TopBar::refresh()
{
    GameConst* player = state();
    m_pDay->setString(std::to_string(player->getTimeDay()));
    m_pMonth->setString(std::to_string(player->getTimeMonth()));
    m_pYear->setString(std::to_string(player->getTimeYear()));
    m_pLevel->setString("LV." + std::to_string(player->getTheGameLevel()));
    const std::string coins = std::to_string(player->getGameCoin());
    const std::string diamonds = std::to_string(player->getGameDiamond());
    for (engine::ui::TextAtlas* label : m_coinLabels) label->setString(coins);
    for (engine::ui::TextAtlas* label : m_diamondLabels) label->setString(diamonds);
}

void TopBar::showSpeed(SPEED_UP speed)
{
    // Any speed other than SPEED_UP_X1 reads as X2.
    m_pSpeed->setString(speed == SPEED_UP_X1 ? "X1" : "X2");
}

void TopBar::showDayProgress()
{
    m_pDayProgress->setPercent(state()->getTimeLoadingPre());
}
