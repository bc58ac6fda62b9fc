#include "engine/2d/Animation.h"

#include <cmath>

namespace engine {

Animation* Animation::create()
{
    return createAutoreleased<Animation>();
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops)
{
    return createAutoreleased<Animation>(frames, delayPerUnit, loops);
}

bool Animation::init(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops)
{
    for (SpriteFrame* frame : frames) addSpriteFrame(frame);
    m_delayPerUnit = delayPerUnit;
    m_loops = loops;
    return true;
}

void Animation::addSpriteFrame(SpriteFrame* frame)
{
    if (frame) m_frames.emplace_back(frame);
}

std::size_t Animation::frameIndexAt(float elapsed) const
{
    if (m_frames.empty() || m_delayPerUnit <= 0.0f || elapsed <= 0.0f) return 0;
    // Frame steps of 1/60 s add up with rounding errors; a hair of slack keeps a frame that is due
    // exactly on a step from showing one step late.
    constexpr float kSlack = 1e-4f;
    const auto index = static_cast<std::size_t>(std::floor(elapsed / m_delayPerUnit + kSlack));
    return index < m_frames.size() ? index : m_frames.size() - 1;
}

} // namespace engine
