#pragma once

#include "engine/base/Types.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The contents of a TMX tile map (docs/formats/tilemap.md) as plain data: no nodes, no textures.
// Positions are in world coordinates: origin at the map's bottom-left corner, y up.

struct TmxTileset {
    int firstGid = 1;
    std::string name;
    int tileWidth = 0, tileHeight = 0;
    int tileCount = 0;
    int columns = 0;
    int spacing = 0, margin = 0;
    std::string image;  // asset path of the picture
    int imageWidth = 0, imageHeight = 0;

    bool containsGid(std::uint32_t gid) const;
    // The tile's rectangle in the picture, origin top-left, y down.
    Rect tileRect(std::uint32_t gid) const;
};

struct TmxLayer {
    std::string name;
    int width = 0, height = 0;
    bool visible = true;
    float opacity = 1.0f;
    std::vector<std::uint32_t> gids;  // row by row from the top row; flip flags kept

    // The raw id at column `col` of row `row` (row 0 at the top).
    std::uint32_t gidAt(int col, int row) const;
};

struct TmxObject {
    int id = 0;
    std::string name;
    std::string type;
    float x = 0.0f, y = 0.0f;  // bottom-left corner of the object's box, world coordinates
    float width = 0.0f, height = 0.0f;
    std::map<std::string, std::string> properties;
    std::vector<Vec2> polyline;  // as in the file: relative to the object, y down

    // The polyline's points in world coordinates: (x + px, y - py).
    std::vector<Vec2> worldPolyline() const;
    // The property `key`, or `fallback` when the object has none of that name.
    std::string property(const std::string& key, const std::string& fallback = "") const;
};

struct TmxObjectGroup {
    std::string name;
    std::vector<TmxObject> objects;
};

struct TmxData {
    static constexpr std::uint32_t kFlipHorizontal = 0x80000000u;
    static constexpr std::uint32_t kFlipVertical = 0x40000000u;
    static constexpr std::uint32_t kFlipDiagonal = 0x20000000u;
    static constexpr std::uint32_t kGidMask = 0x0FFFFFFFu;

    int width = 0, height = 0;  // in tiles
    int tileWidth = 0, tileHeight = 0;
    std::map<std::string, std::string> properties;
    std::vector<TmxTileset> tilesets;  // increasing firstGid
    std::vector<TmxLayer> layers;
    std::vector<TmxObjectGroup> objectGroups;

    bool empty() const { return width == 0; }
    Size pixelSize() const;
    // The first group of that name, or null.
    const TmxObjectGroup* objectGroup(std::string_view groupName) const;
    // The tileset that holds `gid` (flip flags are ignored), or null for an empty cell.
    const TmxTileset* tilesetFor(std::uint32_t gid) const;
};

} // namespace engine
