/*
 * Gives access to one object group inside shared map data. The group and the objects it hands out
 * are pointers into that data, so a caller may use them only while something keeps the map data
 * alive.
 */
#include "engine/tilemap/TMXObjectGroup.h"

namespace engine {

TMXObjectGroup* TMXObjectGroup::create(std::shared_ptr<const TmxData> map, const TmxObjectGroup* group)
{
    return createAutoreleased<TMXObjectGroup>(std::move(map), group);
}

bool TMXObjectGroup::init(std::shared_ptr<const TmxData> map, const TmxObjectGroup* group)
{
    if (!map || !group) {
        return false;
    }
    m_map = std::move(map);
    m_group = group;
    return true;
}

const TmxObject* TMXObjectGroup::getObject(const std::string& objectName) const
{
    for (const TmxObject& object : m_group->objects) {
        if (object.name == objectName) {
            return &object;
        }
    }
    return nullptr;
}

} // namespace engine
