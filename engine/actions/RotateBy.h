/*
 * Declares a relative rotation whose reverse is the same turn with the delta negated.
 */
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Degrees, clockwise.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float deltaAngle);
    bool init(float duration, float deltaAngle);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* clone() const override;
    RotateBy* reverse() const override;

private:
    float m_delta = 0;
    // Rotation read from the target at each start, the base for update.
    float m_start = 0;
};

} // namespace engine
