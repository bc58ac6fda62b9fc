#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Classes/battle/BattleManager.h"
#include "Classes/battle/BattleWarScene.h"
#include "Classes/data/DBHelper.h"
#include "Classes/data/LevelInfo.h"
#include "Classes/heroes/HeroManager.h"
#include "Classes/map/LevelOffer.h"
#include "Classes/shell/HostCalls.h"
#include "Classes/shell/LoadingScene.h"
#include "Classes/state/GameConst.h"
#include "Classes/state/TalentManager.h"
#include "Classes/tasks/TaskManager.h"
#include "engine/2d/Director.h"
#include "engine/2d/LayerColor.h"
#include "engine/2d/Scene.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/TextureCache.h"
#include "engine/armature/Armature.h"
#include "engine/input/EventDispatcher.h"
#include "engine/renderer/OffscreenRenderer.h"
#include "engine/base/HostBridge.h"
#include "engine/base/Random.h"
#include "engine/base/RefPtr.h"
#include "engine/base/UserDefault.h"
#include "Classes/battle/ArmatureSprite.h"
#include "Classes/battle/HeroLine.h"
#include "Classes/battle/MagicArrow.h"
#include "Classes/shell/PausePanel.h"
#include "Classes/shell/SettingsPanel.h"
#include "Classes/shell/SoundPaths.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "battle/BattleSceneFixture.h"
#include "support/UiExpect.h"
#include "layout/LayoutNames.h"

namespace WarUi = layout::BattleWarScene;

#include <algorithm>

namespace {

int countOf(const std::vector<std::string>& fullPaths, const std::string& assetPath)
{
    return static_cast<int>(std::count_if(fullPaths.begin(), fullPaths.end(), [&](const std::string& path) {
        return path.size() >= assetPath.size() && path.ends_with(assetPath);
    }));
}

// A point of the sky beside the result panel, which no unit or widget covers.
constexpr int kSkyX = 60;
constexpr int kSkyY = 140;

class BattleWarSceneTest : public BattleSceneFixture {
protected:
    struct Wallet {
        int coins, diamonds, exp, level, day;
        bool operator==(const Wallet&) const = default;
    };

    // What the city's pop-up and the board leave behind: the battle cache of the city and the
    // saved formation.
    void prepareLevelBattle(int levelId, const Formation& formation)
    {
        engine::RefPtr<LevelInfo> cities(LevelInfo::create());
        const auto city = cities->getLevelDateById(levelId);
        LevelOffer::fromLevel(*city, *TalentManager::shareManager()).writeBattleCache(*state());
        ASSERT_TRUE(LevelOffer::startLevelBattle(*state(), levelId));
        DBHelper::saveMemoryQuene(formation.data());
        m_before = wallet();
        m_expToNextLevel = state()->getExpUpdateValue();
    }
    // A city whose army has left: every lane is won as soon as the fight starts.
    static void emptyArmy(int levelId)
    {
        execOnGame("UPDATE human_level_" + std::to_string(levelId) + " SET hero_id = -1, level = -1, quality = -1");
    }

    // Frames until the battle is decided; false at the limit.
    bool fightToTheEnd(int limit = 60 * 150)
    {
        for (int frame = 0; frame < limit; ++frame) {
            const BATTLEWAR_STATUS status = m_pBattle->getStatus();
            if (status == BATTLEWAR_WIN || status == BATTLEWAR_LOSE) {
                return true;
            }
            ui().advanceFrames(1);
        }
        return false;
    }
    // The same, then until the result panel stands with its presentation played.
    bool fightToTheResult()
    {
        if (!fightToTheEnd()) {
            return false;
        }
        ui().advanceFrames(120);
        return true;
    }

    std::string label(const std::string& path)
    {
        if (auto* atlas = ui().findAs<engine::ui::TextAtlas>(path)) return atlas->getString();
        if (auto* words = ui().findAs<engine::ui::TextBMFont>(path)) return words->getString();
        return "<not shown>";
    }
    int lightsShown(const char* prefix)
    {
        int shown = 0;
        for (int i = 0; i < BattleWarScene::kLights; ++i) {
            shown += ui().isShown(prefix + std::to_string(i)) ? 1 : 0;
        }
        return shown;
    }
    Wallet wallet() const
    {
        return {state()->getGameCoin(), state()->getGameDiamond(), state()->getTheGameExp(), state()->getTheGameLevel(),
                state()->getTimeDay()};
    }
    static int cityState(int levelId) { return DBHelper::getLevelSaveStatus(0, levelId); }
    // The battle cache as the pop-up wrote it, paid on top of what the player had before.
    Wallet afterVictory(int coinsWon) const
    {
        Wallet after = m_before;
        after.coins += coinsWon - state()->m_nExpendCoin;
        after.diamonds += state()->m_nAwardDiamond;
        after.exp += state()->m_nAwardExp;
        if (after.exp >= m_expToNextLevel) {
            after.exp -= m_expToNextLevel;
            ++after.level;
        }
        after.day += state()->m_nExpendDay;
        return after;
    }
    Wallet afterDefeat() const
    {
        Wallet after = m_before;
        after.coins -= state()->m_nExpendCoin;
        after.day += state()->m_nExpendDay;
        return after;
    }

    Wallet m_before{};
    int m_expToNextLevel = 0;
};

} // namespace

