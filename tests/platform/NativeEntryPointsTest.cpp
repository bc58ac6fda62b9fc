/*
 * Calls the native function that Java uses to report the state of a reward video, and checks the
 * player's balance and the notification it posts. The fixture gives the singletons a temporary
 * folder and drops the GameConst instance before and after each test, so no balance carries over.
 * State 3 is the one that pays.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "Classes/state/GameConst.h"
#include "Classes/shell/NotificationNames.h"
#include "NativeEntryPoints.h"
#include "engine/2d/Director.h"
#include "engine/base/FileUtils.h"
#include "engine/base/LogCapture.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/UserDefault.h"

namespace fs = std::filesystem;

namespace {

class NativeEntryPointsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder = fs::temp_directory_path() / ("zorvanel-native-" + std::to_string(::getpid()));
        fs::remove_all(m_folder);
        // The paths are set before GameConst is next asked for, so that its state is built from
        // this folder and not from the user's own.
        engine::FileUtils::getInstance()->setWritablePath(m_folder.string());
        engine::UserDefault::getInstance()->setFilePath((m_folder / "settings.xml").string());
        GameConst::destroyInstance();
        engine::Director::getInstance()->reset();
    }
    void TearDown() override
    {
        GameConst::destroyInstance();
        engine::Director::getInstance()->reset();
        fs::remove_all(m_folder);
    }
    fs::path m_folder;
    engine::LogCapture m_log;  // the player state reports the missing database of this fixture
};

TEST_F(NativeEntryPointsTest, OnlyAWatchedVideoPaysItsRewardAndPostsIt)
{
    int posts = 0;
    // The fixture serves as the observer's key, and the same key removes it at the end, before the
    // captured local posts goes away.
    engine::NotificationCenter::getInstance()->addObserver(this, NotificationNames::kReward, [&](engine::Ref*) { ++posts; });
    // Rewards are checked as differences from these balances, so the test does not depend on what
    // a new player starts with.
    const int coins = GameConst::shareConst()->getGameCoin();
    const int diamonds = GameConst::shareConst()->getGameDiamond();
    // Includes 2 and 4, the neighbours of the paying state, so a comparison by range instead of
    // equality would be caught.
    for (int state : {0, 1, 2, 4, -1}) {
        Java_com_quillfen_ZorvanelFree_ZorvanelFree_nativesendVideoState(nullptr, nullptr, state);
    }
    EXPECT_EQ(GameConst::shareConst()->getGameCoin(), coins);
    EXPECT_EQ(posts, 0);
    Java_com_quillfen_ZorvanelFree_ZorvanelFree_nativesendVideoState(nullptr, nullptr, 3);
    EXPECT_EQ(GameConst::shareConst()->getGameCoin(), coins + 100);
    EXPECT_EQ(GameConst::shareConst()->getGameDiamond(), diamonds + 2);
    EXPECT_EQ(posts, 1);
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

} // namespace
