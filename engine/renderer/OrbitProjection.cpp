#include "engine/renderer/OrbitProjection.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kDegreesToRadians = 0.017453292519943295f;
// The camera's distance for a 60 degree vertical field of view over the design height: the usual
// perspective, under which a flipping card's near edge grows by a fair but not extreme amount.
constexpr float kEyeDistancePerDesignHeight = 0.8660254f;  // 1 / (2 tan 30 degrees)
constexpr float kFallbackDesignHeight = 720.0f;

} // namespace

OrbitProjection::OrbitProjection(float angleZ, float angleX, const Vec2& pivot, float designHeight)
    : m_pivot(pivot),
      m_eye(kEyeDistancePerDesignHeight * (designHeight > 0.0f ? designHeight : kFallbackDesignHeight)),
      m_cosTurn(std::cos(angleZ * kDegreesToRadians)),
      m_sinTurn(std::sin(angleZ * kDegreesToRadians)),
      m_cosTilt(std::cos((angleX - 90.0f) * kDegreesToRadians)),
      m_sinTilt(std::sin((angleX - 90.0f) * kDegreesToRadians))
{
}

Vec2 OrbitProjection::apply(const Vec2& worldPoint) const
{
    const Vec2 d = worldPoint - m_pivot;
    const float x = d.x * m_cosTurn;
    const float depth = d.x * m_sinTurn;
    const float y = d.y * m_cosTilt - depth * m_sinTilt;
    const float towardsEye = d.y * m_sinTilt + depth * m_cosTilt;
    // Whatever comes up to the eye is held just in front of it.
    const float perspective = m_eye / std::max(m_eye - towardsEye, 0.05f * m_eye);
    return m_pivot + Vec2(x, y) * perspective;
}

} // namespace engine
