/*
 * Calls the desktop host the way the game does, through InterFace, and reads the outcome from the
 * data folder, the shared player state, the running scene and the captured log. The director, the
 * host bridge, the settings and the player state are shared by the whole process, so SetUp()
 * points them at a folder of this process and installs the host last, once a scene is running. The
 * video's length is counted in frames, so running frames plays it without waiting. The event log
 * is also used directly, to fill its files up to their limit.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "Classes/shell/InterFace.h"
#include "Classes/state/GameConst.h"
#include "DesktopHost.h"
#include "FrameStep.h"
#include "NativeEntryPoints.h"
#include "RewardVideoOverlay.h"
#include "TrackEventLog.h"
#include "engine/2d/Director.h"
#include "engine/2d/Layer.h"
#include "engine/input/EventDispatcher.h"
#include "engine/2d/Scene.h"
#include "engine/base/FileUtils.h"
#include "engine/base/HostBridge.h"
#include "engine/base/LogCapture.h"
#include "support/VerboseLog.h"
#include "engine/base/UserDefault.h"
#include "engine/renderer/NullRenderer.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty list, which the size checks then catch. The newline
// that ends the last line adds no empty entry: "a\nb\n" gives two lines.
std::vector<std::string> linesOf(const std::string& path)
{
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The host as the game meets it on the desktop: the shipped pictures, a fresh data folder with
// its own settings file, a running scene and the director's clock.
class DesktopHostTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test programs that run side by side out of each other's folder.
        // Removing the folder first clears what an earlier run with the same id may have left.
        m_folder = fs::temp_directory_path() / ("zorvanel-host-" + std::to_string(::getpid()));
        fs::remove_all(m_folder);
        auto* files = engine::FileUtils::getInstance();
        m_savedPaths = files->getSearchPaths();
        files->setSearchPaths({ZORVANEL_ASSET_DIR});
        files->setWritablePath(m_folder.string());
        // The settings path is changed before the player state is dropped, so the next
        // shareConst() builds its state from the fresh file.
        engine::UserDefault::getInstance()->setFilePath((m_folder / "settings.xml").string());
        GameConst::destroyInstance();
        auto* director = engine::Director::getInstance();
        director->reset();
        // The director gets a pointer to a member of the fixture. Members are destroyed after
        // TearDown(), which resets the director first.
        director->setRenderer(&m_renderer);
        director->runWithScene(engine::Scene::create());
        director->mainLoop();
        // Cancel is the default answer, so a close request does not end the director unless a test
        // asks for Confirm.
        DesktopHost::getInstance()->install(DesktopHost::CloseAnswer::Cancel);
    }
    void TearDown() override
    {
        engine::Director::getInstance()->reset();
        // The handlers go together with the fixture, so a later test in the same process does not
        // call into a host set up for this one.
        engine::HostBridge::getInstance()->unregisterAll();
        GameConst::destroyInstance();
        engine::FileUtils::getInstance()->setSearchPaths(m_savedPaths);
        fs::remove_all(m_folder);
    }
    static void runFrames(int frames)
    {
        for (int i = 0; i < frames; ++i) FrameStep::run();
    }
    static RewardVideoOverlay* overlay()
    {
        // The cast is unchecked: it relies on kName being used for no other child of the running
        // scene. When no video is playing the lookup gives null, and the cast keeps it null.
        return static_cast<RewardVideoOverlay*>(
            engine::Director::getInstance()->getRunningScene()->getChildByName(RewardVideoOverlay::kName));
    }
    // A restart of the game: everything in memory is gone, the data folder stays.
    void restart()
    {
        engine::UserDefault::getInstance()->setFilePath((m_folder / "settings.xml").string());
        GameConst::destroyInstance();
        DesktopHost::getInstance()->install(DesktopHost::CloseAnswer::Cancel);
    }

    fs::path m_folder;
    std::vector<std::string> m_savedPaths;
    engine::NullRenderer m_renderer;
    VerboseLog m_verbose;  // before the capture: its trace lines are read
    engine::LogCapture m_log;  // the player state reports the missing database of this fixture
};

TEST_F(DesktopHostTest, TrackingEventsAreOneJsonObjectALineWithTheTime)
{
    InterFace::shareInterFace()->setTrackEvent("slect_camp", "dark");
    // The quotes inside the value must be escaped in the file; parsing the line has to give back
    // the exact string.
    InterFace::shareInterFace()->setTrackEvent("employ_hero", "hero_id = 101,hero_quality = 4 \"quoted\"");
    const auto lines = linesOf((m_folder / "events.jsonl").string());
    ASSERT_EQ(lines.size(), 2u);
    const auto first = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(first["name"], "slect_camp");
    EXPECT_EQ(first["value"], "dark");
    const std::string time = first["time"];
    // Ten characters of date, a "T", eight of time and a "Z" make 20.
    EXPECT_EQ(time.size(), 20u) << time;
    EXPECT_EQ(time.back(), 'Z') << "wall-clock time in UTC: " << time;
    EXPECT_EQ(nlohmann::json::parse(lines[1])["value"], "hero_id = 101,hero_quality = 4 \"quoted\"");
    const std::vector<std::pair<std::string, std::string>> events = {
        {"slect_camp", "dark"}, {"employ_hero", "hero_id = 101,hero_quality = 4 \"quoted\""}};
    // The host also keeps the events in memory, in the order they were sent, next to the file.
    EXPECT_EQ(DesktopHost::getInstance()->trackedEvents(), events);
    // A fixed time of 0 makes the whole line predictable, so the order of the keys and the final
    // newline can be compared byte by byte.
    EXPECT_EQ(TrackEventLog::formatLine(0, "page", "task"),
              "{\"time\":\"1970-01-01T00:00:00Z\",\"name\":\"page\",\"value\":\"task\"}\n");
}

TEST_F(DesktopHostTest, TheEventFileStaysBelowOneMegabyteAndKeepsOneOldFile)
{
    TrackEventLog log(m_folder.string() + "/");
    const std::string value(20000, 'v');
    // One measured line stands for them all, because the time has a fixed width and both names
    // used here are one character long. A line is 20000 bytes of value plus 54 of keys, time,
    // name, punctuation and newline, 20054 in all.
    const std::size_t lineBytes = TrackEventLog::formatLine(0, "n", value).size();
    // Integer division gives the number of whole lines that fit. The loop fills the file with
    // exactly that many, so the next append is the first that has to start a new file.
    const std::size_t linesPerFile = TrackEventLog::kMaxBytes / lineBytes;
    for (std::size_t i = 0; i < linesPerFile; ++i) log.append("n", value);
    EXPECT_FALSE(fs::exists(log.oldPath())) << "the first file is not full yet";
    EXPECT_EQ(fs::file_size(log.currentPath()), linesPerFile * lineBytes);

    log.append("n", value);
    ASSERT_TRUE(fs::exists(log.oldPath()));
    EXPECT_EQ(fs::file_size(log.oldPath()), linesPerFile * lineBytes) << "the full file is kept whole";
    EXPECT_EQ(fs::file_size(log.currentPath()), lineBytes) << "a new file starts with the line that did not fit";

    // A new process goes on in the same file; the next full file replaces the old one.
    TrackEventLog later(m_folder.string() + "/");
    // The current file already holds one "n" line, so all but the last of these appends fill it
    // and the last one starts a new file. That is why the current file ends with a single line and
    // the old one begins with "n". A log that began afresh here would hold all the "m" lines in
    // the current file.
    for (std::size_t i = 0; i < linesPerFile; ++i) later.append("m", value);
    // Less than kMaxBytes + 1 means at most kMaxBytes: a file may be exactly full.
    EXPECT_LT(fs::file_size(later.currentPath()), TrackEventLog::kMaxBytes + 1);
    EXPECT_LT(fs::file_size(later.oldPath()), TrackEventLog::kMaxBytes + 1);
    EXPECT_EQ(linesOf(later.currentPath()).size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(linesOf(later.oldPath()).front())["name"], "n");
}

TEST_F(DesktopHostTest, WatchingTheVideoShowsTheSequenceThenPaysOnce)
{
    auto* state = GameConst::shareConst();
    const int coins = state->getGameCoin();
    const int diamonds = state->getGameDiamond();
    ASSERT_TRUE(InterFace::shareInterFace()->isShowGift()) << "the first video is ready at once";
    InterFace::shareInterFace()->showVideoReward();
    // The second request comes while the overlay is up. It must neither restart the sequence,
    // which would upset the 50 percent below, nor add a second payment.
    InterFace::shareInterFace()->showVideoReward();  // a second press changes nothing
    ASSERT_NE(overlay(), nullptr) << m_log.text();
    EXPECT_FALSE(InterFace::shareInterFace()->isShowGift());

    // Half the frames must put the bar at 50. The two halves reach the end of the video only
    // because kVideoFrames is even; with an odd number, integer division would leave one frame to
    // run.
    runFrames(DesktopHost::kVideoFrames / 2);
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(overlay()->getBarPercent(), 50);
    EXPECT_EQ(state->getGameCoin(), coins) << "nothing is paid while the video plays";

    runFrames(DesktopHost::kVideoFrames / 2);
    EXPECT_EQ(overlay(), nullptr) << "the sequence is gone when the video ends";
    EXPECT_EQ(state->getGameCoin(), coins + 100);
    EXPECT_EQ(state->getGameDiamond(), diamonds + 2);
    // Runs on past the end, so a payment repeated in a later frame would show.
    runFrames(60);
    EXPECT_EQ(state->getGameCoin(), coins + 100) << "paid exactly once";
}

// What plays under the video: it counts the touches and back keys that reach it.
class SceneUnderTheVideo : public engine::Layer {
public:
    static SceneUnderTheVideo* create() { return engine::createAutoreleased<SceneUnderTheVideo>(); }
    bool init() override
    {
        if (!engine::Layer::init()) return false;
        setTouchEnabled(true);
        setKeypadEnabled(true);
        return true;
    }
    // Counts the touch and, as the count is then above 0, returns true to claim it.
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return ++touches > 0; }
    void onKeyBackClicked() override { ++backKeys; }
    int touches = 0;
    int backKeys = 0;
};

TEST_F(DesktopHostTest, TheSceneUnderThePlayingVideoGetsNoTouchAndNoBackKey)
{
    auto* under = SceneUnderTheVideo::create();
    // Added before the video starts, so the overlay comes on top of a layer that is already
    // listening.
    engine::Director::getInstance()->getRunningScene()->addChild(under);
    auto* input = engine::Director::getInstance()->getEventDispatcher();
    InterFace::shareInterFace()->showVideoReward();
    runFrames(1);
    input->touchBegan(engine::Vec2(100, 100));
    input->touchEnded(engine::Vec2(100, 100));
    // The back key is reported as handled although the layer below never sees it: the playing
    // video uses it up.
    EXPECT_TRUE(input->keyBack());
    EXPECT_EQ(under->touches, 0);
    EXPECT_EQ(under->backKeys, 0);
    runFrames(DesktopHost::kVideoFrames);
    input->touchBegan(engine::Vec2(100, 100));
    input->touchEnded(engine::Vec2(100, 100));
    input->keyBack();
    EXPECT_EQ(under->touches, 1) << "the scene takes touches again once the video is over";
    EXPECT_EQ(under->backKeys, 1);
}

TEST_F(DesktopHostTest, TheNextVideoComesAfterTenMinutesOfPlayEvenAcrossRestarts)
{
    InterFace::shareInterFace()->showVideoReward();
    runFrames(DesktopHost::kVideoFrames);
    const int rewardedAt = DesktopHost::getInstance()->getPlaySeconds();
    // This pointer is still used after restart(), which installs the host again but does not
    // destroy it.
    auto* host = DesktopHost::getInstance();
    // Five minutes of play, then the game is closed and started again.
    while (host->getPlaySeconds() < rewardedAt + 300) host->update();
    restart();
    // Of the 300 seconds played, at least 240 must have been stored. The waiting time is measured
    // in this play clock, so what a restart loses has to be played again.
    EXPECT_GE(DesktopHost::getInstance()->getPlaySeconds(), rewardedAt + 240) << "at most a minute of the clock is lost";
    EXPECT_FALSE(InterFace::shareInterFace()->isShowGift()) << "restarting does not bring the video back";
    const int coins = GameConst::shareConst()->getGameCoin();
    // Asking too early is harmless: even after as many frames as a whole video takes, the coins
    // are unchanged.
    InterFace::shareInterFace()->showVideoReward();
    runFrames(DesktopHost::kVideoFrames);
    EXPECT_EQ(GameConst::shareConst()->getGameCoin(), coins) << "no video to watch yet";

    while (host->getPlaySeconds() < rewardedAt + DesktopHost::kRewardIntervalSeconds - 1) host->update();
    // The two loops test both sides of the limit: one second short of the interval there is no
    // gift, and on reaching it the gift is back.
    EXPECT_FALSE(InterFace::shareInterFace()->isShowGift());
    while (host->getPlaySeconds() < rewardedAt + DesktopHost::kRewardIntervalSeconds) host->update();
    EXPECT_TRUE(InterFace::shareInterFace()->isShowGift());
}

TEST_F(DesktopHostTest, TheCloseRequestStaysOrLeavesAsThePlayerAnswers)
{
    // Cancel has to come first. Confirm ends the director, and nothing in the loop resets it, so
    // the reverse order would find it already ended in the Cancel case.
    const struct {
        DesktopHost::CloseAnswer answer;
        bool ended;
    } cases[] = {{DesktopHost::CloseAnswer::Cancel, false}, {DesktopHost::CloseAnswer::Confirm, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ended);
        // Cleared for each answer, so the log checks below read the lines of this request and not
        // those of the one before.
        m_log.clear();
        DesktopHost::getInstance()->setCloseAnswer(c.answer);
        InterFace::shareInterFace()->sendCloseAppMessage();
        EXPECT_EQ(ispre_exit, 0);
        EXPECT_EQ(engine::Director::getInstance()->isEnded(), c.ended);
        // The log shows whether the call found a handler: the first text says that the method does
        // not exist, the second that the call has finished.
        EXPECT_FALSE(m_log.contains("jni:此方法不存在"));
        EXPECT_TRUE(m_log.contains("jni:jni-java执行完毕"));
    }
}

TEST_F(DesktopHostTest, TheAdvertisingWallExistsAndShowsNothing)
{
    // The count is taken before the call, so a node added to the scene by the wall would show as a
    // difference. The missing log text shows that the request has a handler, even though nothing
    // appears.
    const std::size_t children = engine::Director::getInstance()->getRunningScene()->getChildrenCount();
    InterFace::shareInterFace()->showADWall();
    EXPECT_FALSE(m_log.contains("jni:此方法不存在"));
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene()->getChildrenCount(), children);
}

} // namespace
