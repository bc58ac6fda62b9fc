/*
 * Starts an inner action slowly along a quarter cosine wave: t = 0.5 becomes about 0.29.
 */
#include "engine/actions/EaseSineIn.h"

#include <cmath>

#include "engine/actions/EaseSineOut.h"

namespace engine {

EaseSineIn* EaseSineIn::create(ActionInterval* action)
{
    return createAutoreleased<EaseSineIn>(action);
}

float EaseSineIn::ease(float t) const
{
    return 1.0f - std::cos(t * kPi * 0.5f);
}

EaseSineIn* EaseSineIn::clone() const
{
    return create(m_inner->clone());
}

ActionEase* EaseSineIn::reverse() const
{
    ActionInterval* r = m_inner->reverse();
    // The opposite curve goes around the reversed inner action; without one the result is null.
    return r ? static_cast<ActionEase*>(EaseSineOut::create(r)) : nullptr;
}

} // namespace engine
