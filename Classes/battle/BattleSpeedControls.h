#pragma once

#include <functional>

#include "engine/ui/Widget.h"

namespace engine::ui {
class Button;
}

// The battle's speed, skip and pause buttons. Up to the result the battle runs at the speed the
// player chose (x1, x2 or x4 fixed steps per drawn frame, remembered in the settings store), and
// once the fight has begun "skip" runs the rest of it without drawing. Both only change how many
// of the same steps a picture shows, so the battle's course and result are those of x1; the
// result presentation always runs at x1. Pause stops the steps until the player resumes (see
// PausePanel); it too is offered up to the result.
class BattleSpeedControls {
public:
    static constexpr const char* kSpeedKey = "battle_speed";
    static constexpr int kSpeeds[] = {1, 2, 4};
    // Steps a skipped fight runs per drawn frame: a whole fight of minutes in one, yet a fight
    // that somehow lasted longer still gives the window a frame now and then.
    static constexpr int kSkipStepsPerFrame = 60 * 60 * 5;

    // Where the battle is, as far as its pace goes: skip is offered only while it fights.
    enum class Phase { BeforeFight, Fight, Result };

    // Finds the three buttons under the battle's root; false when the layout lacks one. `pause`
    // is what the pause button does.
    bool init(engine::ui::Widget* root, const char* layoutFile, std::function<void()> pause);
    void enter(Phase phase);
    void applyStepsPerFrame() const;

    void speedBtnTouchEvent(engine::ui::Widget* sender, engine::ui::TouchEventType type);
    void skipBtnTouchEvent(engine::ui::Widget* sender, engine::ui::TouchEventType type);
    engine::ui::Button* pauseButton() const { return m_pBtnPause; }

    int getSpeed() const { return m_nSpeed; }
    bool isSkipping() const { return m_bSkipping; }
    // The speed the settings store remembers; x1 for anything that is not one of kSpeeds.
    static int storedSpeed();

private:
    void showSpeed();
    void hideControls();

    Phase m_phase = Phase::BeforeFight;
    int m_nSpeed = 1;
    bool m_bSkipping = false;
    engine::ui::Button* m_pBtnSpeed = nullptr;
    engine::ui::Button* m_pBtnSkip = nullptr;
    engine::ui::Button* m_pBtnPause = nullptr;
};
