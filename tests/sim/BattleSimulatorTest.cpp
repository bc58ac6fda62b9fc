/*
 * Runs whole battles through BattleSimulator, BattleBatch and SimCommand and checks what comes
 * back: repeatable outcomes, the lanes the roster is dealt into, the reason for a refusal and the
 * lines gathered from the game's log. The city tests start from cityBattle and change single
 * fields of the options; many then get their simulator from simulatorFor and read its slots
 * through lane. DamagedAssets lends an asset folder whose files can be spoilt while the shipped
 * tree stays as it is. Its path goes into assetsDir, so the object has to stay alive for as long
 * as a run reads from it.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "BattleBatch.h"
#include "BattleSimulator.h"
#include "SimCommand.h"

namespace fs = std::filesystem;

namespace {

// The roster text reads hero:quality x count, so "100:1x4" is hero 100 of quality 1 four times. A
// text that does not parse makes value() throw, and the message in `error` is lost with it.
SimOptions cityBattle(int city, const std::string& roster, int level = 1)
{
    SimOptions options;
    options.assetsDir = ZORVANEL_ASSET_DIR;
    options.city = city;
    std::string error;
    options.roster = SimOptions::parseRoster(roster, error).value();
    options.level = level;
    return options;
}

// Slots are numbered lane by lane, four to a lane, so lane 1 is slots 4 to 7. In the text "-"
// stands for an empty slot and "#" for a locked one.
std::string lane(const BattleSimulator& simulator, int index)
{
    std::string text;
    for (int column = 0; column < 4; ++column) {
        text += (column ? " " : "") + simulator.slotText(index * 4 + column);
    }
    return text;
}

// A copy of the shipped asset tree made of links, in which the files a test damages are its own.
class DamagedAssets {
public:
    // The process id keeps test programs running side by side apart. Two objects in one process
    // would share the folder, so there must be only one at a time.
    DamagedAssets()
        : m_root(fs::temp_directory_path() / ("zorvanel-sim-damaged-" + std::to_string(::getpid())))
    {
        // A folder left behind under the same name would make create_symlink fail on names that
        // already exist.
        fs::remove_all(m_root);
        linkTree(ZORVANEL_ASSET_DIR, m_root);
    }
    // remove_all deletes the links themselves and does not follow them, so the shipped files stay.
    ~DamagedAssets() { fs::remove_all(m_root); }

    std::string dir() const { return m_root.string(); }

    // Replaces the link at `relative` by a file of the given content (folders on the way become
    // folders of links).
    void write(const fs::path& relative, const std::string& content)
    {
        fs::path at = m_root;
        // Each linked folder on the way is turned into a real one. For
        // "Animation/human/archer/archer0.ExportJson" that is Animation, then human, then archer;
        // otherwise the path would lead through a link into the shipped tree. A folder already
        // made real by an earlier write is left as it is.
        for (const fs::path& part : relative.parent_path()) {
            at /= part;
            if (fs::is_symlink(at)) {
                // The target has to be read before the link is removed, since nothing else
                // remembers it.
                const fs::path target = fs::read_symlink(at);
                fs::remove(at);
                linkTree(target, at);
            }
        }
        // Opening the stream while the link is still there would follow it and truncate the
        // shipped file.
        fs::remove(m_root / relative);
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before a simulator can open the file.
        std::ofstream(m_root / relative, std::ios::binary) << content;
    }

    // A file that cannot be opened gives an empty string, not an error.
    static std::string shipped(const fs::path& relative)
    {
        std::ifstream in(fs::path(ZORVANEL_ASSET_DIR) / relative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    // Goes one level deep: a subfolder becomes a single link, which write() opens up only where it
    // has to.
    static void linkTree(const fs::path& from, const fs::path& to)
    {
        fs::create_directories(to);
        for (const auto& entry : fs::directory_iterator(from)) {
            // The target is made absolute because a relative one would be resolved from the folder
            // that holds the link.
            fs::create_symlink(fs::absolute(entry.path()), to / entry.path().filename());
        }
    }

    fs::path m_root;
};

// ASSERT_TRUE needs a function returning void, so a failure is only recorded here and null is
// returned. Callers assert on the result before they use it.
std::unique_ptr<BattleSimulator> simulatorFor(const SimOptions& options)
{
    std::string error;
    std::unique_ptr<BattleSimulator> simulator = BattleSimulator::create(options, error);
    EXPECT_TRUE(simulator) << error;
    return simulator;
}

} // namespace

TEST(BattleSimulator, TheSameSeedFightsTheSameBattle)
{
    const SimOptions options = cityBattle(1000, "100:1x4,102:1x3");
    // Kept outside the block so that it outlives the first simulator, which is destroyed before
    // the second is created.
    BattleOutcome first;
    {
        auto simulator = simulatorFor(options);
        ASSERT_TRUE(simulator);
        first = simulator->fight(17);
        EXPECT_EQ(simulator->fight(17), first);
    }
    EXPECT_FALSE(first.cut);
    EXPECT_GT(first.frames, 60);
    // Won and lost lanes add up to all five, so no lane ended undecided.
    EXPECT_EQ(first.lanesWon() + first.lanesLost(), 5);
    // A new install in the same process fights it the same way again.
    auto again = simulatorFor(options);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->fight(17), first);
}

// The ends of the scale: twenty legendary footmen of level 15 take the first city in every lane,
// one ordinary footman of level 1 loses every lane of the last.
TEST(BattleSimulator, AnOverwhelmingRosterWinsAndAHopelessOneLoses)
{
    const struct {
        int city;
        const char* roster;
        int level;
        bool won;
    } cases[] = {
        {1000, "100:5x20", 15, true},
        {1140, "100:1x1", 1, false},
    };
    for (const auto& c : cases) {
        auto simulator = simulatorFor(cityBattle(c.city, c.roster, c.level));
        ASSERT_TRUE(simulator);
        for (long seed = 1; seed <= 3; ++seed) {
            const BattleOutcome outcome = simulator->fight(seed);
            EXPECT_FALSE(outcome.cut) << c.city << " seed " << seed;
            EXPECT_EQ(outcome.won(), c.won) << c.city << " seed " << seed;
            EXPECT_EQ(c.won ? outcome.lanesWon() : outcome.lanesLost(), 5) << c.city << " seed " << seed;
        }
    }
}

TEST(BattleSimulator, TheRosterIsDealtByBattleValueThenRosterOrder)
{
    // The hero of quality 2 is dealt first although the roster lists it second; those of quality 1
    // follow in roster order. Four heroes fill part of the first column only, so lane 4 stays
    // empty.
    auto simulator = simulatorFor(cityBattle(1060, "100:1x2,102:2x1,101:1x1", 3));
    ASSERT_TRUE(simulator);
    EXPECT_EQ(lane(*simulator, 0), "102:2 - - -");
    EXPECT_EQ(lane(*simulator, 1), "100:1 - - -");
    EXPECT_EQ(lane(*simulator, 2), "100:1 - - -");
    EXPECT_EQ(lane(*simulator, 3), "101:1 - - -");
    EXPECT_EQ(lane(*simulator, 4), "- - - -");
}

TEST(BattleSimulator, ATaskBattleLocksItsColumnsAndRepeatsItsArmyFromTheSeed)
{
    SimOptions options = cityBattle(0, "100:2x6,102:2x6", 3);
    // cityBattle always sets a city; clearing it leaves the task as the only opponent.
    options.city.reset();
    options.taskDifficulty = 1;
    auto simulator = simulatorFor(options);
    ASSERT_TRUE(simulator);
    // Difficulty 1 leaves two columns open, ten slots for twelve recruits. Five of the six 100:2
    // fill the first column, the sixth opens the second in lane 0, and four 102:2 take the rest;
    // two recruits stay out.
    EXPECT_EQ(lane(*simulator, 0), "100:2 100:2 # #");
    for (int index = 1; index < 5; ++index) {
        EXPECT_EQ(lane(*simulator, index), "100:2 102:2 # #") << index;
    }
    const BattleOutcome first = simulator->fight(3);
    // A battle with another seed in between shows that seed 3 does not depend on what was fought
    // before it.
    simulator->fight(4);
    EXPECT_EQ(simulator->fight(3), first);
}

TEST(BattleSimulator, ABattleThatRunsTooLongIsCut)
{
    SimOptions options = cityBattle(1000, "100:1x4,102:1x3");
    // Far fewer frames than the same roster needs at seed 17, where the battle runs for more than
    // 60.
    options.frameLimit = 30;
    auto simulator = simulatorFor(options);
    ASSERT_TRUE(simulator);
    const BattleOutcome outcome = simulator->fight(1);
    EXPECT_TRUE(outcome.cut);
    EXPECT_EQ(outcome.frames, 30);
    EXPECT_FALSE(outcome.won());
}

TEST(BattleSimulator, OptionsTheDataCannotMeetAreRefused)
{
    SimOptions lockedSlot = cityBattle(1000, "100:1");
    // With the roster gone, the formation is the only source of heroes.
    lockedSlot.roster.clear();
    // Every slot is empty but 7, which is lane 1, column 3 (1 * 4 + 3), a column that city 1000
    // keeps locked.
    lockedSlot.formation = FormationSlots{};
    (*lockedSlot.formation)[7] = Recruit{100, 1};
    SimOptions noAssets = cityBattle(1000, "100:1");
    noAssets.assetsDir = "/nonexistent-zorvanel-assets";
    SimOptions noSave = cityBattle(1000, "100:1");
    noSave.roster.clear();
    noSave.saveFile = "/nonexistent-zorvanel-save.db";
    const struct {
        SimOptions options;
        const char* message;
    } cases[] = {
        {cityBattle(1234, "100:1"), "no army for city 1234"},
        {cityBattle(1000, "100:1x2,999:1"), "hero type 999"},
        {lockedSlot, "slot 7 is locked"},
        {noAssets, "no shipped asset tree"},
        {noSave, "cannot read the save"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(BattleSimulator::create(c.options, error)) << c.message;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST(BattleSimulator, ASaveFightsWithItsRememberedFormationLessTheLockedSlots)
{
    const fs::path save = fs::temp_directory_path() / ("zorvanel-sim-test-" + std::to_string(::getpid()) + ".db");
    // The test changes the database, so it works on a copy.
    fs::copy_file(fs::path(ZORVANEL_ASSET_DIR) / "save.db", save, fs::copy_options::overwrite_existing);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(save.c_str(), &db), SQLITE_OK);
    // The shipped roster: package 0 is four footmen, 1 three archers.
    ASSERT_EQ(sqlite3_exec(db, "UPDATE hero_war_quene SET hero_packageid = ids % 2 WHERE ids < 4", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    // Closed first, so that this connection holds nothing on the file when the simulator reads it.
    sqlite3_close(db);
    SimOptions options = cityBattle(1000, "100:1");
    options.roster.clear();
    // Named as a user would, from the folder the simulator runs in.
    options.saveFile = fs::relative(save).string();
    // With an absolute path the test would pass without trying a relative one.
    ASSERT_NE(options.saveFile.front(), '/');
    auto simulator = simulatorFor(options);
    // Removed ahead of the assertion, which would leave the function on a failure and the file
    // behind.
    fs::remove(save);
    ASSERT_TRUE(simulator);
    // Rows 0 to 3 were given packages 0, 1, 0, 1. The last one falls on slot 3, which is locked,
    // so only three heroes remain.
    EXPECT_EQ(lane(*simulator, 0), "100:1 102:1 100:1 #");
    EXPECT_EQ(lane(*simulator, 1), "- - - #");
}

// A game database that cannot be read must not pass for a city without an army.
TEST(BattleSimulator, ADamagedGameDatabaseIsNamedSo)
{
    const std::string shipped = DamagedAssets::shipped("game");
    const struct {
        const char* what;
        std::string content;
    } cases[] = {
        {"not a database", "these bytes are no database file, whatever the name says"},
        {"cut short", shipped.substr(0, shipped.size() / 3)},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        // Made anew for each case: the folder name is the same, but the previous object has
        // already removed its own.
        DamagedAssets assets;
        assets.write("game", c.content);
        SimOptions options = cityBattle(1000, "100:1x4");
        options.assetsDir = assets.dir();
        std::string error;
        EXPECT_FALSE(BattleSimulator::create(options, error)) << c.what;
        EXPECT_NE(error.find("game database damaged"), std::string::npos) << c.what << ": " << error;
        EXPECT_EQ(error.find("no army"), std::string::npos) << c.what << ": " << error;
    }
}

// A cut-short export of the archer leaves the archers unseen and without a shot: the run says so
// and counts every line the game logged, whatever the number of jobs (the set-up's lines once).
TEST(BattleBatch, TheGamesWarningsComeBackWithTheOutcomes)
{
    DamagedAssets assets;
    const std::string archer = DamagedAssets::shipped("Animation/human/archer/archer0.ExportJson");
    // Half of the file is JSON that breaks off in the middle.
    assets.write("Animation/human/archer/archer0.ExportJson", archer.substr(0, archer.size() / 2));
    SimOptions options = cityBattle(1000, "100:1x4,102:1x3");
    options.assetsDir = assets.dir();
    options.battles = 4;
    std::string error;
    const auto alone = BattleBatch::run(options, error);
    ASSERT_TRUE(alone) << error;
    options.jobs = 2;
    const auto shared = BattleBatch::run(options, error);
    ASSERT_TRUE(shared) << error;
    // Without this check two empty logs would pass the comparison below.
    EXPECT_GT(alone->log.count(), 0);
    EXPECT_EQ(shared->log.count(), alone->log.count());
    ASSERT_FALSE(alone->log.lines().empty());
    EXPECT_NE(alone->log.lines()[0].text.find("archer0.ExportJson"), std::string::npos) << alone->log.report("");
    std::string clean;
    // The same roster on the shipped tree logs nothing, which ties the lines above to the damaged
    // file.
    const auto shippedRun = BattleBatch::run(cityBattle(1000, "100:1x4,102:1x3"), clean);
    ASSERT_TRUE(shippedRun) << clean;
    EXPECT_EQ(shippedRun->log.count(), 0) << shippedRun->log.report("");
}

// What the player of the simulator sees: the figures on standard output, and after them on
// standard error how many lines the game logged and the first of them.
TEST(SimCommand, ARunOnDamagedDataSaysSoOnStandardError)
{
    DamagedAssets assets;
    const std::string archer = DamagedAssets::shipped("Animation/human/archer/archer0.ExportJson");
    assets.write("Animation/human/archer/archer0.ExportJson", archer.substr(0, archer.size() / 2));
    SimOptions options = cityBattle(1000, "100:1x4,102:1x3");
    options.assetsDir = assets.dir();
    options.battles = 2;
    std::ostringstream out;
    std::ostringstream err;
    // Warnings do not fail the run: it returns 0, and only the error stream tells of the damage.
    EXPECT_EQ(SimCommand::run(options, out, err), 0) << err.str();
    EXPECT_NE(out.str().find("battles won"), std::string::npos) << out.str();
    EXPECT_NE(err.str().find("warnings and errors in the game's log"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("archer0.ExportJson"), std::string::npos) << err.str();
    EXPECT_EQ(out.str().find("archer0.ExportJson"), std::string::npos) << "the figures stay apart";
}

TEST(BattleBatch, OutcomesDoNotDependOnTheNumberOfJobs)
{
    SimOptions options = cityBattle(1030, "100:1x5,100:2x2,101:1x2,101:2x1,102:1x3,102:2x1", 3);
    // Five battles cannot be shared out evenly among the three jobs used below.
    options.battles = 5;
    options.seed = 40;
    std::string error;
    const auto alone = BattleBatch::run(options, error);
    ASSERT_TRUE(alone) << error;
    options.jobs = 3;
    const auto shared = BattleBatch::run(options, error);
    ASSERT_TRUE(shared) << error;
    EXPECT_EQ(shared->outcomes, alone->outcomes);
    EXPECT_EQ(shared->slots, alone->slots);
    // The roster holds fourteen heroes, enough to reach all five lanes.
    EXPECT_EQ(alone->emptyLanes(), "");
}

TEST(BattleBatch, AWorkerThatCannotSetUpReportsWhy)
{
    SimOptions options = cityBattle(1234, "100:1");
    options.battles = 4;
    // With two jobs the reason still has to reach the caller's `error`, in the same words
    // BattleSimulator::create uses.
    options.jobs = 2;
    std::string error;
    EXPECT_FALSE(BattleBatch::run(options, error));
    EXPECT_NE(error.find("no army for city 1234"), std::string::npos) << error;
}
