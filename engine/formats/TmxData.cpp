/*
 * Answers look-ups on a loaded map by arithmetic and linear search. A cell's raw id comes from
 * gidAt, tilesetFor finds its tileset, and that tileset's tileRect locates the picture part. The
 * last two mask the flip flags off themselves, so callers pass the raw id on.
 */
#include "engine/formats/TmxData.h"

#include <algorithm>

namespace engine {

bool TmxTileset::containsGid(std::uint32_t gid) const
{
    const std::uint32_t tile = gid & TmxData::kGidMask;
    // The first test keeps the unsigned subtraction from wrapping. With firstGid 5 and 4 tiles,
    // ids 5 to 8 match.
    return tile >= static_cast<std::uint32_t>(firstGid) &&
           tile - static_cast<std::uint32_t>(firstGid) < static_cast<std::uint32_t>(tileCount);
}

Rect TmxTileset::tileRect(std::uint32_t gid) const
{
    // The id must belong to this tileset. With firstGid 1, 8 columns, 32-pixel tiles, spacing 2
    // and margin 1, id 11 has index 10, column 2, row 1, so its corner is (69, 35).
    const int index = static_cast<int>((gid & TmxData::kGidMask) - static_cast<std::uint32_t>(firstGid));
    const int col = index % columns;
    const int row = index / columns;
    return Rect(static_cast<float>(margin + col * (tileWidth + spacing)),
                static_cast<float>(margin + row * (tileHeight + spacing)), static_cast<float>(tileWidth),
                static_cast<float>(tileHeight));
}

std::uint32_t TmxLayer::gidAt(int col, int row) const
{
    // No bounds check: the caller keeps col and row inside the layer.
    return gids[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(col)];
}

std::vector<Vec2> TmxObject::worldPolyline() const
{
    std::vector<Vec2> points;
    points.reserve(polyline.size());
    for (const Vec2& point : polyline) {
        points.emplace_back(x + point.x, y - point.y);
    }
    return points;
}

std::string TmxObject::property(const std::string& key, const std::string& fallback) const
{
    const auto found = properties.find(key);
    return found == properties.end() ? fallback : found->second;
}

Size TmxData::pixelSize() const
{
    return Size(static_cast<float>(width * tileWidth), static_cast<float>(height * tileHeight));
}

const TmxObjectGroup* TmxData::objectGroup(std::string_view groupName) const
{
    const auto found = std::find_if(objectGroups.begin(), objectGroups.end(),
                                    [&](const TmxObjectGroup& group) { return group.name == groupName; });
    return found == objectGroups.end() ? nullptr : &*found;
}

const TmxTileset* TmxData::tilesetFor(std::uint32_t gid) const
{
    const auto found = std::find_if(tilesets.begin(), tilesets.end(),
                                    [&](const TmxTileset& tileset) { return tileset.containsGid(gid); });
    return found == tilesets.end() ? nullptr : &*found;
}

} // namespace engine
