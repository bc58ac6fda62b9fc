/*
 * Copies the polylines of one map object group into a node at creation, then strokes them through
 * LineDrawer on each draw. The node keeps nothing of the map itself afterwards.
 */
#include "engine/demo/DemoRoads.h"

#include "engine/base/Log.h"
#include "engine/draw/LineDrawer.h"

namespace engine {

DemoRoads* DemoRoads::create(const TMXTiledMap& map, const std::string& groupName)
{
    return createAutoreleased<DemoRoads>(map, groupName);
}

bool DemoRoads::init(const TMXTiledMap& map, const std::string& groupName)
{
    const TMXObjectGroup* group = map.getObjectGroup(groupName);
    // Returning false makes createAutoreleased delete the node and hand null to the caller.
    if (!Node::init() || !group) {
        return false;
    }
    for (const TmxObject& object : group->getObjects()) {
        m_roads.push_back(object.worldPolyline());
    }
    setContentSize(map.getContentSize());
    return true;
}

void DemoRoads::draw(Renderer& renderer, const AffineTransform& transform)
{
    LineDrawer::Scope scope(renderer, transform);
    // LineDrawer's state is shared and outlives this call, so colour, blending and width are set
    // again on each draw.
    LineDrawer::setDrawColor4B(79, 48, 35, 200);
    LineDrawer::setBlendFunc(LineDrawer::BlendFactor::SrcAlpha, LineDrawer::BlendFactor::OneMinusSrcAlpha);
    LineDrawer::setBlendingEnabled(true);
    LineDrawer::setLineWidth(6.0f);
    for (const std::vector<Vec2>& road : m_roads) {
        LineDrawer::drawPolyline(road, false);
    }
    if (const unsigned error = LineDrawer::getError()) {
        log("DemoRoads: line drawing failed with error 0x%04X", error);
    }
}

} // namespace engine
