#include "engine/actions/ActionInterval.h"

#include <algorithm>
#include <cmath>

#include "engine/2d/Scheduler.h"

namespace engine {

namespace {

std::vector<FiniteTimeAction*> withoutNulls(const std::vector<FiniteTimeAction*>& actions)
{
    std::vector<FiniteTimeAction*> out;
    for (FiniteTimeAction* a : actions) {
        if (a) out.push_back(a);
    }
    return out;
}

template <typename T>
std::vector<FiniteTimeAction*> clonesOf(const std::vector<RefPtr<FiniteTimeAction>>& actions)
{
    std::vector<FiniteTimeAction*> out;
    for (const auto& a : actions) out.push_back(a->clone());
    return out;
}

} // namespace

// --- Sequence --------------------------------------------------------------------------------

Sequence* Sequence::createWithVector(const std::vector<FiniteTimeAction*>& actions)
{
    return createAutoreleased<Sequence>(actions);
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second)
{
    return createWithVector({first, second});
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions)
{
    const auto parts = withoutNulls(actions);
    if (parts.empty()) {
        return false;
    }
    double start = 0.0;
    for (FiniteTimeAction* a : parts) {
        m_actions.emplace_back(a);
        m_starts.push_back(start);
        start += static_cast<double>(a->getDuration());
    }
    m_duration = static_cast<float>(start);
    return true;
}

void Sequence::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_current = 0;
    m_currentStarted = false;
}

void Sequence::stop()
{
    if (m_currentStarted && m_current < m_actions.size()) {
        m_actions[m_current]->stop();
        m_currentStarted = false;
    }
    ActionInterval::stop();
}

void Sequence::advanceTo(double elapsed, double tolerance)
{
    if (m_done) {
        return;
    }
    m_elapsed = elapsed;
    while (m_current < m_actions.size()) {
        // Kept alive through the part's callbacks.
        RefPtr<FiniteTimeAction> part = m_actions[m_current];
        if (!m_currentStarted) {
            part->startWithTarget(m_target);
            m_currentStarted = true;
        }
        part->advanceTo(elapsed - m_starts[m_current], tolerance);
        if (!part->isDone()) {
            return;
        }
        part->stop();
        ++m_current;
        m_currentStarted = false;
    }
    m_done = true;
}

void Sequence::update(float t)
{
    // Driven by progress (inside an ease): forward only.
    advanceTo(static_cast<double>(t) * m_duration, t >= 1.0f ? 1e-9 : 0.0);
}

Sequence* Sequence::clone() const
{
    return createWithVector(clonesOf<FiniteTimeAction>(m_actions));
}

Sequence* Sequence::reverse() const
{
    std::vector<FiniteTimeAction*> parts;
    for (auto it = m_actions.rbegin(); it != m_actions.rend(); ++it) {
        FiniteTimeAction* r = (*it)->reverse();
        if (r == nullptr) return nullptr;
        parts.push_back(r);
    }
    return createWithVector(parts);
}

// --- Spawn -----------------------------------------------------------------------------------

Spawn* Spawn::createWithVector(const std::vector<FiniteTimeAction*>& actions)
{
    return createAutoreleased<Spawn>(actions);
}

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second)
{
    return createWithVector({first, second});
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions)
{
    const auto parts = withoutNulls(actions);
    if (parts.empty()) {
        return false;
    }
    float duration = 0.0f;
    for (FiniteTimeAction* a : parts) {
        m_actions.emplace_back(a);
        duration = std::max(duration, a->getDuration());
    }
    m_duration = duration;
    return true;
}

void Spawn::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    for (auto& a : m_actions) a->startWithTarget(target);
}

void Spawn::stop()
{
    for (auto& a : m_actions) {
        if (!a->isDone()) a->stop();
    }
    ActionInterval::stop();
}

