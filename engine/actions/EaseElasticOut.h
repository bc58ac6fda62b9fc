#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Overshoots and settles like a spring: 2^(-10 t) sin((t - period/4) 2 pi / period) + 1.
class EaseElasticOut : public ActionEase {
public:
    static EaseElasticOut* create(ActionInterval* action, float period = 0.3f);
    bool init(ActionInterval* action, float period);
    float ease(float t) const override;
    EaseElasticOut* clone() const override;
    float getPeriod() const { return m_period; }

private:
    float m_period = 0.3f;
};

} // namespace engine
