/*
 * Ties a benchmark's data folder to the life of one object. The constructor makes the folder,
 * points the engine's file and settings singletons at it and, if asked, installs the databases;
 * the destructor deletes it.
 */
#include "FreshInstall.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Classes/shell/GameApp.h"
#include "engine/base/FileUtils.h"
#include "engine/base/LogCapture.h"
#include "engine/base/UserDefault.h"

namespace fs = std::filesystem;

namespace bench {

FreshInstall::FreshInstall(const fs::path& assets, const std::string& name, Files files)
    : m_folder(fs::temp_directory_path() / ("zorvanel-" + name + "-" + std::to_string(::getpid())))
{
    std::error_code error;
    fs::remove_all(m_folder, error);
    fs::create_directories(m_folder, error);
    auto* fileUtils = engine::FileUtils::getInstance();
    fileUtils->setSearchPaths({assets.string()});
    if (error || !fileUtils->setWritablePath(m_folder.string())) {
        fail("cannot write in " + m_folder.string());
    }
    engine::UserDefault::getInstance()->setFilePath((m_folder / "settings.xml").string());
    if (files == Files::Installed) {
        engine::LogCapture logLines;  // the install's own lines; its failure is told below
        if (!GameApp().installDatabaseFiles()) {
            fail("the shipped databases are not in " + assets.string() + ": build the assets or pass --assets <folder>");
        }
    }
}

FreshInstall::~FreshInstall()
{
    std::error_code ignored;
    fs::remove_all(m_folder, ignored);
}

void FreshInstall::fail(const std::string& why)
{
    std::fprintf(stderr, "%s\n", why.c_str());
    std::error_code ignored;
    // exit does not run the destructor of an object still under construction, so the folder is
    // removed here.
    fs::remove_all(m_folder, ignored);
    std::exit(2);
}

fs::path FreshInstall::takeAssetFolder(int& argc, char** argv)
{
    // Stopping one short of the end leaves an "--assets" without a value among the arguments.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--assets") == 0) {
            const fs::path folder = argv[i + 1];
            // With argc 5 and the option at 1, arguments 3 and 4 move to 1 and 2, and argc becomes
            // 3.
            std::copy(argv + i + 2, argv + argc, argv + i);
            argc -= 2;
            return folder;
        }
    }
    return ZORVANEL_ASSET_DIR;
}

} // namespace bench
