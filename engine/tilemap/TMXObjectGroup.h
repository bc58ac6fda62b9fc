#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/formats/TmxData.h"

namespace engine {

// A named group of objects of a map ("level2", "sign1", "sign", "line"). Each object carries its
// x and y (the bottom-left corner of its box in the map node's coordinates), its name, its
// properties as text and, for a polyline, its points as the file gives them (relative to the
// object, y down; TmxObject::worldPolyline() gives them in map coordinates).
class TMXObjectGroup : public Ref {
public:
    // `map` must hold the group; the group keeps the map data alive.
    static TMXObjectGroup* create(std::shared_ptr<const TmxData> map, const TmxObjectGroup* group);

    const std::string& getGroupName() const { return m_group->name; }
    const std::vector<TmxObject>& getObjects() const { return m_group->objects; }
    // The first object of that name, or null.
    const TmxObject* getObject(const std::string& objectName) const;

protected:
    TMXObjectGroup() = default;
    template <typename T, typename... Args>
    friend T* createAutoreleased(Args&&...);
    bool init(std::shared_ptr<const TmxData> map, const TmxObjectGroup* group);

private:
    std::shared_ptr<const TmxData> m_map;
    const TmxObjectGroup* m_group = nullptr;
};

} // namespace engine
