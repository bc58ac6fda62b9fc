#pragma once

#include "engine/2d/Node.h"

namespace engine {

// The root of what the director runs: the size of the visible design area, its origin at the
// bottom-left of the screen.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;

protected:
    Scene();
};

} // namespace engine
