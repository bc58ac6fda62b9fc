#pragma once

#include "engine/formats/TmxData.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Reads TMX tile maps (docs/formats/tilemap.md). A damaged map, or one whose external tileset
// is missing or damaged, gives one log line naming the file and the problem and an empty result;
// nothing is thrown.
class TmxReader {
public:
    // Gives the content of an external tileset by its path, or nothing when it cannot be read.
    using TilesetLoader = std::function<std::optional<std::string>(const std::string& path)>;

    // `path` is an asset name ("Map/map.tmx") or a full path; tilesets and pictures are resolved
    // against it and tilesets read through the file utilities.
    static TmxData readFile(const std::string& path);
    static TmxData parse(std::string_view text, const std::string& sourceName, const TilesetLoader& loadTileset);
};

} // namespace engine
