/*
 * Builds a data folder for one run: the folder is made, the databases are copied in, then reads
 * are pointed at the assets and writes at the folder.
 */
#include "FreshInstall.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "engine/base/FileUtils.h"
#include "engine/base/UserDefault.h"

namespace fs = std::filesystem;

namespace bench {

fs::path runFolder(const std::string& name)
{
    const fs::path folder = fs::temp_directory_path() / ("zorvanel-" + name + "-" + std::to_string(::getpid()));
    // Process ids are reused, so an earlier run may have left a folder of this name.
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

bool useFolders(const fs::path& assets, const fs::path& folder)
{
    auto* files = engine::FileUtils::getInstance();
    files->setSearchPaths({assets.string()});
    if (!files->setWritablePath(folder.string())) {
        return false;
    }
    engine::UserDefault::getInstance()->setFilePath((folder / "settings.xml").string());
    return true;
}

fs::path freshInstall(const fs::path& assets, const std::string& name)
{
    const fs::path folder = runFolder(name);
    for (const char* database : {"game", "save.db"}) {
        if (!fs::exists(assets / database)) {
            std::fprintf(stderr, "no database %s in %s: build the assets first\n", database, assets.c_str());
            // std::exit does not return to the caller, who would otherwise remove the folder, so
            // it goes here.
            fs::remove_all(folder);
            std::exit(2);
        }
        fs::copy_file(assets / database, folder / database);
    }
    if (!useFolders(assets, folder)) {
        std::fprintf(stderr, "cannot write in %s\n", folder.c_str());
        fs::remove_all(folder);
        std::exit(2);
    }
    return folder;
}

} // namespace bench
