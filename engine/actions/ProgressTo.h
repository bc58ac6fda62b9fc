#pragma once

#include "engine/actions/ProgressFromTo.h"

namespace engine {

// From the timer's percentage when the action starts to `to` (see ProgressFromTo).
class ProgressTo : public ProgressFromTo {
public:
    static ProgressTo* create(float duration, float toPercentage);
    bool init(float duration, float toPercentage);
    void startWithTarget(Node* target) override;
    ProgressTo* clone() const override;
    ProgressTo* reverse() const override { return nullptr; }
};

} // namespace engine
