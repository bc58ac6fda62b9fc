#pragma once

#include "Classes/data/CampaignDifficulty.h"

#include "engine/ui/Widget.h"

// The camp selection's row of difficulty levels: the chosen one drawn in colour, the others gray,
// Normal chosen until the player taps another. Nothing is stored until the campaign starts.
class DifficultyChoice {
public:
    // Finds the row's buttons under `screen` and hands their touches to `listener`; false when
    // one is missing.
    bool attach(engine::Node* screen, const engine::ui::Widget::TouchEventListener& listener);
    // Whether the touch was on one of the row's buttons (then that level is chosen).
    bool take(engine::ui::Widget* sender);
    void keep() const { CampaignDifficulty::choose(m_chosen); }
    int chosen() const { return m_chosen; }

private:
    void show();

    engine::ui::Widget* m_buttons[CampaignDifficulty::kLevels] = {};
    int m_chosen = CampaignDifficulty::kNormal;
};
