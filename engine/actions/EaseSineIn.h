/*
 * Sine ease with a slow start; its reverse is another class, hence the ActionEase return type.
 */
#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

class EaseSineIn : public ActionEase {
public:
    static EaseSineIn* create(ActionInterval* action);
    float ease(float t) const override;
    EaseSineIn* clone() const override;
    ActionEase* reverse() const override;
};

} // namespace engine
