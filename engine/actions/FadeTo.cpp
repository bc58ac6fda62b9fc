/*
 * Moves a node's opacity linearly from the value it has when the action starts to a fixed end
 * value.
 */
#include "engine/actions/FadeTo.h"

#include <algorithm>
#include <cmath>

#include "engine/2d/Node.h"

namespace engine {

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
    // Eased progress can leave [0, 1], so the value is clamped before the cast could wrap it. From
    // 255 to 0, t = 0.5 gives 127.5, which rounds to 128.
    m_target->setOpacity(static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L)));
}

FadeTo* FadeTo::clone() const
{
    return create(m_duration, m_to);
}

} // namespace engine
