/*
 * Sine ease slow at both ends; the curve is symmetric, and its reverse keeps the class.
 */
#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

class EaseSineInOut : public ActionEase {
public:
    static EaseSineInOut* create(ActionInterval* action);
    float ease(float t) const override;
    EaseSineInOut* clone() const override;
    EaseSineInOut* reverse() const override;
};

} // namespace engine