void Spawn::advanceTo(double elapsed, double tolerance)
{
    if (m_done) {
        return;
    }
    m_elapsed = elapsed;
    bool allDone = true;
    auto parts = m_actions;
    for (auto& a : parts) {
        if (a->isDone()) continue;
        a->advanceTo(elapsed, tolerance);
        if (a->isDone()) {
            a->stop();
        } else {
            allDone = false;
        }
    }
    m_done = allDone;
}

void Spawn::update(float t)
{
    advanceTo(static_cast<double>(t) * m_duration, t >= 1.0f ? 1e-9 : 0.0);
}

Spawn* Spawn::clone() const
{
    return createWithVector(clonesOf<FiniteTimeAction>(m_actions));
}

Spawn* Spawn::reverse() const
{
    std::vector<FiniteTimeAction*> parts;
    for (const auto& a : m_actions) {
        FiniteTimeAction* r = a->reverse();
        if (r == nullptr) return nullptr;
        parts.push_back(r);
    }
    return createWithVector(parts);
}

// --- Repeat ----------------------------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times)
{
    return createAutoreleased<Repeat>(action, times);
}

bool Repeat::init(FiniteTimeAction* action, unsigned times)
{
    if (action == nullptr) {
        return false;
    }
    m_inner = action;
    m_times = times;
    m_duration = action->getDuration() * static_cast<float>(times);
    return true;
}

void Repeat::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_count = 0;
    if (m_times > 0) m_inner->startWithTarget(target);
}

void Repeat::stop()
{
    if (m_count < m_times && !m_inner->isDone()) m_inner->stop();
    ActionInterval::stop();
}

void Repeat::advanceTo(double elapsed, double tolerance)
{
    if (m_done) {
        return;
    }
    m_elapsed = elapsed;
    const double d = m_inner->getDuration();
    RefPtr<FiniteTimeAction> inner = m_inner;
    while (m_count < m_times) {
        inner->advanceTo(elapsed - d * m_count, tolerance);
        if (!inner->isDone()) {
            return;
        }
        inner->stop();
        ++m_count;
        if (m_count < m_times) inner->startWithTarget(m_target);
    }
    m_done = true;
}

void Repeat::update(float t)
{
    advanceTo(static_cast<double>(t) * m_duration, t >= 1.0f ? 1e-9 : 0.0);
}

Repeat* Repeat::clone() const
{
    return create(m_inner->clone(), m_times);
}

Repeat* Repeat::reverse() const
{
    FiniteTimeAction* r = m_inner->reverse();
    return r ? create(r, m_times) : nullptr;
}

// --- RepeatForever ---------------------------------------------------------------------------

RepeatForever* RepeatForever::create(ActionInterval* action)
{
    return createAutoreleased<RepeatForever>(action);
}

bool RepeatForever::init(ActionInterval* action)
{
    if (action == nullptr) {
        return false;
    }
    m_inner = action;
    return true;
}

void RepeatForever::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    m_elapsed = 0.0;
    m_cycleStart = 0.0;
    m_inner->startWithTarget(target);
}

void RepeatForever::stop()
{
    m_inner->stop();
    Action::stop();
}

void RepeatForever::step(float dt)
{
    const double s = exactStep(dt);
    const double tolerance = s * 0.5;
    const double d = m_inner->getDuration();
    m_elapsed += s;
    RefPtr<ActionInterval> inner = m_inner;
    for (int guard = 0; guard < 64; ++guard) {
        inner->advanceTo(m_elapsed - m_cycleStart, tolerance);
        if (!inner->isDone() || m_target == nullptr) {
            break;
        }
        inner->stop();
        m_cycleStart += d;
        inner->startWithTarget(m_target);
        if (d < s) {
            // Cycles shorter than a step run once per step.
            m_cycleStart = m_elapsed;
            break;
        }
    }
}

RepeatForever* RepeatForever::clone() const
{
    return create(m_inner->clone());
}

