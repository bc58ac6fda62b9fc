#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

class ProgressTimer;

// Moves a progress timer's percentage to `to` (ProgressTo, from where it is when the action
// starts) or from `from` to `to` (ProgressFromTo). On a target that is not a progress timer it
// does nothing but wait.
class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);
    bool init(float duration, float fromPercentage, float toPercentage);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ProgressFromTo* clone() const override;
    ProgressFromTo* reverse() const override;

protected:
    float m_from = 0.0f;
    float m_to = 100.0f;
    ProgressTimer* m_timer = nullptr;
};

} // namespace engine
