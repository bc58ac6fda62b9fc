#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// What every reader of our file formats does with files: read them through the search paths,
// resolve the paths they name, and report a damaged file in one recognisable log line.
class FormatFiles {
public:
    // The content of `path` (an asset name or a full path); logs and returns nothing when the
    // file cannot be read. `kind` names the format in the log ("layout", "tile map").
    static std::optional<std::string> read(const std::string& path, const char* kind);

    // The path that `relative`, written inside `referringFile`, names: joined to the referring
    // file's folder and normalised ("Map/map.tmx" + "../Tiles/a.png" is "Tiles/a.png"). Nothing
    // when `relative` is empty or absolute, uses backslashes, or climbs with ".." above the start
    // of `referringFile` ("Map/map.tmx" + "../../a.png"): a data file names only files of the
    // asset tree it lives in.
    static std::optional<std::string> resolveRelative(const std::string& referringFile, std::string_view relative);

    // "damaged <kind> '<source>': <problem>; nothing loaded"
    static void reportDamaged(const char* kind, const std::string& source, const std::string& problem);
};

} // namespace engine