TEST_F(BattleWarSceneTest, WaitsThenOpensThenFights)
{
    prepareLevelBattle(1000, startingFormation());
    startBattle();
    EXPECT_EQ(m_pBattle->getStatus(), BATTLEWAR_WAIT);
    EXPECT_FALSE(ui().isShown(WarUi::vectory_bound)) << "no result before the battle";
    EXPECT_FALSE(ui().isShown(WarUi::fail_bound));
    EXPECT_EQ(lightsShown("blue") + lightsShown("red"), 0);

    ui().advanceFrames(BattleWarScene::kWaitFrames - 2);
    EXPECT_EQ(m_pBattle->getStatus(), BATTLEWAR_WAIT) << "the 150-frame wait";
    ui().advanceFrames(1);
    EXPECT_EQ(m_pBattle->getStatus(), BATTLEWAR_OPENING);
    ASSERT_NE(m_pBattle->getOpening(), nullptr);
    EXPECT_TRUE(m_pBattle->getOpening()->isVisible());
    EXPECT_EQ(m_pBattle->getOpening()->getAnimation()->getCurrentMovementID(), "Animation1");
    EXPECT_EQ(countOf(effectsPlayed(), SoundPaths::kSword), 1);

    ui().advanceFrames(120);
    EXPECT_EQ(m_pBattle->getOpening(), nullptr) << "the opening animation is gone when it ends";
    EXPECT_EQ(m_pBattle->getStatus(), BATTLEWAR_FIGHT);
}

// The battlefield by city (its background number) or by god (Prometheus on his own fields, the
// others on the Minotaur's), one of two pictures at random.
TEST_F(BattleWarSceneTest, TheBattlefieldFollowsTheCityOrTheGod)
{
    const struct {
        int battleType, levelId, taskType;
        std::vector<std::string> pictures;
    } cases[] = {
        {0, 1000, 0, {"UI/scene0.png"}},
        {0, 1060, 0, {"UI/scene3.png"}},
        {0, 1140, 0, {"UI/scene5.png"}},
        {1, 1000, 1, {"UI/p0.png", "UI/p1.png"}},
        {1, 1000, 0, {"UI/m0.png", "UI/m1.png"}},
    };
    for (const auto& c : cases) {
        state()->m_nBattleType = c.battleType;
        state()->m_nBattleLevelId = c.levelId;
        state()->m_nTaskType = c.taskType;
        startBattle();
        auto* field = dynamic_cast<engine::Sprite*>(m_pBattle->getBattlefield());
        ASSERT_NE(field, nullptr) << c.levelId;
        EXPECT_EQ(field->getAnchorPoint(), engine::Vec2(0, 0));
        int matches = 0;
        for (const std::string& picture : c.pictures) {
            matches += field->getTexture() == engine::TextureCache::getInstance()->getTextureForKey(picture) ? 1 : 0;
        }
        EXPECT_EQ(matches, 1) << c.pictures.front();
    }
}

TEST_F(BattleWarSceneTest, TheLargestDrawTakesTheGodsSecondBattlefield)
{
    state()->m_nBattleType = 1;
    state()->m_nBattleLevelId = 1000;
    for (const auto& [taskType, picture] : {std::pair{0, "UI/m1.png"}, std::pair{1, "UI/p1.png"}}) {
        state()->m_nTaskType = taskType;
        {
            const engine::Random::FixedDraws largest(engine::Random::kLargestDraw);
            startBattle();
        }
        auto* field = dynamic_cast<engine::Sprite*>(m_pBattle->getBattlefield());
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->getTexture(), engine::TextureCache::getInstance()->getTextureForKey(picture)) << picture;
    }
}

// A task battle won books the task: the god has one task fewer.
TEST_F(BattleWarSceneTest, ATaskVictoryBooksTheTask)
{
    TaskManager* tasks = TaskManager::shareManager();
    const auto tasksOffered = [tasks] {
        return static_cast<int>(std::count_if(std::begin(tasks->m_nTabDiff[TASK_MINOTAUR]),
                                              std::end(tasks->m_nTabDiff[TASK_MINOTAUR]),
                                              [](int difficulty) { return difficulty != -1; }));
    };
    if (tasks->m_nTabDiff[TASK_MINOTAUR][0] == -1) {
        tasks->refreshTask(TASK_MINOTAUR);  // the month's deal, as the map makes it
    }
    ASSERT_NE(tasks->m_nTabDiff[TASK_MINOTAUR][0], -1) << "the Minotaur has a task";
    state()->m_nBattleType = 1;
    state()->m_nTaskType = TASK_MINOTAUR;
    state()->m_nTaskIndex = 0;
    state()->m_nTaskDifficulty = tasks->m_nTabDiff[TASK_MINOTAUR][0];
    const int offered = tasksOffered();
    startBattle();  // no task army was generated: every lane is won at once
    ASSERT_TRUE(fightToTheEnd());
    ASSERT_EQ(m_pBattle->getStatus(), BATTLEWAR_WIN);
    EXPECT_EQ(tasksOffered(), offered - 1);
    const auto events = trackedEvents();
    EXPECT_NE(std::find_if(events.begin(), events.end(), [](const auto& e) { return e.first == "task_victoy"; }),
              events.end());
}

