/*
 * Turns the held direction keys into one frame's scroll step. The count of held frames sets the
 * speed, so step() must be called once a frame, also when no key is down, or the next press would
 * start fast.
 */
#include "Classes/map/MapKeyScroll.h"

#include <algorithm>

#include "engine/input/EventDispatcher.h"

namespace {

// -1, 0 or 1 along one axis from the keys of its two directions.
float axis(const engine::EventDispatcher& keys, engine::KeyCode less, engine::KeyCode lessToo, engine::KeyCode more,
           engine::KeyCode moreToo)
{
    const bool toLess = keys.isKeyHeld(less) || keys.isKeyHeld(lessToo);
    const bool toMore = keys.isKeyHeld(more) || keys.isKeyHeld(moreToo);
    // Both directions held give 1 - 1 = 0.
    return static_cast<float>(toMore) - static_cast<float>(toLess);
}

} // namespace

engine::Vec2 MapKeyScroll::step(const engine::EventDispatcher& keys)
{
    using engine::KeyCode;
    const engine::Vec2 direction(axis(keys, KeyCode::Left, KeyCode::A, KeyCode::Right, KeyCode::D),
                                 axis(keys, KeyCode::Down, KeyCode::S, KeyCode::Up, KeyCode::W));
    if (direction.x == 0.0f && direction.y == 0.0f) {
        m_nHeldFrames = 0;
        return engine::Vec2();
    }
    // The first frame moves 4, the second 5, and from the thirteenth on (4 + 12) it stays at 16.
    // Changing direction without letting go keeps the speed.
    const float speed = std::min(kFastestStep, kFirstStep + kStepGrowth * static_cast<float>(m_nHeldFrames));
    ++m_nHeldFrames;
    return engine::Vec2(direction.x * speed, direction.y * speed);
}
