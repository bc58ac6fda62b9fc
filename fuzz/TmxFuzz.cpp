#include "engine/base/LogCapture.h"
#include "engine/formats/TmxReader.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

// Every external tileset the input names reads as this one, so the fuzzer reaches the code that
// follows a good tileset as well as the code for a missing one ("none.tsx").
std::optional<std::string> loadTileset(const std::string& path)
{
    if (path.find("none") != std::string::npos) {
        return std::nullopt;
    }
    return std::string(R"(<tileset name="t" tilewidth="32" tileheight="32" tilecount="3" columns="3">)"
                       R"(<image source="t.png" width="96" height="32"/></tileset>)");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const engine::LogCapture quiet;  // damaged inputs log; keep the fuzzer's output readable
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::TmxReader::parse(text, "Map/fuzz.tmx", loadTileset);
    return 0;
}
