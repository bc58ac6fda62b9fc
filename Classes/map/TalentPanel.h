#pragma once

#include "Classes/campaign/TalentPurchase.h"
#include "Classes/data/Tables.h"
#include "Classes/map/MapHost.h"
#include "Classes/state/TalentManager.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class Button;
}

// The eight talents in their chains: each shown in colour once bought and gray before, the
// selected one's picture, description and price, and buying it, which makes the next talent of
// its chain available (the purchase itself is TalentPurchase's). What a talent does is asked of
// TalentManager by the rest of the game.
class TalentPanel {
public:
    static constexpr int kTalents = TalentManager::kTalentCount;
    static constexpr int kAvailable = TalentPurchase::kAvailable;

    TalentPanel(MapHost& map, engine::ui::Widget* bound);

    void initTalentUI();
    void initCityTalent();
    void goToTalent();
    void clickTalentTab(int tab);
    void clickBtnTalentCity(int index);
    // Buys the selected talent (TalentPurchase::buy) and shows it bought.
    TalentPurchase::Outcome unlockTalent();
    void closeTalentBound();
    void callBackCloseTalentBound();

    void talentCityTouchEvent(engine::ui::Widget* sender, engine::ui::TouchEventType type);
    void talentTouchEvent(engine::ui::Widget* sender, engine::ui::TouchEventType type);

    int getSelectedTalent() const { return m_nSelectedTalent; }
    int getCoinPrice() const { return m_nCoinPrice; }
    int getDiamondPrice() const { return m_nDiamondPrice; }

private:
    void buySelected();
    void drawButton(int index, const char* frame);

    MapHost& m_map;
    engine::ui::Widget* m_pBound;
    engine::ui::Button* m_pButtons[kTalents] = {};
    engine::ui::Widget* m_pBtnUnlock = nullptr;
    TABLE_TALENT_CITY m_talents[kTalents] = {};
    int m_nSelectedTalent = 0;
    int m_nCoinPrice = 0;
    int m_nDiamondPrice = 0;
};
