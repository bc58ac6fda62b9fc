/*
 * Sets up battles from a stored formation and an enemy army written into the database, then checks
 * where units stand and how lanes are decided. Both sides number their twenty places as lane * 4 +
 * column, so 19 is column 3 of lane 4. The order matters: armies and formation are written first,
 * then the battle kind is set, and only then is the manager created. After that setBattleStatus
 * starts the fight and each updateBattle counts the lanes won and lost anew.
 */
#include "BattleTestSupport.h"

#include <array>

#include "Classes/battle/BattleManager.h"
#include "Classes/data/DBHelper.h"
#include "Classes/state/GameConst.h"
#include "engine/base/Random.h"

using namespace battletest;

namespace {

constexpr int kFootmen = 0;  // package ids of the shipped starting roster
constexpr int kArchers = 1;

class BattleManagerTest : public BattleTest {
protected:
    // The opener is passed in, so one helper can change the campaign's tables through OpenDB or
    // the save's through OpenSaveDB.
    static void runOn(void (*open)(), const std::string& sql)
    {
        open();
        ASSERT_EQ(DBHelper::excute(sql), 0) << sql;
        DBHelper::CloseDB();
    }

    // The plain pointer carries no length; the array type is what ensures that twenty ids are
    // there.
    static void remember(const std::array<int, 20>& packageIds) { DBHelper::saveMemoryQuene(packageIds.data()); }

    // -1 marks an empty place. It has to be filled in, since 0 is a real package, the footmen.
    static std::array<int, 20> emptyFormation()
    {
        std::array<int, 20> ids;
        ids.fill(-1);
        return ids;
    }

    // Ends with one update, so the counts can be read at once and lanes lacking a side are already
    // decided.
    BattleManager* startLevelBattle(int levelId)
    {
        GameConst::shareConst()->m_nBattleType = 0;
        GameConst::shareConst()->m_nBattleLevelId = levelId;
        BattleManager* manager = BattleManager::create();
        m_pScene->addChild(manager);
        manager->setBattleStatus();
        manager->updateBattle();
        return manager;
    }

    // Frames until every lane is decided (or the limit); the number of fighting frames.
    int fightToTheEnd(BattleManager* manager, int limit = 60 * 120)
    {
        // Starts at 1 for the update made by startLevelBattle. If the limit of 7200 is reached,
        // that number is returned, so the caller must ask isDecided as well.
        int frame = 1;
        while (!manager->isDecided() && frame < limit) {
            frames(1);
            manager->updateBattle();
            ++frame;
        }
        return frame;
    }
};

} // namespace

TEST_F(BattleManagerTest, PlacesLanesAndUnitsByColumn)
{
    // The army is set here, so that the test does not follow the shipped campaign's balance.
    runOn(DBHelper::OpenDB, "UPDATE human_level_1000 SET hero_id = -1, level = -1, quality = -1");
    // Rows 2, 6, 10 and 14 are column 2 of lanes 0 to 3.
    runOn(DBHelper::OpenDB, "UPDATE human_level_1000 SET hero_id = 400, level = 1, quality = 1 WHERE id IN (2, 6, 10, 14)");
    runOn(DBHelper::OpenDB, "UPDATE human_level_1000 SET hero_id = 401, level = 1, quality = 1 WHERE id = 16");
    auto ids = emptyFormation();
    ids[1] = kFootmen;
    ids[19] = kArchers;
    remember(ids);
    BattleManager* manager = startLevelBattle(1000);
    const auto& lines = manager->getLines();
    ASSERT_EQ(lines.size(), 5u);
    // Lanes are 72 apart from the top down: 320 - 72 * 2 = 176 for lane 2.
    const float heights[] = {320, 248, 176, 104, 32};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(lines[i]->getPosition(), engine::Vec2(0, heights[i]));
        EXPECT_EQ(lines[i]->getParent(), manager);
    }
    ASSERT_EQ(lines[0]->getHeroes().size(), 1u);
    // Heroes stand at 60 + 100 * column, so column 1 is at 160 and column 3, below, at 360.
    EXPECT_EQ(lines[0]->getHeroes()[0]->getPositionX(), 160.0f);
    EXPECT_TRUE(lines[0]->getHeroes()[0]->isFace());
    ASSERT_EQ(lines[4]->getHeroes().size(), 1u);
    EXPECT_EQ(lines[4]->getHeroes()[0]->getPositionX(), 360.0f);
    EXPECT_EQ(lines[4]->getHeroes()[0]->getIds(), 4);
    // Goblins in column 2 of lanes 0..3, a shooter in column 0 of lane 4.
    ASSERT_EQ(lines[0]->getEnemyes().size(), 1u);
    // Enemies count from the other side, 900 - 100 * column: column 2 is at 700 and column 0 at
    // 900.
    EXPECT_EQ(lines[0]->getEnemyes()[0]->getPositionX(), 700.0f);
    EXPECT_FALSE(lines[0]->getEnemyes()[0]->isFace());
    ASSERT_EQ(lines[4]->getEnemyes().size(), 1u);
    EXPECT_EQ(lines[4]->getEnemyes()[0]->getPositionX(), 900.0f);
    EXPECT_EQ(lines[4]->getEnemyes()[0]->getHeroDate()->getHeroId(), 401);
}

