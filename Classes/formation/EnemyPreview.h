#pragma once

#include <vector>

#include "Classes/formation/FormationSlots.h"

class FormationBoard;
class HeroInfo;
namespace engine::ui {
class Button;
class TextAtlas;
class Widget;
}

// The enemy's side of the board: the army the player is about to meet, slot by slot beside the
// player's (the same locks), with the battle value of each of its lanes. A city's army comes from
// its level, a task's from the task's enemy table.
class EnemyPreview {
public:
    static constexpr int kFirstEnemyTag = 47;

    // The enemy's slots and lane sums of the board's layout, empty until shown.
    EnemyPreview(engine::ui::Widget* root, const FormationBoard& board);

    void showLevel(int levelId);
    void showTask();

private:
    void draw(engine::ui::Button* slot, const HeroInfo* enemy);
    void sumLanes();

    std::vector<engine::ui::Button*> m_slots;
    engine::ui::TextAtlas* m_laneLabels[formation::kLanes] = {};
};
