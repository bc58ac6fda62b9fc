/*
 * Computes a radius and two angles as start plus delta times progress, and gives the node a
 * complete camera state on each update. The start values come from the caller and not from the
 * node, so a node with a different camera jumps to them.
 */
#include "engine/actions/OrbitCamera.h"

#include "engine/2d/Node.h"

namespace engine {

OrbitCamera* OrbitCamera::create(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                                 float angleX, float deltaAngleX)
{
    return createAutoreleased<OrbitCamera>(duration, radius, deltaRadius, angleZ, deltaAngleZ, angleX, deltaAngleX);
}

bool OrbitCamera::init(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ, float angleX,
                       float deltaAngleX)
{
    initWithDuration(duration);
    m_radius = radius;
    m_deltaRadius = deltaRadius;
    m_angleZ = angleZ;
    m_deltaAngleZ = deltaAngleZ;
    m_angleX = angleX;
    m_deltaAngleX = deltaAngleX;
    return true;
}

void OrbitCamera::update(float t)
{
    if (m_target == nullptr) {
        return;
    }
    // Built anew each time, so nothing of the node's earlier camera state is carried over.
    OrbitCameraState camera;
    camera.active = true;
    if (t == 1.0f) {
        camera.radius = m_radius + m_deltaRadius;
        camera.angleZ = m_angleZ + m_deltaAngleZ;
        camera.angleX = m_angleX + m_deltaAngleX;
    } else {
        camera.radius = m_radius + m_deltaRadius * t;
        // From 90 with a delta of 180, t = 0.5 gives 180 and the end gives 270. Eased progress
        // outside [0, 1] is not clamped.
        camera.angleZ = m_angleZ + m_deltaAngleZ * t;
        camera.angleX = m_angleX + m_deltaAngleX * t;
    }
    m_target->setOrbitCamera(camera);
}

OrbitCamera* OrbitCamera::clone() const
{
    return create(m_duration, m_radius, m_deltaRadius, m_angleZ, m_deltaAngleZ, m_angleX, m_deltaAngleX);
}

} // namespace engine
