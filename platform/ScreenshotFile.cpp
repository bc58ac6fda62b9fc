/*
 * Picks an unused, time-stamped file name for a screenshot and makes its folder; writing the
 * picture is left to the caller.
 */
#include "ScreenshotFile.h"

#include <filesystem>

#include "engine/base/Log.h"

namespace fs = std::filesystem;

namespace ScreenshotFile {

std::string nextPath(const std::string& dataFolder, std::time_t when)
{
    const fs::path folder = fs::path(dataFolder) / "screenshots";
    std::error_code error;
    fs::create_directories(folder, error);
    // The folder itself is tested, not the result of creating it, since one that already exists is
    // fine too.
    if (!fs::is_directory(folder, error)) {
        engine::log("Screenshot not saved: cannot make the folder %s", folder.string().c_str());
        return {};
    }
    std::tm local{};
    localtime_r(&when, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string stem = std::string("zorvanel-") + stamp;
    fs::path path = folder / (stem + ".png");
    // A third shot in the same second finds the plain name and "-2" taken and gets "-3".
    for (int n = 2; fs::exists(path, error); ++n) {
        path = folder / (stem + "-" + std::to_string(n) + ".png");
    }
    return path.string();
}

} // namespace ScreenshotFile
