#pragma once

#include <functional>

#include "Classes/data/LevelInfo.h"
#include "Classes/map/LevelOffer.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class ImageView;
class TextAtlas;
class TextBMFont;
}

// The city pop-up of the map: the city's picture, name, description, days, cost, reward and
// stars, and the battle and close buttons, which it hands to the map.
class LevelPopup {
public:
    using Listener = std::function<void(engine::ui::Widget*, engine::ui::TouchEventType)>;

    LevelPopup(engine::ui::Widget* bound, const Listener& buttons);

    void showCity(int levelId, const LEVEL_DATE& level, const LevelOffer& offer);
    void setDifficulty(int stars);
    // Scales in from 0.8, the battle button of the city's kind offered.
    void open();
    // Scales out to 0.1, then takes no more touches.
    void close();
    // No more touches: at once for a battle the purse cannot pay, or at the end of close().
    void hide();

private:
    engine::ui::Widget* m_pBound;
    engine::ui::ImageView* m_pImgCity = nullptr;
    engine::ui::TextBMFont* m_pFntCityName = nullptr;
    engine::ui::TextBMFont* m_pCityDescription = nullptr;
    engine::ui::TextAtlas* m_pExpendTime = nullptr;
    engine::ui::TextAtlas* m_pExpendCoin = nullptr;
    engine::ui::TextAtlas* m_pAwardCoin = nullptr;
    engine::ui::TextAtlas* m_pAwardDiamond = nullptr;
    engine::ui::ImageView* m_pStars[LevelOffer::kMaxStars] = {};
    engine::ui::Widget* m_pPanelType0 = nullptr;
    engine::ui::Widget* m_pPanelType1 = nullptr;
};
