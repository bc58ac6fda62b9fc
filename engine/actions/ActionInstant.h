#pragma once

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

// An action that happens at once, on its first step: `update(1)` does it.
class ActionInstant : public FiniteTimeAction {
public:
    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override { return nullptr; }
    void advanceTo(double elapsed, double tolerance) override;

protected:
    ActionInstant() = default;
};

} // namespace engine
