/*
 * Slows the end of an inner action for rates above 1, and its start for rates between 0 and 1.
 */
#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// t^(1/rate).
class EaseOut : public ActionEase {
public:
    static EaseOut* create(ActionInterval* action, float rate);
    bool init(ActionInterval* action, float rate);
    float ease(float t) const override;
    EaseOut* clone() const override;
    EaseOut* reverse() const override;

private:
    float m_rate = 2.0f;
};

} // namespace engine
