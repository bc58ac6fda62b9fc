/*
 * Reads a map file and builds its nodes: a child layer for each tile layer and an object group for
 * each group in the data. The map, layers and groups share one parsed copy, held as const, so the
 * layer indices and group pointers into it stay valid. Lookups by name walk the stored lists from
 * the front.
 */
#include "engine/tilemap/TMXTiledMap.h"

#include "engine/base/Log.h"
#include "engine/formats/TmxReader.h"

namespace engine {

TMXTiledMap* TMXTiledMap::create(const std::string& tmxFile)
{
    return createAutoreleased<TMXTiledMap>(tmxFile);
}

bool TMXTiledMap::init(const std::string& tmxFile)
{
    if (!Node::init()) {
        return false;
    }
    auto data = std::make_shared<TmxData>(TmxReader::readFile(tmxFile));
    if (data->empty()) {
        return false;
    }
    m_map = std::move(data);
    m_fileName = tmxFile;
    setAnchorPoint(Vec2(0.0f, 0.0f));
    setContentSize(m_map->pixelSize());
    for (std::size_t i = 0; i < m_map->layers.size(); ++i) {
        if (TMXLayer* layer = TMXLayer::create(m_map, i)) {
            // The file index sets the drawing order, so it stays right even if an earlier layer
            // could not be created.
            addChild(layer, static_cast<int>(i));
            m_layers.emplace_back(layer);
        }
    }
    for (const TmxObjectGroup& group : m_map->objectGroups) {
        // The loop variable has to be a reference: the group keeps this address, and a copy would
        // be gone after the iteration.
        m_objectGroups.emplace_back(TMXObjectGroup::create(m_map, &group));
    }
    return true;
}

Size TMXTiledMap::getMapSize() const
{
    return Size(static_cast<float>(m_map->width), static_cast<float>(m_map->height));
}

Size TMXTiledMap::getTileSize() const
{
    return Size(static_cast<float>(m_map->tileWidth), static_cast<float>(m_map->tileHeight));
}

TMXObjectGroup* TMXTiledMap::getObjectGroup(const std::string& groupName) const
{
    for (const RefPtr<TMXObjectGroup>& group : m_objectGroups) {
        if (group->getGroupName() == groupName) {
            return group.get();
        }
    }
    log("TMXTiledMap: %s has no object group \"%s\"", m_fileName.c_str(), groupName.c_str());
    return nullptr;
}

TMXLayer* TMXTiledMap::getLayer(const std::string& layerName) const
{
    for (const RefPtr<TMXLayer>& layer : m_layers) {
        if (layer->getLayerName() == layerName) {
            return layer.get();
        }
    }
    return nullptr;
}

} // namespace engine
