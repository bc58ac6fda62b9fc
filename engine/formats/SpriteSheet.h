#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One named frame of an atlas picture, as the sheet describes it (docs/formats/sprite-sheet.md).
struct SpriteSheetFrame {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;  // in the atlas, pixels, origin top-left
    float offsetX = 0.0f, offsetY = 0.0f;     // trimmed centre from the original centre, y up
    int sourceWidth = 0, sourceHeight = 0;    // the untrimmed picture
};

// The contents of a sprite-sheet description: plain data, no textures. A damaged description
// reads as an empty sheet (no frames) after one log line naming the file.
struct SpriteSheet {
    std::string textureFileName;  // relative to the description's folder, never leaves it
    int textureWidth = 0;
    int textureHeight = 0;
    std::vector<SpriteSheetFrame> frames;  // in file order

    bool empty() const { return frames.empty(); }

    // `sourceName` only names the file in log lines.
    static SpriteSheet parse(std::string_view text, const std::string& sourceName);
};

} // namespace engine
