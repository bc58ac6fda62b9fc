#pragma once

#include "Classes/data/LevelInfo.h"
#include "Classes/map/LevelOffer.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class TextAtlas;
class TextBMFont;
}

// The card of a city already won: its name, text and tax, slid in from the left edge of the map
// and out of sight again.
class CityInfo {
public:
    explicit CityInfo(engine::ui::Widget* card);

    void showCity(const LEVEL_DATE& level, const LevelOffer& offer);
    void slideIn();
    void slideOut();
    // In sight and taking touches.
    bool isShown() const;
    engine::ui::Widget* closeButton() const { return m_pClose; }

private:
    engine::ui::Widget* m_pCard;
    engine::ui::Widget* m_pClose = nullptr;
    engine::ui::TextBMFont* m_pCityName = nullptr;
    engine::ui::TextBMFont* m_pText = nullptr;
    engine::ui::TextAtlas* m_pMoney = nullptr;
};
