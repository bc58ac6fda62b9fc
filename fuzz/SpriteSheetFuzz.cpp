#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/base/LogCapture.h"
#include "engine/formats/SpriteSheet.h"

// Any bytes at all must give a sheet or an empty result with a log line, never a crash; a sheet
// that is read must keep every frame inside its picture.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    engine::LogCapture quiet;
    const engine::SpriteSheet sheet =
        engine::SpriteSheet::parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.plist");
    for (const engine::SpriteSheetFrame& frame : sheet.frames) {
        if (frame.x < 0 || frame.y < 0 || frame.width < 1 || frame.height < 1 ||
            frame.x > sheet.textureWidth - frame.width || frame.y > sheet.textureHeight - frame.height) {
            __builtin_trap();
        }
    }
    return 0;
}
