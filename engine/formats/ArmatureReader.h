#pragma once

#include "engine/formats/ArmatureData.h"

#include <string>
#include <string_view>

namespace engine {

// Reads armature exports (docs/formats/armature.md). A damaged file gives one log line naming the
// file, the place in it and the problem, and an empty result; nothing is thrown.
class ArmatureReader {
public:
    // `path` is an asset name ("Animation/door/men.ExportJson") or a full path.
    static ArmatureFileData readFile(const std::string& path);
    // `sourceName` only names the file in log lines.
    static ArmatureFileData parse(std::string_view text, const std::string& sourceName);
};

} // namespace engine
