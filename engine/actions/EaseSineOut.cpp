/*
 * Ends an inner action slowly along a quarter sine wave: t = 0.5 becomes about 0.71.
 */
#include "engine/actions/EaseSineOut.h"

#include <cmath>

#include "engine/actions/EaseSineIn.h"

namespace engine {

EaseSineOut* EaseSineOut::create(ActionInterval* action)
{
    return createAutoreleased<EaseSineOut>(action);
}

float EaseSineOut::ease(float t) const
{
    return std::sin(t * kPi * 0.5f);
}

EaseSineOut* EaseSineOut::clone() const
{
    return create(m_inner->clone());
}

ActionEase* EaseSineOut::reverse() const
{
    ActionInterval* r = m_inner->reverse();
    // The opposite curve goes around the reversed inner action; without one the result is null.
    return r ? static_cast<ActionEase*>(EaseSineIn::create(r)) : nullptr;
}

} // namespace engine
