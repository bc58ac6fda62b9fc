#pragma once

#include <vector>

#include "engine/2d/Node.h"
#include "engine/tilemap/TMXTiledMap.h"

namespace engine {

// The polylines of a map's object group drawn with immediate-mode lines, as the campaign map
// draws its roads: brown, partly transparent, 6 wide, over the tiles.
class DemoRoads : public Node {
public:
    // Null (with a log line from the map) when the map has no such group.
    static DemoRoads* create(const TMXTiledMap& map, const std::string& groupName);

    std::size_t getRoadCount() const { return m_roads.size(); }
    void draw(Renderer& renderer, const AffineTransform& transform) override;

protected:
    DemoRoads() = default;
    template <typename T, typename... Args>
    friend T* createAutoreleased(Args&&...);
    bool init(const TMXTiledMap& map, const std::string& groupName);

private:
    std::vector<std::vector<Vec2>> m_roads;  // in map coordinates
};

} // namespace engine
