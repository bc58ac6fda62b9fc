// The settings store reading a settings file of fuzzed bytes: every key the game reads, then a
// change and a read back. A damaged file must read as defaults (and be moved aside), never crash.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/base/LogCapture.h"
#include "engine/base/UserDefault.h"

namespace fs = std::filesystem;

namespace {

fs::path g_folder;

constexpr const char* kIntKeys[] = {"exp", "level", "coin", "diamond", "time_day", "time_month", "time_year"};
constexpr const char* kBoolKeys[] = {"fisrt",           "save_teach_battle", "save_teach_map",  "save_sign_task",
                                     "save_sign_employ", "save_sign_role",    "save_sign_talent", "music",
                                     "sound"};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The smoke script hands a folder it removes afterwards (in memory, as every run writes files);
    // libFuzzer ends without running exit handlers, so the target cannot clean up itself.
    const char* work = std::getenv("ZORVANEL_FUZZ_WORK");
    const fs::path base = work && *work ? fs::path(work) : fs::temp_directory_path();
    g_folder = base / ("zorvanel-fuzz-settings-" + std::to_string(::getpid()));
    fs::create_directories(g_folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const engine::LogCapture quiet;  // damaged files log; keep the fuzzer's output readable
    const fs::path file = g_folder / "settings.xml";
    fs::remove(g_folder / "settings.xml.damaged");
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                  static_cast<std::streamsize>(size));
    auto* store = engine::UserDefault::getInstance();
    store->setFilePath(file.string());
    for (const char* key : kIntKeys) {
        store->getIntegerForKey(key, 7);
    }
    for (const char* key : kBoolKeys) {
        store->getBoolForKey(key, true);
    }
    store->setIntegerForKey("coin", -3);
    if (store->getIntegerForKey("coin", 0) != -3) {
        std::abort();  // a value set must read back
    }
    return 0;
}
