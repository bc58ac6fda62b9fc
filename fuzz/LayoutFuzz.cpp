/*
 * Feeds the fuzzer's bytes to the layout parser as text and drops the result; what counts is that
 * parsing returns without crashing.
 */
#include "engine/base/LogCapture.h"
#include "engine/formats/LayoutReader.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const engine::LogCapture quiet;  // damaged inputs log; keep the fuzzer's output readable
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::LayoutReader::parse(text, "fuzz.json");
    return 0;
}
