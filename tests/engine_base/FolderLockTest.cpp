#include <csignal>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/FolderLock.h"
#include "support/TestFolder.h"

namespace fs = std::filesystem;

namespace {

class FolderLockTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder = testFolder("folderlock");
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    fs::path m_folder;
};

// Each lock opens the file on its own, so a second one in this process stands for a second game.
TEST_F(FolderLockTest, OneHolderAtATimeAndTheOtherIsToldWho)
{
    {
        const engine::FolderLock first(m_folder.string());
        ASSERT_EQ(first.getState(), engine::FolderLock::State::Held) << first.getProblem();
        const engine::FolderLock second(m_folder.string());
        EXPECT_EQ(second.getState(), engine::FolderLock::State::HeldByAnother);
        EXPECT_EQ(second.getHolder(), ::getpid());
    }
    const engine::FolderLock afterwards(m_folder.string());
    EXPECT_EQ(afterwards.getState(), engine::FolderLock::State::Held) << "released with its holder";
}

// The system drops the lock of a process that was killed: no stale lock keeps the folder.
TEST_F(FolderLockTest, AKilledHolderLeavesTheFolderFree)
{
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        const engine::FolderLock lock(m_folder.string());
        const char held = lock.getState() == engine::FolderLock::State::Held ? 'y' : 'n';
        static_cast<void>(::write(ready[1], &held, 1));
        ::pause();
        ::_exit(0);
    }
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ASSERT_EQ(held, 'y');
    EXPECT_EQ(engine::FolderLock(m_folder.string()).getState(), engine::FolderLock::State::HeldByAnother);
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    const engine::FolderLock after(m_folder.string());
    EXPECT_EQ(after.getState(), engine::FolderLock::State::Held);
    EXPECT_EQ(after.getHolder(), 0) << "the holder names only another process";
}

// A lock file that is a link is not followed: it could lead anywhere.
TEST_F(FolderLockTest, ALinkInPlaceOfTheLockFileIsRefused)
{
    const fs::path elsewhere = m_folder / "elsewhere";
    fs::create_symlink(elsewhere, m_folder / engine::FolderLock::kFileName);
    const engine::FolderLock lock(m_folder.string());
    EXPECT_EQ(lock.getState(), engine::FolderLock::State::Unavailable);
    EXPECT_FALSE(lock.getProblem().empty());
    EXPECT_FALSE(fs::exists(elsewhere));
}

} // namespace
