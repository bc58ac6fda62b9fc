#pragma once

#include "engine/actions/Action.h"

namespace engine {

// An action with a duration, driven along a timeline.
//
// Timing is frame-exact. Time is counted in double precision from the action's start (the
// director's 1/60 s step counts as exactly 1/60), and a moment at time T of the timeline (the end
// of the action, the end of a part of a sequence, a repetition) is reached on the step whose
// elapsed time is nearest to T: `advanceTo(elapsed, tolerance)` with a tolerance of half a step.
// So an action of duration d started before frame 1 ends on frame round(d * 60), composed
// actions place their parts at the exact sums of the durations, and the end value is exact
// (`update(1)` is called on the last step).
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return m_duration; }
    void setDuration(float duration) { m_duration = duration; }

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return m_done; }
    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override { return nullptr; }

    // Moves the action to `elapsed` seconds after its start; whatever lies within `tolerance`
    // after `elapsed` counts as reached. Composed actions call this on their parts.
    virtual void advanceTo(double elapsed, double tolerance);
    // The action's state at progress t (0 at the start, 1 at the end; eased values may leave
    // [0, 1]). Leaf actions implement their effect here.
    virtual void update(float t) {}

    double getElapsed() const { return m_elapsed; }

protected:
    FiniteTimeAction() = default;

    float m_duration = 0.0f;
    double m_elapsed = 0.0;
    bool m_done = false;
};

} // namespace engine
