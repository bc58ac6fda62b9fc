#pragma once

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

// An action that lasts (its duration may still be 0: it then ends on its first step).
class ActionInterval : public FiniteTimeAction {
public:
    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override { return nullptr; }

protected:
    ActionInterval() = default;
    bool initWithDuration(float duration);
};

} // namespace engine
