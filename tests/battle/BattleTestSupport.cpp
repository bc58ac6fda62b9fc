/*
 * Builds a small battle world around a test and takes it down again: private copies of the
 * databases, the fixture animations, a recording audio backend and a running scene. A test makes a
 * line, fills it through addHero and addEnemy, which share makeUnit, and moves time on with fight
 * or frames. Results are then read from the units and the line, from the recorded audio calls or
 * from the count of signs. The helpers use the scene and backend that SetUp leaves in m_pScene and
 * m_pAudio, so they work between SetUp and TearDown.
 */
#include "BattleTestSupport.h"
#include "Classes/battle/HitSpark.h"

#include "Classes/heroes/HeroManager.h"
#include "Classes/heroes/HeroPackage.h"
#include "Classes/shell/AssetLoader.h"
#include "Classes/state/TalentManager.h"
#include "Classes/tasks/TaskManager.h"
#include "Classes/state/GameConst.h"
#include "Classes/shell/MusicUtils.h"
#include "Classes/data/Tables.h"
#include "engine/2d/Director.h"
#include "engine/audio/AudioEngine.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Random.h"
#include "engine/base/UserDefault.h"
#include "support/TestFolder.h"

namespace battletest {

namespace fs = std::filesystem;

UnitStats closeUnit()
{
    return UnitStats{};
}

// Differs from closeUnit in name, hero id, farClose and attack type; life, damage, speed and
// attack distance stay equal, so a test can compare the two kinds.
UnitStats rangedUnit()
{
    UnitStats stats;
    stats.name = "archer";
    stats.heroId = 102;
    stats.farClose = 0;
    stats.typeAttack = 1;
    return stats;
}

// Every singleton that caches game data, so that no test sees a roster or a task another test
// (of any fixture run earlier in the same process) left behind.
void BattleTest::dropGameSingletons()
{
    HeroManager::destroyInstance();
    HeroPackage::destroyInstance();
    TaskManager::destroyInstance();
    TalentManager::destroyInstance();
    MusicUtils::destroyInstance();
    Tables::destroyInstance();
    GameConst::destroyInstance();
}

void BattleTest::SetUp()
{
    dropGameSingletons();
    m_folder = testFolder("battle");
    auto* files = engine::FileUtils::getInstance();
    ASSERT_TRUE(files->setWritablePath(m_folder.string()));
    // Tests work on copies, so the shipped databases stay as they are. copy_file throws when the
    // target exists, hence the folder has to be a fresh one.
    for (const char* database : {"game", "save.db"}) {
        fs::copy_file(fs::path(ZORVANEL_ASSET_DIR) / database, m_folder / database);
    }
    files->setSearchPaths({ZORVANEL_TEST_FIXTURES, ZORVANEL_ASSET_DIR});
    engine::UserDefault::getInstance()->setFilePath((m_folder / "settings.xml").string());
    auto backend = std::make_unique<engine::SilentAudioBackend>();
    // The raw pointer is taken before the move, which hands ownership to the audio engine;
    // playedEffects reads the recorded calls through it.
    m_pAudio = backend.get();
    engine::AudioEngine::start(std::move(backend));
    // Only the fixture animations, whatever an earlier test loaded.
    engine::ArmatureDataManager::getInstance()->removeAll();
    ASSERT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(std::string(ZORVANEL_TEST_FIXTURES) +
                                                                                 "/units.ExportJson"));
    AssetLoader::getInstance()->LoadAnimation();
    engine::Director::getInstance()->reset();
    m_pScene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(m_pScene);
    frames(1);
    // Seeded last, so that random numbers drawn while loading or in the first frame do not shift
    // the sequence a test sees.
    engine::Random::seed(4242);
}

void BattleTest::TearDown()
{
    engine::Director::getInstance()->reset();
    // Drained while the animation data and the game singletons still exist, so that objects
    // released here can still reach them in their destructors.
    engine::AutoreleasePool::current().drain();
    // The fixture animations share their names with the shipped ones: a later test that loads
    // the shipped animations must not fight with these.
    engine::ArmatureDataManager::getInstance()->removeAll();
    dropGameSingletons();
    fs::remove_all(m_folder);
}

