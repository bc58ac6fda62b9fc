#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Turns the node's orbit camera: radius, angle about z and angle about x (degrees) go from their
// start values by their deltas. The node keeps the last camera state when the action ends.
class OrbitCamera : public ActionInterval {
public:
    static OrbitCamera* create(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                               float angleX, float deltaAngleX);
    bool init(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ, float angleX,
              float deltaAngleX);
    void update(float t) override;
    OrbitCamera* clone() const override;

private:
    float m_radius = 1, m_deltaRadius = 0;
    float m_angleZ = 0, m_deltaAngleZ = 0;
    float m_angleX = 0, m_deltaAngleX = 0;
};

} // namespace engine
