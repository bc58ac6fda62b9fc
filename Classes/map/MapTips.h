#pragma once

#include "Classes/shell/HoverTips.h"

namespace engine::ui {
class Widget;
}

// What the map's figures mean, told in a tip when the pointer rests on them: the top bar's date,
// day, coins, diamonds, level and experience (while no panel lies over the bar), and the selected
// hero's stats in the roles panel.
namespace MapTips {

void addTo(HoverTips& tips, engine::ui::Widget* screen, const HoverTips::Available& topBarFree);

} // namespace MapTips