// The whole battle with the fixed seed: what the panel says is what the manager counted, and the
// awards and costs are paid once however often OK is tapped.
TEST_F(BattleWarSceneTest, AWholeBattleShowsTheManagersCountAndPaysOnce)
{
    prepareLevelBattle(1000, startingFormation());
    startBattle();
    ASSERT_TRUE(fightToTheResult());
    const int wins = m_pBattle->getBattleManager()->getWinCount();
    const int losses = m_pBattle->getBattleManager()->getLoseCount();
    ASSERT_EQ(wins + losses, 5);
    ASSERT_GE(wins, 3) << "the starting heroes take the first city with this seed";
    EXPECT_EQ(label(layout::path(WarUi::vectory_bound, WarUi::hero_win)), std::to_string(wins));
    EXPECT_EQ(label(layout::path(WarUi::vectory_bound, WarUi::enemy_win)), std::to_string(losses));
    const int coins = static_cast<int>(static_cast<float>(state()->m_nAwardCoin) * BattleSettlement::coinFactor(wins));
    EXPECT_EQ(label(layout::path(WarUi::vectory_bound, WarUi::num_coin)), std::to_string(coins));
    const char* const factors[] = {"0.9", "1.0", "1.1"};  // three, four and five lanes won
    EXPECT_EQ(label(layout::path(WarUi::vectory_bound, WarUi::fnt_lanes)),
              std::to_string(wins) + " of 5 lanes \u00d7 " + factors[wins - 3]);
    EXPECT_EQ(label(layout::path(WarUi::vectory_bound, WarUi::num_diamond)), std::to_string(state()->m_nAwardDiamond));
    EXPECT_EQ(wallet(), afterVictory(coins));
    EXPECT_EQ(cityState(1000), 5);
    EXPECT_EQ(countOf(effectsPlayed(), SoundPaths::kWinBattle), 1);
    EXPECT_EQ(countOf(effectsPlayed(), SoundPaths::kCoinAppear), 2);

    const Wallet paid = wallet();
    engine::ui::Widget* ok = ui().find(layout::path(WarUi::vectory_bound, WarUi::btn_ok));
    ASSERT_NE(ok, nullptr);
    const engine::Vec2 centre = ok->getWorldCenter();
    EXPECT_TRUE(passes(ui().tap(layout::path(WarUi::vectory_bound, WarUi::btn_ok))));
    // The second tap of a double tap, delivered as the mouse delivers it, before the next frame.
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher->touchBegan(centre);
    dispatcher->touchEnded(centre);
    EXPECT_EQ(countOf(effectsPlayed(), SoundPaths::kBtnTouch), 1) << "one button sound";
    EXPECT_EQ(wallet(), paid);
    EXPECT_EQ(HeroManager::shareManager()->m_nShowCount, 1) << "one OK, one count";
    ui().advanceFrames(40);
    ASSERT_NE(runningScene(), nullptr);
    EXPECT_NE(dynamic_cast<LoadingScene*>(runningScene()->getChildren().front()), nullptr)
        << "OK leads through the loading scene";
    EXPECT_EQ(wallet(), paid);
}

// The lights come one a frame, but the coins follow the lanes won: an empty city is won on all
// five lanes in the first frame of the fight, pays the five-lane factor and lights all five.
TEST_F(BattleWarSceneTest, LanesWonTogetherPayTheirFactorAndLightUpOneAFrame)
{
    emptyArmy(1060);
    prepareLevelBattle(1060, startingFormation());
    startBattle();
    ASSERT_TRUE(fightToTheEnd());
    ASSERT_EQ(m_pBattle->getStatus(), BATTLEWAR_WIN);
    const int coins = static_cast<int>(static_cast<float>(state()->m_nAwardCoin) * 1.1f);
    EXPECT_EQ(wallet(), afterVictory(coins));
    EXPECT_EQ(lightsShown("blue"), 1) << "the lights come one a frame";
    ui().advanceFrames(4);
    EXPECT_EQ(lightsShown("blue"), 5) << "the last lights come on the frames after the result";
    EXPECT_EQ(lightsShown("red"), 0);
    ui().advanceFrames(120);
    EXPECT_EQ(label(layout::path(WarUi::vectory_bound, WarUi::num_coin)), std::to_string(coins));
    EXPECT_EQ(label(layout::path(WarUi::vectory_bound, WarUi::fnt_lanes)), "5 of 5 lanes \u00d7 1.1")
        << "the player sees why the coins differ from the city's offer";
    EXPECT_TRUE(ui().isShown(layout::path(WarUi::vectory_bound, WarUi::fnt_lanes)));
    EXPECT_EQ(label(layout::path(WarUi::vectory_bound, WarUi::hero_win)), "5");
    EXPECT_EQ(label(layout::path(WarUi::vectory_bound, WarUi::enemy_win)), "0");
    EXPECT_EQ(lightsShown("blue"), 0) << "the banner hides the lights";
    EXPECT_TRUE(ui().isShown(WarUi::light));
}

