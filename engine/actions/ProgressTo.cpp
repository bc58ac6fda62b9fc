/*
 * Moves a progress timer from its current percentage to a given one, using ProgressFromTo for the
 * updates.
 */
#include "engine/actions/ProgressTo.h"

#include "engine/2d/ProgressTimer.h"

namespace engine {

ProgressTo* ProgressTo::create(float duration, float toPercentage)
{
    return createAutoreleased<ProgressTo>(duration, toPercentage);
}

bool ProgressTo::init(float duration, float toPercentage)
{
    // The 0 is replaced at the start if the target is a progress timer.
    return ProgressFromTo::init(duration, 0.0f, toPercentage);
}

void ProgressTo::startWithTarget(Node* target)
{
    // Must run first, as it sets m_timer.
    ProgressFromTo::startWithTarget(target);
    if (m_timer) m_from = m_timer->getPercentage();
}

ProgressTo* ProgressTo::clone() const
{
    return create(m_duration, m_to);
}

} // namespace engine
