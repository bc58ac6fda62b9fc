#include "engine/armature/AnimationData.h"

namespace engine {

AnimationData* AnimationData::create(const ArmatureData& armature)
{
    return createAutoreleased<AnimationData>(armature);
}

bool AnimationData::init(const ArmatureData& armature)
{
    m_name = armature.name;
    m_movements = armature.movements;
    return true;
}

ArmatureMovement* AnimationData::getMovement(const std::string& movementName)
{
    for (ArmatureMovement& movement : m_movements) {
        if (movement.name == movementName) {
            return &movement;
        }
    }
    return nullptr;
}

const ArmatureMovement* AnimationData::getMovement(const std::string& movementName) const
{
    return const_cast<AnimationData*>(this)->getMovement(movementName);
}

const ArmatureMovement* AnimationData::getMovementAt(int index) const
{
    if (index < 0 || index >= getMovementCount()) {
        return nullptr;
    }
    return &m_movements[static_cast<std::size_t>(index)];
}

} // namespace engine
