/*
 * Waits for its duration: it overrides no update(), so the inherited empty one leaves the target
 * untouched.
 */
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    bool init(float duration) { return initWithDuration(duration); }
    DelayTime* clone() const override;
    DelayTime* reverse() const override;
};

} // namespace engine
