/*
 * Wraps an inner action, passing start and stop on to it and feeding it eased progress.
 */
#include "engine/actions/ActionEase.h"

namespace engine {

bool ActionEase::init(ActionInterval* action)
{
    if (action == nullptr) {
        return false;
    }
    m_inner = action;
    m_duration = action->getDuration();
    return true;
}

void ActionEase::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void ActionEase::stop()
{
    m_inner->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t)
{
    // The ends bypass the curve, so rounding in ease() cannot keep the inner action from its exact
    // start or end state.
    if (t >= 1.0f) {
        m_inner->update(1.0f);
    } else if (t <= 0.0f) {
        m_inner->update(0.0f);
    } else {
        m_inner->update(ease(t));
    }
}

} // namespace engine