// The road network joins its branches at 1040: a win on 1030 leaves an occupied 1040 occupied.
TEST_F(BattleWarSceneTest, AVictoryOnABranchLeavesAnOccupiedJoinCityOccupied)
{
    DBHelper::updateLevelStatus(0, 1040, 5);
    ASSERT_EQ(cityState(1040), 5);
    emptyArmy(1030);
    prepareLevelBattle(1030, startingFormation());
    startBattle();
    ASSERT_TRUE(fightToTheEnd());
    ASSERT_EQ(m_pBattle->getStatus(), BATTLEWAR_WIN);
    EXPECT_EQ(cityState(1030), 5);
    EXPECT_EQ(cityState(1040), 5);
}

TEST_F(BattleWarSceneTest, TheQualityCityAndTheFinalCityRaiseTheirFlags)
{
    const struct {
        int levelId;
        bool quality, end;
    } cases[] = {{1090, true, false}, {1140, false, true}};
    state()->addGameCoin(10000);  // the final city costs more than a new player has
    for (const auto& c : cases) {
        emptyArmy(c.levelId);
        prepareLevelBattle(c.levelId, startingFormation());
        state()->m_bQualityUnlock = false;
        state()->setGameEndPending(false);
        startBattle();
        ASSERT_TRUE(fightToTheEnd());
        ASSERT_EQ(m_pBattle->getStatus(), BATTLEWAR_WIN) << c.levelId;
        EXPECT_EQ(state()->m_bQualityUnlock, c.quality) << c.levelId;
        EXPECT_EQ(DBHelper::isUnlockHero(999), c.quality || c.levelId == 1140) << c.levelId;
        EXPECT_EQ(state()->isGameEndPending(), c.end) << c.levelId;
        EXPECT_EQ(cityState(c.levelId), 5) << c.levelId;
    }
}

// Without heroes every lane is lost at once: the defeat panel, the costs paid and nothing else.
TEST_F(BattleWarSceneTest, ADefeatPaysTheCostsAndNothingElse)
{
    prepareLevelBattle(1010, emptyFormation());
    ASSERT_GT(state()->m_nExpendCoin, 0);
    startBattle();
    const engine::Color4B sky = renderer().readPixel(kSkyX, kSkyY);
    ASSERT_TRUE(fightToTheEnd());
    ASSERT_EQ(m_pBattle->getStatus(), BATTLEWAR_LOSE);
    ui().advanceFrames(120);
    EXPECT_TRUE(ui().isShown(layout::path(WarUi::fail_bound, WarUi::btn_ok)));
    EXPECT_FALSE(ui().isShown(WarUi::vectory_bound));
    EXPECT_EQ(label(layout::path(WarUi::fail_bound, WarUi::hero_win)), "0");
    EXPECT_EQ(label(layout::path(WarUi::fail_bound, WarUi::enemy_win)), "5");
    EXPECT_TRUE(ui().isShown(layout::path(WarUi::fail_bound, WarUi::msg1))) << "a tip";
    // The mask (111) over the backdrop (140) dims what lies under both.
    const engine::Color4B dimmed = renderer().readPixel(kSkyX, kSkyY);
    const float left = (1.0f - 111.0f / 255.0f) * (1.0f - 140.0f / 255.0f);
    for (const auto& [before, after] : {std::pair{sky.r, dimmed.r}, {sky.g, dimmed.g}, {sky.b, dimmed.b}}) {
        EXPECT_NEAR(after, before * left, 3.0) << "the battlefield dims";
    }
    EXPECT_EQ(wallet(), afterDefeat());
    EXPECT_EQ(cityState(1010), 0);
    EXPECT_FALSE(DBHelper::isUnlockHero(101)) << "the city's hero stays locked";
    EXPECT_EQ(countOf(effectsPlayed(), SoundPaths::kLoseBattle), 1);
    const auto events = trackedEvents();
    EXPECT_NE(std::find(events.begin(), events.end(), std::make_pair(std::string("level_fail"), std::string("level_id = 1010"))),
              events.end());

    EXPECT_TRUE(passes(ui().tap(layout::path(WarUi::fail_bound, WarUi::btn_ok))));
    ui().advanceFrames(40);
    EXPECT_EQ(wallet(), afterDefeat());
}

// Every second OK shows the advertising wall.
TEST_F(BattleWarSceneTest, EverySecondOkShowsTheAdvertisingWall)
{
    int walls = 0;
    engine::HostBridge::getInstance()->registerMethod(HostCalls::kHostClassPath, "showADWall", "()V",
                                                      engine::HostBridge::VoidMethod([&walls] { ++walls; }));
    const int expected[] = {0, 1, 1, 2};
    for (int wall : expected) {
        prepareLevelBattle(1010, emptyFormation());
        startBattle();
        ASSERT_TRUE(fightToTheResult());
        ASSERT_TRUE(passes(ui().tap(layout::path(WarUi::fail_bound, WarUi::btn_ok))));
        EXPECT_EQ(walls, wall);
        ui().advanceFrames(40);
    }
}

