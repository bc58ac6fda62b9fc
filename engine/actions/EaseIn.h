/*
 * Slows the start of an inner action for rates above 1, and its end for rates between 0 and 1.
 */
#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// t^rate.
class EaseIn : public ActionEase {
public:
    static EaseIn* create(ActionInterval* action, float rate);
    bool init(ActionInterval* action, float rate);
    float ease(float t) const override;
    EaseIn* clone() const override;
    EaseIn* reverse() const override;
    float getRate() const { return m_rate; }

private:
    float m_rate = 2.0f;
};

} // namespace engine
