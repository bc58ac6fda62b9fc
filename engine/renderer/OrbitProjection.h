#pragma once

#include "engine/base/Types.h"

namespace engine {

// What an orbit camera does to the points of the node it turns and of everything under it: the
// node turns `angleZ` degrees about the vertical axis through `pivot` and tilts by `angleX` - 90
// about the horizontal one (90, the value card flips use, is no tilt); then a perspective from in
// front of the screen, at the usual distance for the design height. At angleZ 90 the node is
// edge-on and has no area. Points are in world (design) coordinates.
class OrbitProjection {
public:
    OrbitProjection(float angleZ, float angleX, const Vec2& pivot, float designHeight);

    Vec2 apply(const Vec2& worldPoint) const;

private:
    Vec2 m_pivot;
    float m_eye;
    float m_cosTurn, m_sinTurn;
    float m_cosTilt, m_sinTilt;
};

} // namespace engine
