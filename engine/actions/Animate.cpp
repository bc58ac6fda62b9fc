/*
 * Turns the action's time into a running unit number, wraps that into the frame list and gives the
 * sprite a frame only when the index changes. Starting looks up the sprite and, if the animation
 * asks for it, saves its current frame. advanceTo works from seconds and update from progress, but
 * both end in show. Stopping puts the saved frame back.
 */
#include "engine/actions/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/2d/Animation.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrame.h"

namespace engine {

Animate* Animate::create(Animation* animation)
{
    return createAutoreleased<Animate>(animation);
}

bool Animate::init(Animation* animation)
{
    if (animation == nullptr || animation->getFrameCount() == 0) {
        return false;
    }
    m_animation = animation;
    // A loop count of 0 counts as 1, here and in unitCount, so duration and units agree.
    m_duration = animation->getDuration() * static_cast<float>(std::max(1u, animation->getLoops()));
    return true;
}

void Animate::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_sprite = dynamic_cast<Sprite*>(target);
    m_shownIndex = -1;
    m_originalFrame.reset();
    if (m_sprite && m_animation->getRestoreOriginalFrame()) {
        m_originalFrame = m_sprite->getSpriteFrame();
    }
}

void Animate::stop()
{
    if (m_sprite && m_animation->getRestoreOriginalFrame() && m_originalFrame) {
        m_sprite->setSpriteFrame(m_originalFrame.get());
    }
    m_sprite = nullptr;
    ActionInterval::stop();
}

// Frames shown over the whole action: every frame once per loop.
long long Animate::unitCount() const
{
    return static_cast<long long>(m_animation->getFrameCount()) * std::max(1u, m_animation->getLoops());
}

void Animate::show(long long unitIndex)
{
    const long long count = static_cast<long long>(m_animation->getFrameCount());
    const int index = static_cast<int>(unitIndex % count);
    if (index == m_shownIndex) {
        return;
    }
    // Recorded even without a sprite, so the current index still follows the time.
    m_shownIndex = index;
    if (m_sprite) {
        m_sprite->setSpriteFrame(m_animation->getFrames()[static_cast<std::size_t>(index)].get());
    }
}

void Animate::advanceTo(double elapsed, double tolerance)
{
    if (m_done) {
        return;
    }
    m_elapsed = elapsed;
    const long long units = unitCount();
    if (elapsed + tolerance >= static_cast<double>(m_duration)) {
        m_done = true;
        show(units - 1);
        return;
    }
    const double delay = m_animation->getDelayPerUnit();
    // The tolerance shows a frame slightly early: with delay 0.25, elapsed 0.49 and tolerance
    // 0.02, 0.51 / 0.25 gives unit 2.
    long long unit = delay > 0.0 ? static_cast<long long>(std::floor((std::max(0.0, elapsed) + tolerance) / delay)) : 0;
    unit = std::clamp(unit, 0LL, units - 1);
    show(unit);
}

void Animate::update(float t)
{
    const long long units = unitCount();
    long long unit = static_cast<long long>(std::floor(static_cast<double>(t) * static_cast<double>(units)));
    // At t = 1 the unit is one past the last: 4 frames with 2 loops give 8, clamped to 7, which
    // shows frame 3.
    show(std::clamp(unit, 0LL, units - 1));
}

Animate* Animate::clone() const
{
    return create(m_animation.get());
}

} // namespace engine