TEST_F(BattleManagerTest, HeroesOnlyInLaneZeroLoseTheOtherLanesAtTheStart)
{
    // Without a WHERE the whole army is filled, four enemies to a lane, so the four lanes without
    // heroes are lost.
    runOn(DBHelper::OpenDB, "UPDATE human_level_1000 SET hero_id = 400, level = 1, quality = 1");
    auto ids = emptyFormation();
    ids[0] = ids[1] = ids[2] = kFootmen;
    remember(ids);
    BattleManager* manager = startLevelBattle(1000);
    EXPECT_EQ(manager->getLoseCount(), 4);
    EXPECT_EQ(manager->getWinCount(), 0);
    // 0 means undecided: both sides are present here.
    EXPECT_EQ(manager->getLines()[0]->getResultStatus(), 0);
    EXPECT_EQ(manager->getLines()[0]->getEnemyes().size(), 4u);
}

TEST_F(BattleManagerTest, AnEmptyEnemyLaneIsWonAtTheStartWithOrWithoutAHero)
{
    runOn(DBHelper::OpenDB, "UPDATE human_level_1000 SET hero_id = 400, level = 1, quality = 1 WHERE id < 16");
    runOn(DBHelper::OpenDB, "UPDATE human_level_1000 SET hero_id = -1 WHERE id >= 16");
    // The second pass leaves lane 4 empty on both sides, which must still count as won.
    for (bool heroInLaneFour : {true, false}) {
        auto ids = emptyFormation();
        for (int lane = 0; lane < 4; ++lane) {
            ids[static_cast<std::size_t>(lane * 4)] = kFootmen;
        }
        if (heroInLaneFour) {
            ids[16] = kArchers;
        }
        remember(ids);
        BattleManager* manager = startLevelBattle(1000);
        EXPECT_EQ(manager->getLines()[4]->getResultStatus(), 1) << heroInLaneFour;
        // The other four lanes have a unit on each side and are still undecided, so they add to
        // neither count.
        EXPECT_EQ(manager->getWinCount(), 1);
        EXPECT_EQ(manager->getLoseCount(), 0);
        manager->removeFromParent();
    }
}

// Every frame reports the lanes decided so far, not a sum over the frames.
TEST_F(BattleManagerTest, WinsAndLossesAreRecountedEveryFrame)
{
    runOn(DBHelper::OpenDB, "UPDATE human_level_1000 SET hero_id = 400, level = 1, quality = 1 WHERE id < 16");
    runOn(DBHelper::OpenDB, "UPDATE human_level_1000 SET hero_id = -1 WHERE id >= 16");
    auto ids = emptyFormation();
    ids[16] = kFootmen;
    remember(ids);
    BattleManager* manager = startLevelBattle(1000);
    // The counts are read before each step, so the first pass checks the update made at the start.
    // A running sum would reach 5 and 20 by the fifth.
    for (int frame = 1; frame <= 5; ++frame) {
        EXPECT_EQ(manager->getWinCount(), 1) << "frame " << frame;
        EXPECT_EQ(manager->getLoseCount(), 4) << "frame " << frame;
        frames(1);
        manager->updateBattle();
    }
}

TEST_F(BattleManagerTest, TaskBattleTakesItsEnemiesFromTheTaskArmy)
{
    // Places 5 and 6 are columns 1 and 2 of lane 1, facing the hero put at place 4.
    runOn(DBHelper::OpenSaveDB, "UPDATE enemy_task SET hero_id = 401, level = 3, quality = 2 WHERE ids IN (5, 6)");
    auto ids = emptyFormation();
    ids[4] = kFootmen;
    remember(ids);
    GameConst::shareConst()->m_nBattleType = 1;
    BattleManager* manager = BattleManager::create();
    m_pScene->addChild(manager);
    EXPECT_EQ(manager->getBattleKind(), 1);
    // Checked before setBattleStatus: the units are in place as soon as the manager has been
    // created and added.
    ASSERT_EQ(manager->getLines()[1]->getEnemyes().size(), 2u);
    EXPECT_EQ(manager->getLines()[1]->getEnemyes()[0]->getHeroDate()->getLevel(), 3);
    EXPECT_EQ(manager->getLines()[1]->getEnemyes()[1]->getPositionX(), 700.0f);
    manager->setBattleStatus();
    manager->updateBattle();
    // The task army has enemies in lane 1 alone, so the other four lanes are won at the start.
    EXPECT_EQ(manager->getWinCount(), 4);
}

// The whole first city fought from the same seed twice: same lanes, same length.
TEST_F(BattleManagerTest, AWholeBattleRepeatsFromTheSameSeed)
{
    auto ids = emptyFormation();
    for (int lane = 0; lane < 5; ++lane) {
        ids[static_cast<std::size_t>(lane * 4)] = lane < 4 ? kFootmen : kArchers;
        ids[static_cast<std::size_t>(lane * 4 + 1)] = lane < 2 ? kArchers : -1;
    }
    remember(ids);
    std::vector<std::vector<int>> results;
    std::vector<int> lengths;
    for (int run = 0; run < 2; ++run) {
        // Seeded before the manager is created, so that any random number drawn while the battle
        // is set up repeats too.
        engine::Random::seed(99);
        BattleManager* manager = startLevelBattle(1000);
        lengths.push_back(fightToTheEnd(manager));
        std::vector<int> lanes;
        for (const auto& line : manager->getLines()) {
            lanes.push_back(line->getResultStatus());
        }
        results.push_back(lanes);
        EXPECT_TRUE(manager->isDecided());
        manager->removeFromParent();
        frames(1);
    }
    EXPECT_EQ(results[0], results[1]);
    EXPECT_EQ(lengths[0], lengths[1]);
    // Shows that a real fight was compared; two battles decided at the start would also be equal.
    EXPECT_GT(lengths[0], 60) << "the armies had to walk to each other";
}
