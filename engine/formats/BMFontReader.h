#pragma once

#include "engine/formats/BMFontData.h"

#include <string>
#include <string_view>

namespace engine {

// Reads BMFont text files (docs/formats/bmfont.md). A damaged file gives one log line naming the
// file, the line and the problem, and an empty result; nothing is thrown.
class BMFontReader {
public:
    // `path` is an asset name ("publish/font/font3_en.fnt") or a full path. Page pictures are
    // resolved against it.
    static BMFontData readFile(const std::string& path);
    static BMFontData parse(std::string_view text, const std::string& sourceName);
};

} // namespace engine
