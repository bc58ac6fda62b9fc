#pragma once

#include "engine/formats/LayoutData.h"

#include <string>
#include <string_view>

namespace engine {

// Reads layout files (docs/formats/layout.md). A damaged file gives one log line naming the file,
// the place in it and the problem, and an empty result; nothing is thrown.
class LayoutReader {
public:
    // `path` is an asset name ("publish/MenuScene.json") or a full path.
    static LayoutData readFile(const std::string& path);
    // `sourceName` only names the file in log lines.
    static LayoutData parse(std::string_view text, const std::string& sourceName);
};

} // namespace engine