RepeatForever* RepeatForever::reverse() const
{
    ActionInterval* r = m_inner->reverse();
    return r ? create(r) : nullptr;
}

// --- DelayTime -------------------------------------------------------------------------------

DelayTime* DelayTime::create(float duration)
{
    return createAutoreleased<DelayTime>(duration);
}

DelayTime* DelayTime::clone() const
{
    return create(m_duration);
}

DelayTime* DelayTime::reverse() const
{
    return create(m_duration);
}

// --- MoveBy / MoveTo -------------------------------------------------------------------------

MoveBy* MoveBy::create(float duration, const Vec2& delta)
{
    return createAutoreleased<MoveBy>(duration, delta);
}

bool MoveBy::init(float duration, const Vec2& delta)
{
    initWithDuration(duration);
    m_delta = delta;
    return true;
}

void MoveBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_start = m_previous = target->getPosition();
    m_end = m_start + m_delta;
}

void MoveBy::update(float t)
{
    if (m_target == nullptr) {
        return;
    }
    const Vec2 current = m_target->getPosition();
    if (!(current == m_previous)) {
        // Somebody else moved the node: keep their change and add ours.
        const Vec2 diff = current - m_previous;
        m_start += diff;
        m_end += diff;
    }
    const Vec2 position = t == 1.0f ? m_end : m_start + m_delta * t;
    m_target->setPosition(position);
    m_previous = m_target->getPosition();
}

MoveBy* MoveBy::clone() const
{
    return create(m_duration, m_delta);
}

MoveBy* MoveBy::reverse() const
{
    return create(m_duration, Vec2(-m_delta.x, -m_delta.y));
}

MoveTo* MoveTo::create(float duration, const Vec2& position)
{
    return createAutoreleased<MoveTo>(duration, position);
}

bool MoveTo::init(float duration, const Vec2& position)
{
    initWithDuration(duration);
    m_destination = position;
    return true;
}

void MoveTo::startWithTarget(Node* target)
{
    MoveBy::startWithTarget(target);
    m_delta = m_destination - m_start;
    m_end = m_destination;
}

MoveTo* MoveTo::clone() const
{
    return create(m_duration, m_destination);
}

// --- ScaleTo / ScaleBy -----------------------------------------------------------------------

ScaleTo* ScaleTo::create(float duration, float scale)
{
    return createAutoreleased<ScaleTo>(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY)
{
    return createAutoreleased<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY)
{
    initWithDuration(duration);
    m_endX = scaleX;
    m_endY = scaleY;
    return true;
}

void ScaleTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
    m_deltaX = m_endX - m_startX;
    m_deltaY = m_endY - m_startY;
}

void ScaleTo::update(float t)
{
    if (m_target == nullptr) {
        return;
    }
    if (t == 1.0f) {
        m_target->setScaleX(m_endX);
        m_target->setScaleY(m_endY);
        return;
    }
    m_target->setScaleX(m_startX + m_deltaX * t);
    m_target->setScaleY(m_startY + m_deltaY * t);
}

ScaleTo* ScaleTo::clone() const
{
    return create(m_duration, m_endX, m_endY);
}

ScaleBy* ScaleBy::create(float duration, float scale)
{
    return create(duration, scale, scale);
}

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY)
{
    auto* action = new ScaleBy();
    action->initBy(duration, scaleX, scaleY);
    action->autorelease();
    return action;
}

bool ScaleBy::initBy(float duration, float scaleX, float scaleY)
{
    initWithDuration(duration);
    m_byX = scaleX;
    m_byY = scaleY;
    return true;
}

void ScaleBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
    m_endX = m_startX * m_byX;
    m_endY = m_startY * m_byY;
    m_deltaX = m_endX - m_startX;
    m_deltaY = m_endY - m_startY;
}

ScaleBy* ScaleBy::clone() const
{
    return create(m_duration, m_byX, m_byY);
}

