/*
 * Fades to a given opacity; FadeIn and FadeOut build on it by fixing the end value.
 */
#pragma once

#include <cstdint>

#include "engine/actions/ActionInterval.h"

namespace engine {

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, std::uint8_t opacity);
    bool init(float duration, std::uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override;

protected:
    std::uint8_t m_to = 255;
    // Overwritten with the target's opacity on each start.
    std::uint8_t m_from = 255;
};

} // namespace engine
