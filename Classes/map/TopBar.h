#pragma once

#include <vector>

#include "Classes/state/GameConst.h"

namespace engine::ui {
class LoadingBar;
class TextAtlas;
class TextBMFont;
class Widget;
}

// The map's top bar as the player reads it: the date, the day's progress, the speed, the level
// with its experience ring, the campaign's difficulty, and the purse, which the recruitment and talent panels show too.
class TopBar {
public:
    // `screen` is the map's root widget: the panels' purse labels lie outside the bar.
    explicit TopBar(engine::ui::Widget* screen);

    // Date, level and purse as the player state has them.
    void refresh();
    void showSpeed(SPEED_UP speed);
    void showDayProgress();

private:
    engine::ui::TextBMFont* m_pSpeed = nullptr;
    engine::ui::TextAtlas* m_pYear = nullptr;
    engine::ui::TextAtlas* m_pMonth = nullptr;
    engine::ui::TextAtlas* m_pDay = nullptr;
    engine::ui::TextBMFont* m_pLevel = nullptr;
    engine::ui::TextBMFont* m_pDifficulty = nullptr;
    engine::ui::LoadingBar* m_pDayProgress = nullptr;
    std::vector<engine::ui::TextAtlas*> m_coinLabels;  // the bar's, then the panels'
    std::vector<engine::ui::TextAtlas*> m_diamondLabels;
};