ScaleBy* ScaleBy::reverse() const
{
    if (m_byX == 0.0f || m_byY == 0.0f) return nullptr;
    return create(m_duration, 1.0f / m_byX, 1.0f / m_byY);
}

// --- RotateBy --------------------------------------------------------------------------------

RotateBy* RotateBy::create(float duration, float deltaAngle)
{
    return createAutoreleased<RotateBy>(duration, deltaAngle);
}

bool RotateBy::init(float duration, float deltaAngle)
{
    initWithDuration(duration);
    m_delta = deltaAngle;
    return true;
}

void RotateBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_start = target->getRotation();
}

void RotateBy::update(float t)
{
    if (m_target) m_target->setRotation(t == 1.0f ? m_start + m_delta : m_start + m_delta * t);
}

RotateBy* RotateBy::clone() const
{
    return create(m_duration, m_delta);
}

RotateBy* RotateBy::reverse() const
{
    return create(m_duration, -m_delta);
}

// --- Fades -----------------------------------------------------------------------------------

FadeTo* FadeTo::create(float duration, std::uint8_t opacity)
{
    return createAutoreleased<FadeTo>(duration, opacity);
}

bool FadeTo::init(float duration, std::uint8_t opacity)
{
    initWithDuration(duration);
    m_to = opacity;
    return true;
}

void FadeTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_from = target->getOpacity();
}

void FadeTo::update(float t)
{
    if (m_target == nullptr) {
        return;
    }
    if (t == 1.0f) {
        m_target->setOpacity(m_to);
        return;
    }
    const float value = static_cast<float>(m_from) + (static_cast<float>(m_to) - static_cast<float>(m_from)) * t;
    m_target->setOpacity(static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L)));
}

FadeTo* FadeTo::clone() const
{
    return create(m_duration, m_to);
}

FadeIn* FadeIn::create(float duration)
{
    return createAutoreleased<FadeIn>(duration);
}

FadeIn* FadeIn::clone() const
{
    return create(m_duration);
}

FadeTo* FadeIn::reverse() const
{
    return FadeOut::create(m_duration);
}

FadeOut* FadeOut::create(float duration)
{
    return createAutoreleased<FadeOut>(duration);
}

FadeOut* FadeOut::clone() const
{
    return create(m_duration);
}

FadeTo* FadeOut::reverse() const
{
    return FadeIn::create(m_duration);
}

// --- OrbitCamera -----------------------------------------------------------------------------

OrbitCamera* OrbitCamera::create(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                                 float angleX, float deltaAngleX)
{
    return createAutoreleased<OrbitCamera>(duration, radius, deltaRadius, angleZ, deltaAngleZ, angleX, deltaAngleX);
}

bool OrbitCamera::init(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ, float angleX,
                       float deltaAngleX)
{
    initWithDuration(duration);
    m_radius = radius;
    m_deltaRadius = deltaRadius;
    m_angleZ = angleZ;
    m_deltaAngleZ = deltaAngleZ;
    m_angleX = angleX;
    m_deltaAngleX = deltaAngleX;
    return true;
}

void OrbitCamera::update(float t)
{
    if (m_target == nullptr) {
        return;
    }
    OrbitCameraState camera;
    camera.active = true;
    if (t == 1.0f) {
        camera.radius = m_radius + m_deltaRadius;
        camera.angleZ = m_angleZ + m_deltaAngleZ;
        camera.angleX = m_angleX + m_deltaAngleX;
    } else {
        camera.radius = m_radius + m_deltaRadius * t;
        camera.angleZ = m_angleZ + m_deltaAngleZ * t;
        camera.angleX = m_angleX + m_deltaAngleX * t;
    }
    m_target->setOrbitCamera(camera);
}

OrbitCamera* OrbitCamera::clone() const
{
    return create(m_duration, m_radius, m_deltaRadius, m_angleZ, m_deltaAngleZ, m_angleX, m_deltaAngleX);
}

} // namespace engine
