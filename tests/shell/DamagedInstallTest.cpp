// A shipped file the game needs is found damaged when a scene is built: the log names the file and
// asks for a reinstall, and the game ends with exit code 1 instead of showing an empty scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Classes/map/MapScene.h"
#include "Classes/shell/DamagedInstall.h"
#include "Classes/shell/MenuScene.h"
#include "Classes/shell/SelectCampScene.h"
#include "engine/2d/Director.h"
#include "engine/base/FileUtils.h"
#include "engine/base/LogCapture.h"
#include "engine/text/BMFontCache.h"
#include "support/GameFixture.h"
#include "support/TestFolder.h"

namespace {

struct Damage {
    const char* what;
    const char* file;     // as the game asks for it
    const char* content;  // what the damaged copy holds
    engine::Scene* (*scene)();
};

class DamagedInstallTest : public GameFixture, public ::testing::WithParamInterface<Damage> {
protected:
    void TearDown() override
    {
        engine::BMFontCache::getInstance()->removeAllFonts();  // the next test reads the good font
        GameFixture::TearDown();
        std::filesystem::remove_all(m_damaged);
    }

    // A folder searched before the shipped tree, holding the damaged copy of one file.
    void plantDamaged(const Damage& damage)
    {
        const std::filesystem::path path = m_damaged / damage.file;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << damage.content;
        std::vector<std::string> paths = engine::FileUtils::getInstance()->getSearchPaths();
        paths.insert(paths.begin(), m_damaged.string());
        engine::FileUtils::getInstance()->setSearchPaths(paths);
        engine::BMFontCache::getInstance()->removeAllFonts();
    }

    std::filesystem::path m_damaged = testFolder("damaged");
};

TEST_P(DamagedInstallTest, TheSceneNamesTheFileAsksForAReinstallAndTheGameExitsWithOne)
{
    const Damage& damage = GetParam();
    boot();
    ui().advanceFrames(2);
    ASSERT_FALSE(engine::Director::getInstance()->isEnded());
    plantDamaged(damage);
    engine::LogCapture log;
    engine::Director::getInstance()->replaceScene(damage.scene());
    EXPECT_EQ(ui().advanceFrames(1), 0) << "no frame runs after the end";
    EXPECT_TRUE(engine::Director::getInstance()->isEnded()) << damage.what;
    EXPECT_EQ(engine::Director::getInstance()->getExitCode(), DamagedInstall::kExitCode) << damage.what;
    EXPECT_TRUE(log.contains(std::string("the shipped file \"") + damage.file +
                             "\" is missing or damaged; the game's files are not whole, please reinstall the game"))
        << damage.what << ":\n"
        << log.text();
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedInstallTest,
    ::testing::Values(Damage{"map layout cut short", "publish/MapScene.json", "{\"nodeTree\": [", &MapScene::scene},
                      Damage{"menu layout that is no layout", "publish/MenuScene.json", "[1, 2, 3]", &MenuScene::scene},
                      Damage{"camp layout emptied", "publish/SelectCampScene.json", "", &SelectCampScene::scene},
                      // The font names its page picture outside the shipped tree: refused, so the
                      // map's message card cannot be made.
                      Damage{"font whose page leaves the tree", "publish/font/font3_en.fnt",
                             "info face=\"x\" size=32\ncommon lineHeight=32 base=26 scaleW=256 scaleH=256 pages=1\n"
                             "page id=0 file=\"../../../../etc/font3_en.png\"\nchars count=0\n",
                             &MapScene::scene}),
    [](const ::testing::TestParamInfo<Damage>& damage) {
        std::string name = damage.param.what;
        for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

} // namespace
