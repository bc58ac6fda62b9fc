#include "engine/tilemap/TMXLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/2d/TextureCache.h"
#include "engine/2d/PointBounds.h"
#include "engine/renderer/Renderer.h"
#include "engine/text/PlacedQuad.h"

namespace engine {

namespace {

// Where each corner of the tile's picture lands once the editor's flips are applied: corners in
// picture units (u right, v down), the diagonal flip first, then the horizontal and vertical ones.
Vec2 flippedCorner(Vec2 corner, std::uint32_t gid)
{
    if (gid & TmxData::kFlipDiagonal) {
        corner = Vec2(corner.y, corner.x);
    }
    if (gid & TmxData::kFlipHorizontal) {
        corner.x = 1.0f - corner.x;
    }
    if (gid & TmxData::kFlipVertical) {
        corner.y = 1.0f - corner.y;
    }
    return corner;
}

} // namespace

TMXLayer* TMXLayer::create(std::shared_ptr<const TmxData> map, std::size_t layerIndex)
{
    return createAutoreleased<TMXLayer>(std::move(map), layerIndex);
}

bool TMXLayer::init(std::shared_ptr<const TmxData> map, std::size_t layerIndex)
{
    if (!Node::init() || !map || layerIndex >= map->layers.size()) {
        return false;
    }
    m_map = std::move(map);
    m_layerIndex = layerIndex;
    for (const TmxTileset& tileset : m_map->tilesets) {
        m_tilesetPictures.emplace_back(TextureCache::getInstance()->addImage(tileset.image));
    }
    setName(layer().name);
    setContentSize(m_map->pixelSize());
    setVisible(layer().visible);
    setOpacity(static_cast<std::uint8_t>(std::lround(std::clamp(layer().opacity, 0.0f, 1.0f) * 255.0f)));
    return true;
}

Size TMXLayer::getLayerSize() const
{
    return Size(static_cast<float>(layer().width), static_cast<float>(layer().height));
}

std::uint32_t TMXLayer::getTileGIDAt(int column, int row) const
{
    if (column < 0 || row < 0 || column >= layer().width || row >= layer().height) {
        return 0;
    }
    return layer().gidAt(column, row);
}

TMXLayer::CellRange TMXLayer::visibleCells(const Renderer& renderer, const AffineTransform& transform) const
{
    // The screen's box in layer coordinates holds every tile that can be seen.
    const Size screen = renderer.getDesignSize();
    const Rect seen = PointBounds::ofTransformed(Rect(0, 0, screen.width, screen.height), transform.inverted());
    const float minX = seen.getMinX(), maxX = seen.getMaxX(), minY = seen.getMinY(), maxY = seen.getMaxY();
    const float tileW = static_cast<float>(m_map->tileWidth);
    const float tileH = static_cast<float>(m_map->tileHeight);
    const float mapH = static_cast<float>(layer().height) * tileH;
    // Tiles taller or wider than the map's cells reach into the cells above and to the right.
    int reachX = 0, reachY = 0;
    for (const TmxTileset& tileset : m_map->tilesets) {
        reachX = std::max(reachX, (tileset.tileWidth - 1) / m_map->tileWidth);
        reachY = std::max(reachY, (tileset.tileHeight - 1) / m_map->tileHeight);
    }
    CellRange range;
    range.firstColumn = std::max(0, static_cast<int>(std::floor(minX / tileW)) - reachX);
    range.lastColumn = std::min(layer().width - 1, static_cast<int>(std::floor(maxX / tileW)));
    range.firstRow = std::max(0, static_cast<int>(std::floor((mapH - maxY) / tileH)));
    range.lastRow = std::min(layer().height - 1, static_cast<int>(std::floor((mapH - minY) / tileH)) + reachY);
    return range;
}

void TMXLayer::drawTile(Renderer& renderer, const AffineTransform& transform, int column, int row,
                        const Color4B& tint)
{
    const std::uint32_t gid = layer().gidAt(column, row);
    const TmxTileset* tileset = m_map->tilesetFor(gid);
    if (!tileset) {
        return;
    }
    Texture2D* picture = m_tilesetPictures[static_cast<std::size_t>(tileset - m_map->tilesets.data())].get();
    if (!picture) {
        return;
    }
    // A tile sits on the bottom-left corner of its cell, however big its tileset's tiles are.
    const float left = static_cast<float>(column * m_map->tileWidth);
    const float bottom = static_cast<float>((layer().height - 1 - row) * m_map->tileHeight);
    const Rect placed(left, bottom, static_cast<float>(tileset->tileWidth), static_cast<float>(tileset->tileHeight));
    QuadCommand quad = PlacedQuad::make(picture, tileset->tileRect(gid), placed, transform, tint);
    if (gid & (TmxData::kFlipDiagonal | TmxData::kFlipHorizontal | TmxData::kFlipVertical)) {
        // Corners of the picture in picture units, in the order bl, br, tl, tr of the quad.
        const Vec2 pictureCorners[4] = {Vec2(0, 1), Vec2(1, 1), Vec2(0, 0), Vec2(1, 0)};
        for (int i = 0; i < 4; ++i) {
            const Vec2 at = flippedCorner(pictureCorners[i], gid);
            quad.corners[i] = transform.apply(Vec2(placed.getMinX() + at.x * placed.size.width,
                                                   placed.getMaxY() - at.y * placed.size.height));
        }
    }
    renderer.drawQuad(quad);
}

void TMXLayer::draw(Renderer& renderer, const AffineTransform& transform)
{
    if (getDisplayedOpacity() == 0) {
        return;
    }
    const Color4B tint = PlacedQuad::tintOf(*this);
    const CellRange range = visibleCells(renderer, transform);
    for (int row = range.firstRow; row <= range.lastRow; ++row) {
        for (int column = range.firstColumn; column <= range.lastColumn; ++column) {
            drawTile(renderer, transform, column, row, tint);
        }
    }
}

} // namespace engine