void BattleTest::frames(int n)
{
    for (int i = 0; i < n; ++i) {
        engine::Director::getInstance()->mainLoop();
    }
}

void BattleTest::fight(HeroLine* line, int n)
{
    // Frames run one at a time so that the line and its projectiles are updated between them;
    // frames(n) before a single update would be a different fight.
    for (int i = 0; i < n; ++i) {
        frames(1);
        line->updateBattle();
        line->updateMagicArrow();
    }
}

HeroLine* BattleTest::makeLine()
{
    HeroLine* line = HeroLine::create();
    m_pScene->addChild(line);
    return line;
}

// Turns plain stats into a unit ready to fight. The unit comes back without a parent; addHero and
// addEnemy put it on a line.
HeroFactory* BattleTest::makeUnit(const UnitStats& stats, bool player, float x)
{
    HeroDate* record = HeroDate::create();
    record->setName(stats.name);
    record->setHeroId(stats.heroId);
    record->setLevel(1);
    record->setQuality(stats.quality);
    record->setFarClose(stats.farClose);
    record->setLifeBasic(stats.life);
    record->setAttackMinBasic(stats.attackMin);
    record->setAttackMaxBasic(stats.attackMax);
    record->setTypeAttack(stats.typeAttack);
    record->setTypeDefense(stats.typeDefense);
    record->setSpeed(stats.speed);
    record->setAttackFrequency(stats.attackFrequency);
    record->setAttackDistance(stats.attackDistance);
    record->setKnocking(stats.knocking);
    record->setKnockHurt(stats.knockHurt);
    record->setDodge(stats.dodge);
    record->setHurtDistance(stats.hurtDistance);
    // These setters take no value: they work from the bases, level and quality set above, so they
    // must come after them, with the battle value last.
    record->setAttackMin();
    record->setAttackMax();
    record->setLife();
    record->setBattleValue();
    HeroFactory* unit = HeroFactory::create();
    unit->initHero(record);
    // As a child of the unit, the record lives as long as the unit that uses it.
    unit->addChild(record);
    unit->initAnim();
    // An ASSERT cannot be used in a function that returns a value, so a missing animation is
    // reported and the set-up goes on.
    EXPECT_NE(unit->getArmatureSprite(), nullptr) << stats.name;
    unit->setPosition(x, 0);
    unit->setFace(player);
    unit->setStatus(STATUS_IDLE);
    return unit;
}

HeroFactory* BattleTest::addHero(HeroLine* line, const UnitStats& stats, float x)
{
    HeroFactory* unit = makeUnit(stats, true, x);
    line->addHero(unit);
    return unit;
}

HeroFactory* BattleTest::addEnemy(HeroLine* line, const UnitStats& stats, float x)
{
    HeroFactory* unit = makeUnit(stats, false, x);
    line->addEnemy(unit);
    return unit;
}

MagicArrow* BattleTest::makeArrow(int attack, ENUM_TYPE_ATTACK type, float knocking, float knockHurt)
{
    MagicArrow* arrow = MagicArrow::create("Animation/far/archer0.png");
    EXPECT_NE(arrow, nullptr);
    // The attack is passed as both minimum and maximum, so the damage has no spread. Note the
    // order: knockHurt goes before knocking here, the reverse of this helper's own parameters.
    arrow->setMagicArrow(type, attack, attack, knockHurt, knocking);
    return arrow;
}

int BattleTest::playedEffects(const std::string& path) const
{
    int count = 0;
    for (const auto& call : m_pAudio->calls()) {
        // Matching the end of the path lets a test give just the file name, but a longer name with
        // the same ending counts too.
        if (call.what == "playEffect" && call.path.ends_with(path)) {
            ++count;
        }
    }
    return count;
}

int BattleTest::countSigns(HeroLine* line) const
{
    int count = 0;
    for (engine::Node* child : line->getChildren()) {
        // Signs are found by exclusion, so a new kind of child on the line would be counted as one
        // until it is ruled out here.
        if (!dynamic_cast<HeroFactory*>(child) && !dynamic_cast<MagicArrow*>(child) && !dynamic_cast<HitSpark*>(child) &&
            child != line->getWinLose()) {
            ++count;
        }
    }
    return count;
}

} // namespace battletest