namespace {

// What the player sees of the battle after a drawn frame: the step it shows, counted from the
// battle's first, and every lane's units and arrows where they stand.
struct BattleFrame {
    unsigned long long step;
    BATTLEWAR_STATUS status;
    int wins, losses;
    std::vector<std::string> lanes;
    bool operator==(const BattleFrame&) const = default;
};

std::string describeLane(const HeroLine& line)
{
    std::string text = "lane " + std::to_string(line.getLineStatus()) + "/" + std::to_string(line.getResultStatus());
    for (const HeroFactoryArray* side : {&line.getHeroes(), &line.getEnemyes()}) {
        text += " |";
        for (const auto& unit : *side) {
            const engine::Vec2 at = unit->getPosition();
            text += " " + std::to_string(at.x) + "," + std::to_string(at.y) + " hp" +
                    std::to_string(unit->getHeroDate()->getLife()) + " s" + std::to_string(unit->getStatus()) + " a" +
                    std::to_string(unit->getAnimStatus());
        }
    }
    for (const MagicArrowArray* arrows : {&line.getHeroArrow(), &line.getEnemyArrow()}) {
        text += " |";
        for (const auto& arrow : *arrows) {
            text += " " + std::to_string(arrow->getPositionX()) + "," + std::to_string(arrow->getPositionY());
        }
    }
    return text;
}

class BattleSpeedTest : public BattleWarSceneTest {
protected:
    // Everything a whole battle leaves: the frames drawn, what the result panel says and what is
    // stored.
    struct WatchedBattle {
        std::vector<BattleFrame> frames;
        std::string heroWin, enemyWin, coins, diamonds;
        Wallet wallet;
        int city;
        bool operator==(const WatchedBattle&) const = default;
    };

    BattleFrame frameShown(unsigned long long firstStep) const
    {
        BattleFrame frame{engine::Director::getInstance()->getTotalFrames() - firstStep, m_pBattle->getStatus(),
                          m_pBattle->getBattleManager()->getWinCount(), m_pBattle->getBattleManager()->getLoseCount(), {}};
        for (const auto& line : m_pBattle->getBattleManager()->getLines()) {
            frame.lanes.push_back(describeLane(*line));
        }
        return frame;
    }

    // The first city with the starting heroes, at the remembered speed, skipped once the fight
    // has begun when asked, through the result panel's presentation; `player` acts before each
    // frame of the fight when given.
    WatchedBattle watch(int speed, bool skip, const std::function<void(int frame)>& player = {})
    {
        WatchedBattle watched{};
        engine::UserDefault::getInstance()->setIntegerForKey(BattleWarScene::kSpeedKey, speed);
        prepareLevelBattle(1000, startingFormation());
        const unsigned long long firstStep = engine::Director::getInstance()->getTotalFrames();
        startBattle();
        if (HasFatalFailure()) return watched;
        watched.frames.push_back(frameShown(firstStep));
        for (int frame = 0; frame < 60 * 150 && !isDecided(); ++frame) {
            if (skip && ui().isShown(WarUi::btn_skip)) {
                EXPECT_TRUE(passes(ui().tap(WarUi::btn_skip)));
            }
            if (player) player(frame);
            ui().advanceFrames(1);
            watched.frames.push_back(frameShown(firstStep));
        }
        ui().advanceFrames(120);
        watched.heroWin = label(layout::path(WarUi::vectory_bound, WarUi::hero_win));
        watched.enemyWin = label(layout::path(WarUi::vectory_bound, WarUi::enemy_win));
        watched.coins = label(layout::path(WarUi::vectory_bound, WarUi::num_coin));
        watched.diamonds = label(layout::path(WarUi::vectory_bound, WarUi::num_diamond));
        watched.wallet = wallet();
        watched.city = cityState(1000);
        return watched;
    }
    bool isDecided() const { return m_pBattle->getStatus() == BATTLEWAR_WIN || m_pBattle->getStatus() == BATTLEWAR_LOSE; }

    // The next battle starts from a new player's game, as the first did.
    void freshGame()
    {
        TearDown();
        SetUp();
    }

    // The frame of `watched` that shows `step`, or null.
    static const BattleFrame* frameAt(const WatchedBattle& watched, unsigned long long step)
    {
        for (const BattleFrame& frame : watched.frames) {
            if (frame.step == step) return &frame;
        }
        return nullptr;
    }

    // The result panel says the same after both battles, and the same is stored.
    static void expectTheSameEnd(const WatchedBattle& normal, const WatchedBattle& other)
    {
        EXPECT_EQ(other.heroWin, normal.heroWin);
        EXPECT_EQ(other.enemyWin, normal.enemyWin);
        EXPECT_EQ(other.coins, normal.coins);
        EXPECT_EQ(other.diamonds, normal.diamonds);
        EXPECT_EQ(other.wallet, normal.wallet);
        EXPECT_EQ(other.city, normal.city);
    }

    // Every frame of `fast` shows a step that `normal` shows too, exactly as `normal` shows it;
    // the number of frames both show.
    static int compareFrames(const WatchedBattle& normal, const WatchedBattle& fast)
    {
        int shared = 0;
        for (const BattleFrame& frame : fast.frames) {
            const BattleFrame* same = frameAt(normal, frame.step);
            if (!same) {
                ADD_FAILURE() << "x1 never shows step " << frame.step;
                continue;
            }
            EXPECT_EQ(*same, frame) << "step " << frame.step;
            ++shared;
        }
        return shared;
    }
};

} // namespace

