/*
 * Sets a fixed position at once; the one the node had before is not kept.
 */
#pragma once

#include "engine/actions/ActionInstant.h"
#include "engine/base/Types.h"

namespace engine {

class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);
    bool init(const Vec2& position);
    void update(float t) override;
    Place* clone() const override;

private:
    Vec2 m_position;
};

} // namespace engine
