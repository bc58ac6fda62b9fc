/*
 * Registers hover texts for the map's top bar and for the figures of the role panel. Each table
 * pairs a widget name with a function that makes the text, and a loop resolves the name to a
 * widget and adds the pair to the tips. Texts with numbers read the shared player state when they
 * are called, so they need no update when coins or days change.
 */
#include "Classes/map/MapTips.h"

#include <string>

#include "Classes/state/GameConst.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Widget.h"
#include "layout/LayoutNames.h"

namespace MapUi = layout::MapScene;

namespace {

const GameConst& state() { return *GameConst::shareConst(); }

// Shared by the year, month and day figures, so each of them gives the whole date, such as "Day 5
// of month 3, year 2; 30 days a month".
std::string date()
{
    return "Day " + std::to_string(state().getTimeDay()) + " of month " + std::to_string(state().getTimeMonth()) +
           ", year " + std::to_string(state().getTimeYear()) + "; 30 days a month";
}

struct Figure {
    layout::WidgetName path;
    // A function rather than a finished string, so that the number is current when the text is
    // made. The lambdas below capture nothing, so they hold no reference to addTo's locals.
    HoverTips::Text text;
};

} // namespace

namespace MapTips {

void addTo(HoverTips& tips, engine::ui::Widget* screen, const HoverTips::Available& topBarFree)
{
    using engine::ui::Helper;
    const auto bar = [](const layout::WidgetName& name) { return layout::path(MapUi::bound_top, name); };
    const Figure topBar[] = {
        {MapUi::time_year, date},
        {MapUi::time_minute, date},
        {MapUi::time_hour, date},
        {MapUi::pro_day, [] { return std::string("Today: a day passes when the bar is full"); }},
        {MapUi::btn_month, [] { return std::string("The calendar's speed, X1 or X2 (Space)"); }},
        {MapUi::num_coin, [] { return std::to_string(state().getGameCoin()) + " coins: for recruits, battles and talents"; }},
        {MapUi::num_diamond, [] { return std::to_string(state().getGameDiamond()) + " diamonds: for the best recruits and talents"; }},
        {MapUi::bound, [] { return "Level " + std::to_string(state().getTheGameLevel()) + ": every hero fights at it"; }},
        {MapUi::sign, [] { return "Experience: " + std::to_string(state().getTheGameExpPercent()) + "% of the next level"; }},
    };
    for (const Figure& figure : topBar) {
        // The top bar's tips depend on topBarFree, the caller's test that nothing covers the bar.
        tips.add(Helper::seekWidgetByPath(screen, bar(figure.path)), figure.text, topBarFree);
    }
    const Figure heroStats[] = {
        {MapUi::life_nums, [] { return std::string("Hit points: the damage the hero takes before falling"); }},
        {MapUi::attack_min_nums, [] { return std::string("Attack: the least damage of one blow"); }},
        {MapUi::attack_max_nums, [] { return std::string("Attack: the most damage of one blow"); }},
        {MapUi::sign_attack, [] { return std::string("Attack type: pierce, normal or magic"); }},
        {MapUi::sign_defense, [] { return std::string("Defense type: cloth, leather or heavy"); }},
        {MapUi::sign_quality, [] { return std::string("Quality: from Ordinary to Legends"); }},
    };
    for (const Figure& figure : heroStats) {
        // No condition is passed here, as these figures belong to the role panel, which is open
        // over the shut map when they are seen.
        tips.add(Helper::seekWidgetByPath(screen, layout::path(MapUi::bound_role, figure.path)), figure.text);
    }
}

} // namespace MapTips