// x4 shows every fourth step of the same battle up to the result, then the result at x1: the
// lanes, the units and the arrows on each frame both show, the result, the awards and what is
// stored are those of x1.
TEST_F(BattleSpeedTest, AWholeBattleAtX4IsTheBattleAtX1EveryFourthStep)
{
    const WatchedBattle normal = watch(1, false);
    ASSERT_FALSE(HasFatalFailure());
    freshGame();
    const WatchedBattle fast = watch(4, false);
    ASSERT_FALSE(HasFatalFailure());

    ASSERT_GE(normal.frames.size(), 600u) << "a real fight, not an empty city";
    ASSERT_EQ(normal.frames.back().status, BATTLEWAR_WIN);
    for (std::size_t i = 1; i < normal.frames.size(); ++i) {
        ASSERT_EQ(normal.frames[i].step, normal.frames[i - 1].step + 1) << "x1 draws every step";
    }
    for (std::size_t i = 1; i + 1 < fast.frames.size(); ++i) {
        ASSERT_EQ(fast.frames[i].step, fast.frames[i - 1].step + 4) << "x4 draws every fourth step";
    }
    EXPECT_EQ(fast.frames.back().step, normal.frames.back().step) << "the frame of the result is drawn at once";
    const int shared = compareFrames(normal, fast);
    EXPECT_EQ(shared, static_cast<int>(fast.frames.size()));
    EXPECT_GE(shared * 4, static_cast<int>(normal.frames.size()) - 4);
    expectTheSameEnd(normal, fast);
    EXPECT_EQ(engine::Director::getInstance()->getStepsPerFrame(), 1) << "the result presentation runs at x1";
}

// Paused three times (by its button, P and Escape, before and during the fight) and resumed
// after a while each time (by Resume, P and Pause), the battle shows the steps of the one watched
// without a pause, standing on one step while paused, and ends exactly as it.
TEST_F(BattleSpeedTest, APausedAndResumedBattleEndsExactlyAsTheUnpausedOne)
{
    const WatchedBattle normal = watch(1, false);
    ASSERT_FALSE(HasFatalFailure());
    freshGame();
    struct Pause {
        int at, until;
        std::function<engine::ui::UiCheck()> pause, resume;
    };
    const Pause pauses[] = {
        {100, 160, [this] { return ui().tap(WarUi::btn_pause); }, [this] { return ui().tap(PausePanel::kResume); }},
        {400, 530, [this] { return ui().pressKey(engine::KeyCode::P); }, [this] { return ui().pressKey(engine::KeyCode::P); }},
        {700, 701, [this] { return ui().pressBack(); }, [this] { return ui().pressKey(engine::KeyCode::Pause); }},
    };
    int pausedFrames = 0;
    const WatchedBattle paused = watch(1, false, [&](int frame) {
        for (const Pause& p : pauses) {
            if (frame == p.at) {
                EXPECT_TRUE(passes(p.pause())) << frame;
                EXPECT_TRUE(ui().isShown(PausePanel::kResume));
            } else if (frame == p.until) {
                EXPECT_TRUE(passes(p.resume())) << frame;
                EXPECT_FALSE(ui().isShown(PausePanel::kResume));
            }
            pausedFrames += frame >= p.at && frame < p.until ? 1 : 0;
        }
    });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(pausedFrames, 60 + 130 + 1);
    ASSERT_EQ(paused.frames.size(), normal.frames.size() + pausedFrames) << "each paused frame shows the step it stopped on";
    EXPECT_EQ(compareFrames(normal, paused), static_cast<int>(paused.frames.size()));
    EXPECT_EQ(paused.frames.back(), normal.frames.back());
    expectTheSameEnd(normal, paused);
}

// Paused in the fight, the settings opened from the pause panel change the battle speed and the
// effects volume and close by Escape, back to the pause panel; no step of the fight runs from the
// pause to the resume, the battle ends exactly as the unpaused one, and both changes are stored.
TEST_F(BattleSpeedTest, SettingsChangedWhileTheBattleIsPausedLeaveItAsItWasAndAreStored)
{
    namespace SetUi = layout::SettingsPanel;
    const WatchedBattle normal = watch(1, false);
    ASSERT_FALSE(HasFatalFailure());
    freshGame();
    constexpr int kPopupFrames = 30;
    unsigned long long stepsAtPause = 0, stepsAtResume = 0;
    const WatchedBattle changed = watch(1, false, [&](int frame) {
        if (frame != 300) return;
        auto* director = engine::Director::getInstance();
        stepsAtPause = director->getTotalFrames();
        EXPECT_TRUE(passes(ui().pressBack())) << "Escape pauses the battle";
        EXPECT_TRUE(passes(ui().tap(PausePanel::kSettings)));
        ui().advanceFrames(kPopupFrames);
        EXPECT_TRUE(ui().isShown(SetUi::bound_settings));
        EXPECT_TRUE(passes(ui().tap(SetUi::btn_battle_speed)));
        EXPECT_TRUE(passes(ui().tap(layout::path(SetUi::img_sound_volume, SetUi::btn_volume_down))));
        EXPECT_EQ(label(layout::path(SetUi::btn_battle_speed, SetUi::fnt_value)), "X2");
        EXPECT_TRUE(passes(ui().pressBack())) << "Escape closes the settings first";
        ui().advanceFrames(kPopupFrames);
        EXPECT_FALSE(ui().isShown(SetUi::bound_settings));
        EXPECT_TRUE(ui().isShown(PausePanel::kResume));
        EXPECT_TRUE(director->isPaused());
        EXPECT_TRUE(passes(ui().tap(PausePanel::kResume)));
        EXPECT_FALSE(director->isPaused());
        stepsAtResume = director->getTotalFrames();
    });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(stepsAtPause, 0u) << "paused during the fight";
    EXPECT_EQ(stepsAtResume, stepsAtPause) << "the fight stood still under the settings";
    EXPECT_EQ(compareFrames(normal, changed), static_cast<int>(changed.frames.size()));
    EXPECT_EQ(changed.frames.back(), normal.frames.back());
    expectTheSameEnd(normal, changed);
    auto* settings = engine::UserDefault::getInstance();
    EXPECT_EQ(settings->getIntegerForKey(BattleWarScene::kSpeedKey, -1), 2);
    EXPECT_EQ(settings->getIntegerForKey("sound_volume", -1), 90);
}

