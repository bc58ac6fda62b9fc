/*
 * Replaces the small SQL fixtures with the built database files, installed by the game's own
 * GameApp::installDatabaseFiles() and then compared with their sources by size.
 */
#include "support/ShippedDataFixture.h"

#include <vector>

#include "Classes/shell/GameApp.h"
#include "engine/base/FileUtils.h"

namespace fs = std::filesystem;

std::string ShippedDataFixture::shippedFile(const char* name)
{
    return (fs::path(ZORVANEL_ASSET_DIR) / name).string();
}

void ShippedDataFixture::installDatabases()
{
    for (const char* name : {"game", "save.db"}) {
        ASSERT_TRUE(fs::is_regular_file(shippedFile(name)))
            << shippedFile(name) << " is missing: build the asset tree first (target assets)";
    }
    auto* files = engine::FileUtils::getInstance();
    const std::vector<std::string> searchPaths = files->getSearchPaths();
    files->setSearchPaths({ZORVANEL_ASSET_DIR});
    GameApp app;
    app.installDatabaseFiles();
    // Put back because the search paths belong to a shared FileUtils, and GameFixture saves them
    // after this step to restore them at the end.
    files->setSearchPaths(searchPaths);
    for (const char* name : {"game", "save.db"}) {
        ASSERT_EQ(fs::file_size(m_folder / name), fs::file_size(shippedFile(name))) << name << " was not installed";
    }
}
