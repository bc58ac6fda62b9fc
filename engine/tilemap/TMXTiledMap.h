#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/2d/Node.h"
#include "engine/base/RefPtr.h"
#include "engine/formats/TmxData.h"
#include "engine/tilemap/TMXLayer.h"
#include "engine/tilemap/TMXObjectGroup.h"

namespace engine {

// A tile map (docs/formats/tilemap.md) as a node: its tile layers are children drawn in file
// order, its content size is the map's size in pixels, and its object groups are found by name.
// Coordinates of tiles and objects are the node's own: origin at the map's bottom-left, y up.
class TMXTiledMap : public Node {
public:
    // Null (the reader has logged why) when the map cannot be read.
    static TMXTiledMap* create(const std::string& tmxFile);

    const std::string& getFileName() const { return m_fileName; }
    Size getMapSize() const;   // in tiles
    Size getTileSize() const;  // in pixels
    const std::map<std::string, std::string>& getProperties() const { return m_map->properties; }
    const TmxData& getMapData() const { return *m_map; }

    // The first group of that name; null (with a log line naming the map) when there is none.
    TMXObjectGroup* getObjectGroup(const std::string& groupName) const;
    const std::vector<RefPtr<TMXObjectGroup>>& getObjectGroups() const { return m_objectGroups; }
    // The first tile layer of that name, or null.
    TMXLayer* getLayer(const std::string& layerName) const;

protected:
    TMXTiledMap() = default;
    template <typename T, typename... Args>
    friend T* createAutoreleased(Args&&...);
    bool init(const std::string& tmxFile);

private:
    std::string m_fileName;
    std::shared_ptr<const TmxData> m_map;
    std::vector<RefPtr<TMXLayer>> m_layers;  // also children
    std::vector<RefPtr<TMXObjectGroup>> m_objectGroups;
};

} // namespace engine