// The pause stays out of the result: its button goes with the speed controls, and Escape and P
// do nothing then.
TEST_F(BattleSpeedTest, NoPauseOnTheResult)
{
    prepareLevelBattle(1000, startingFormation());
    startBattle();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(ui().isShown(WarUi::btn_pause));
    ASSERT_TRUE(fightToTheEnd());
    ui().advanceFrames(120);
    EXPECT_FALSE(ui().isShown(WarUi::btn_pause));
    EXPECT_TRUE(passes(ui().pressBack())) << "the battle listens to the back key";
    EXPECT_FALSE(ui().pressKey(engine::KeyCode::P));
    EXPECT_FALSE(ui().isShown(PausePanel::kResume));
    EXPECT_FALSE(engine::Director::getInstance()->isPaused());
}

// Skip runs the rest of the fight in the frame after the tap, to the battle the player would
// have watched.
TEST_F(BattleSpeedTest, SkipEndsTheFightInOneFrameWithTheResultOfWatchingIt)
{
    for (int speed : BattleWarScene::kSpeeds) {
        freshGame();
        const WatchedBattle watched = watch(speed, false);
        ASSERT_FALSE(HasFatalFailure());
        freshGame();
        const WatchedBattle skipped = watch(speed, true);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(skipped.frames.back().status, BATTLEWAR_WIN) << speed;
        const BattleFrame& beforeTap = skipped.frames[skipped.frames.size() - 2];
        EXPECT_EQ(beforeTap.status, BATTLEWAR_FIGHT) << "skip comes once the fight has begun";
        EXPECT_LT(beforeTap.step + 300, skipped.frames.back().step) << "the fight goes on long after the tap";
        EXPECT_EQ(compareFrames(watched, skipped), static_cast<int>(skipped.frames.size())) << speed;
        EXPECT_EQ(skipped.frames.back(), watched.frames.back()) << speed;
        EXPECT_EQ(skipped.coins, watched.coins) << speed;
        EXPECT_EQ(skipped.diamonds, watched.diamonds) << speed;
        EXPECT_EQ(skipped.wallet, watched.wallet) << speed;
        EXPECT_EQ(skipped.city, watched.city) << speed;

        // The skipped blows are cut before the result's sound, not heard in a heap.
        const auto& calls = audioCalls();
        const auto lastCall = [&calls](const std::string& what, const std::string& path) {
            for (std::size_t i = calls.size(); i-- > 0;) {
                if (calls[i].what == what && calls[i].path.ends_with(path)) return static_cast<int>(i);
            }
            return -1;
        };
        const int tap = lastCall("playEffect", SoundPaths::kBtnTouch);
        const int result = lastCall("playEffect", SoundPaths::kWinBattle);
        const int stop = lastCall("stopAllEffects", "");
        ASSERT_TRUE(tap >= 0 && tap < stop && stop < result) << "tap, stop, result: " << tap << " " << stop << " " << result;
        const auto effectsBetween = [&calls](int from, int to) {
            return std::count_if(calls.begin() + from + 1, calls.begin() + to, [](const auto& call) { return call.what == "playEffect"; });
        };
        EXPECT_GT(effectsBetween(tap, stop), 10) << "the skipped fight's sounds, all in one frame";
        EXPECT_EQ(effectsBetween(stop, result), 0) << "stopped just before the result's sound";
    }
}

