/*
 * Gives one node its own list of movements over a shared pose table. init() registers this object
 * as a user of the table and builds the list; the lookups then hand out pointers into that list.
 */
#include "engine/armature/AnimationData.h"

namespace engine {

AnimationData* AnimationData::create(std::shared_ptr<PoseTable> poses)
{
    return createAutoreleased<AnimationData>(std::move(poses));
}

AnimationData::~AnimationData()
{
    // Pairs with addUser() in init(). When init() refused a null table, m_poses is still null and
    // there is no user to drop.
    if (m_poses) m_poses->dropUser();
}

bool AnimationData::init(std::shared_ptr<PoseTable> poses)
{
    if (!poses) {
        return false;
    }
    m_poses = std::move(poses);
    m_poses->addUser();
    const std::vector<ArmatureMovement>& movements = m_poses->armature().movements;
    m_movements.reserve(movements.size());
    for (std::size_t i = 0; i < movements.size(); ++i) {
        // Name and loop flag are copied, while the source pointer leads into the shared table,
        // which m_poses keeps alive.
        m_movements.push_back({&movements[i], static_cast<int>(i), movements[i].name, movements[i].loop});
    }
    return true;
}

AnimationMovement* AnimationData::getMovement(const std::string& movementName)
{
    for (AnimationMovement& movement : m_movements) {
        if (movement.name == movementName) {
            return &movement;
        }
    }
    return nullptr;
}

const AnimationMovement* AnimationData::getMovement(const std::string& movementName) const
{
    return const_cast<AnimationData*>(this)->getMovement(movementName);
}

const AnimationMovement* AnimationData::getMovementAt(int index) const
{
    if (index < 0 || index >= getMovementCount()) {
        return nullptr;
    }
    return &m_movements[static_cast<std::size_t>(index)];
}

} // namespace engine
