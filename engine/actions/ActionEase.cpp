#include "engine/actions/ActionEase.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979323846f;
}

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
    if (t >= 1.0f) {
        m_inner->update(1.0f);
    } else if (t <= 0.0f) {
        m_inner->update(0.0f);
    } else {
        m_inner->update(ease(t));
    }
}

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
    return r ? static_cast<ActionEase*>(EaseSineOut::create(r)) : nullptr;
}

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
    return r ? static_cast<ActionEase*>(EaseSineIn::create(r)) : nullptr;
}

EaseSineInOut* EaseSineInOut::create(ActionInterval* action)
{
    return createAutoreleased<EaseSineInOut>(action);
}

float EaseSineInOut::ease(float t) const
{
    return -0.5f * (std::cos(kPi * t) - 1.0f);
}

EaseSineInOut* EaseSineInOut::clone() const
{
    return create(m_inner->clone());
}

EaseSineInOut* EaseSineInOut::reverse() const
{
    ActionInterval* r = m_inner->reverse();
    return r ? create(r) : nullptr;
}

EaseIn* EaseIn::create(ActionInterval* action, float rate)
{
    return createAutoreleased<EaseIn>(action, rate);
}

bool EaseIn::init(ActionInterval* action, float rate)
{
    m_rate = rate;
    return ActionEase::init(action);
}

float EaseIn::ease(float t) const
{
    return std::pow(t, m_rate);
}

EaseIn* EaseIn::clone() const
{
    return create(m_inner->clone(), m_rate);
}

EaseIn* EaseIn::reverse() const
{
    ActionInterval* r = m_inner->reverse();
    return (r && m_rate != 0.0f) ? create(r, 1.0f / m_rate) : nullptr;
}

EaseOut* EaseOut::create(ActionInterval* action, float rate)
{
    return createAutoreleased<EaseOut>(action, rate);
}

bool EaseOut::init(ActionInterval* action, float rate)
{
    m_rate = rate;
    return ActionEase::init(action);
}

float EaseOut::ease(float t) const
{
    return m_rate == 0.0f ? t : std::pow(t, 1.0f / m_rate);
}

EaseOut* EaseOut::clone() const
{
    return create(m_inner->clone(), m_rate);
}

EaseOut* EaseOut::reverse() const
{
    ActionInterval* r = m_inner->reverse();
    return (r && m_rate != 0.0f) ? create(r, 1.0f / m_rate) : nullptr;
}

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period)
{
    return createAutoreleased<EaseElasticOut>(action, period);
}

bool EaseElasticOut::init(ActionInterval* action, float period)
{
    m_period = period > 0.0f ? period : 0.3f;
    return ActionEase::init(action);
}

float EaseElasticOut::ease(float t) const
{
    if (t <= 0.0f || t >= 1.0f) {
        return t;
    }
    const float s = m_period / 4.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kPi * 2.0f / m_period) + 1.0f;
}

EaseElasticOut* EaseElasticOut::clone() const
{
    return create(m_inner->clone(), m_period);
}

} // namespace engine