// The speed button cycles x1, x2, x4 and the settings store remembers the choice for the next
// battle; skip shows once the fight has begun, and the result panel shows neither.
TEST_F(BattleSpeedTest, TheSpeedCyclesAndIsRememberedAndTheControlsComeAndGo)
{
    const struct {
        int stored, shown;
    } remembered[] = {{1, 1}, {2, 2}, {4, 4}, {3, 1}, {-1, 1}, {400, 1}};
    for (const auto& c : remembered) {
        engine::UserDefault::getInstance()->setIntegerForKey(BattleWarScene::kSpeedKey, c.stored);
        EXPECT_EQ(BattleWarScene::storedSpeed(), c.shown) << c.stored;
    }

    engine::UserDefault::getInstance()->setIntegerForKey(BattleWarScene::kSpeedKey, 1);
    prepareLevelBattle(1000, startingFormation());
    startBattle();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(ui().isShown(WarUi::btn_speed));
    EXPECT_FALSE(ui().isShown(WarUi::btn_skip)) << "no skip before the fight";
    auto* director = engine::Director::getInstance();
    for (int expected : {2, 4, 1, 2}) {
        ASSERT_TRUE(passes(ui().tap(WarUi::btn_speed)));
        EXPECT_EQ(m_pBattle->getSpeed(), expected);
        EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey(BattleWarScene::kSpeedKey), expected);
        const auto before = director->getTotalFrames();
        ui().advanceFrames(1);
        EXPECT_EQ(director->getTotalFrames() - before, static_cast<unsigned long long>(expected)) << "the wait too";
    }
    engine::UserDefault::getInstance()->setFilePath(engine::UserDefault::getInstance()->getFilePath());
    EXPECT_EQ(BattleWarScene::storedSpeed(), 2) << "the choice is in the settings file";

    while (m_pBattle->getStatus() != BATTLEWAR_FIGHT) ui().advanceFrames(1);
    EXPECT_TRUE(ui().isShown(WarUi::btn_skip)) << "skip once the fight has begun";
    EXPECT_TRUE(ui().isShown(WarUi::btn_speed));
    ASSERT_TRUE(fightToTheEnd());
    EXPECT_FALSE(ui().isShown(WarUi::btn_speed)) << "the result panel shows no controls";
    EXPECT_FALSE(ui().isShown(WarUi::btn_skip));
    ui().advanceFrames(120);
    EXPECT_TRUE(ui().isShown(layout::path(WarUi::vectory_bound, WarUi::btn_ok)));
    EXPECT_EQ(director->getStepsPerFrame(), 1);
    ASSERT_TRUE(passes(ui().tap(layout::path(WarUi::vectory_bound, WarUi::btn_ok))));
    ui().advanceFrames(40);
    EXPECT_EQ(director->getStepsPerFrame(), 1) << "the scenes after the battle run at x1";
}

namespace {

// A whole battle watched at x1, each unit's hits and the frames its figure is drawn tinted.
class HitFlashSceneTest : public BattleWarSceneTest {
protected:
    struct Watch {
        int lastLife;
        int tintedFrames;  // drawn frames of the flash so far; 0 when none shows
    };
    static bool tinted(HeroFactory* unit)
    {
        return unit->getArmatureSprite()->getArmature()->getDisplayedColor() == ArmatureSprite::kHitFlashColor;
    }
    // The units' lives, lane by lane, side by side, in the order the lanes keep them.
    std::string lives() const
    {
        std::string text;
        for (const auto& line : m_pBattle->getBattleManager()->getLines()) {
            for (const HeroFactoryArray* side : {&line->getHeroes(), &line->getEnemyes()}) {
                for (const auto& unit : *side) text += std::to_string(unit->getHeroDate()->getLife()) + " ";
                text += "| ";
            }
        }
        return text;
    }
};

} // namespace

// Every hit is drawn tinted for the flash's frames, then plain; and the fixed seed's battle ends
// on the step, with the lanes and the lives, it ended on before units flashed.
TEST_F(HitFlashSceneTest, EveryHitFlashesForItsFramesAndTheBattleEndsAsBefore)
{
    prepareLevelBattle(1000, startingFormation());
    const unsigned long long firstStep = engine::Director::getInstance()->getTotalFrames();
    startBattle();
    ASSERT_FALSE(HasFatalFailure());
    std::map<HeroFactory*, Watch> watched;
    int hits = 0;
    int flashesEnded = 0;
    for (int frame = 0; frame < 60 * 150 && m_pBattle->getStatus() != BATTLEWAR_WIN; ++frame) {
        ui().advanceFrames(1);
        for (const auto& line : m_pBattle->getBattleManager()->getLines()) {
            for (const HeroFactoryArray* side : {&line->getHeroes(), &line->getEnemyes()}) {
                for (const auto& unit : *side) {
                    const int life = unit->getHeroDate()->getLife();
                    Watch& w = watched.try_emplace(unit.get(), Watch{life, 0}).first->second;
                    if (life < w.lastLife) {
                        ++hits;
                        EXPECT_TRUE(tinted(unit.get())) << "the frame of a hit";
                        w.tintedFrames = 1;
                    } else if (w.tintedFrames > 0 && tinted(unit.get())) {
                        EXPECT_LE(++w.tintedFrames, ArmatureSprite::kHitFlashFrames) << "the flash is short";
                    } else if (w.tintedFrames > 0) {
                        EXPECT_EQ(w.tintedFrames, ArmatureSprite::kHitFlashFrames) << "a whole flash";
                        ++flashesEnded;
                        w.tintedFrames = 0;
                    } else {
                        EXPECT_FALSE(tinted(unit.get())) << "no tint without a hit";
                    }
                    w.lastLife = life;
                }
            }
        }
    }
    EXPECT_GT(hits, 20);
    EXPECT_GT(flashesEnded, 10);
    // What this seed's battle came to before units flashed (the same run with the flash left out).
    EXPECT_EQ(engine::Director::getInstance()->getTotalFrames() - firstStep, 1173u);
    EXPECT_EQ(m_pBattle->getBattleManager()->getWinCount(), 4);
    EXPECT_EQ(m_pBattle->getBattleManager()->getLoseCount(), 1);
    EXPECT_EQ(lives(), "70 -6 | -8 | 70 61 | | 51 | | 41 | | | 69 55 | ");
    EXPECT_EQ(hits, 59);
}
