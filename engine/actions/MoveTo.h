/*
 * A MoveBy whose delta depends on where the node is at the start, so no reverse can be built
 * beforehand.
 */
#pragma once

#include "engine/actions/MoveBy.h"
#include "engine/base/Types.h"

namespace engine {

class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);
    bool init(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;
    MoveTo* clone() const override;
    MoveTo* reverse() const override { return nullptr; }

private:
    Vec2 m_destination;
};

} // namespace engine
