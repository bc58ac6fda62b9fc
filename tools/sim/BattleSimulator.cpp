/*
 * Turns one set of options into a game state and then fights seeded battles on it. Set-up runs in
 * a fixed order: settings and save, database checks, battle kind and slot locks, then the player's
 * side, which needs those locks. Each fight builds a new scene and battle manager, steps them
 * frame by frame and copies the result out before tearing them down. Much of the data travels
 * through the game's process-wide singletons and database layer instead of arguments, so the order
 * of steps matters.
 */
#include "BattleSimulator.h"

#include <algorithm>
#include <filesystem>

#include "Classes/shell/AssetLoader.h"
#include "Classes/battle/BattleManager.h"
#include "Classes/data/DBHelper.h"
#include "Classes/data/DBSchema.h"
#include "Classes/data/CampaignDifficulty.h"
#include "Classes/state/GameConst.h"
#include "Classes/heroes/HeroManager.h"
#include "Classes/data/Tables.h"
#include "Classes/formation/AutoFormation.h"
#include "Classes/formation/RememberedFormation.h"
#include "Classes/tasks/TaskManager.h"
#include "engine/2d/Director.h"
#include "engine/2d/Scene.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Random.h"
#include "engine/base/UserDefault.h"

namespace {

constexpr int kLevelBattle = 0;
constexpr int kTaskBattle = 1;
constexpr int kLaneWon = 1;
constexpr int kLaneLost = 2;

int standing(const HeroFactoryArray& units)
{
    return static_cast<int>(std::count_if(units.begin(), units.end(),
                                          [](const auto& unit) { return unit->getStatus() != STATUS_DIED; }));
}

} // namespace

// A lane cut while undecided counts neither here nor in lanesLost: lanes {1, 1, 2, 0, 1} give 3
// won and 1 lost.
int BattleOutcome::lanesWon() const
{
    return static_cast<int>(std::count(lanes.begin(), lanes.end(), kLaneWon));
}

int BattleOutcome::lanesLost() const
{
    return static_cast<int>(std::count(lanes.begin(), lanes.end(), kLaneLost));
}

// The simulator already owns the install when setUp runs, so a failed set-up frees both on return
// and leaves only the message in error.
std::unique_ptr<BattleSimulator> BattleSimulator::create(const SimOptions& options, std::string& error)
{
    std::unique_ptr<SimInstall> install = SimInstall::create(options.assetsDir, error);
    if (!install) {
        return nullptr;
    }
    CampaignDifficulty::choose(options.difficulty);
    std::unique_ptr<BattleSimulator> simulator(new BattleSimulator(options, std::move(install)));
    if (!simulator->setUp(error)) {
        return nullptr;
    }
    return simulator;
}

BattleSimulator::BattleSimulator(const SimOptions& options, std::unique_ptr<SimInstall> install)
    : m_options(options)
    , m_install(std::move(install))
    , m_quiet(std::make_unique<engine::LogCapture>())
{
}

// Members are destroyed in reverse order of declaration, so without the explicit reset m_quiet
// would go before m_install.
BattleSimulator::~BattleSimulator()
{
    // The install drops the game's singletons while the log is still quiet.
    m_install.reset();
}

bool BattleSimulator::setUp(std::string& error)
{
    // The roster reads the player level from the settings when the player state is first built.
    engine::UserDefault::getInstance()->setIntegerForKey("level", m_options.level);
    engine::UserDefault::getInstance()->flush();
    // The save must be in place before later steps read player data, or they would work on the
    // install's fresh copy.
    if (!m_options.saveFile.empty() && !installSave(error)) {
        return false;
    }
    if (!checkGameDatabase(error) || !checkEnemy(error)) {
        return false;
    }
    GameConst* state = GameConst::shareConst();
    state->m_bSound = false;
    state->m_bMusic = false;
    setBattleKind();
    // Without a city, taskDifficulty must hold a value. The locks come before setUpPlayer because
    // restoring, placing and dealing a formation all consult them.
    m_locks = m_options.city ? SlotLocks::forLevel(*m_options.city) : SlotLocks::forTask(*m_options.taskDifficulty);
    if (!setUpPlayer(error)) {
        return false;
    }
    loadAnimations();
    digestLog(m_setUpLog);
    return true;
}

// Clearing after taking puts each captured line in one digest only, the set-up's or the battles'.
void BattleSimulator::digestLog(LogDigest& digest)
{
    digest.take(m_quiet->text());
    m_quiet->clear();
}

bool BattleSimulator::installSave(std::string& error) const
{
    auto* files = engine::FileUtils::getInstance();
    // The player's file, named from where the simulator runs: never looked up among the assets.
    const std::optional<std::string> content = files->readFile(std::filesystem::absolute(m_options.saveFile).string());
    if (!content) {
        error = "cannot read the save " + m_options.saveFile;
        return false;
    }
    if (!files->writeFileAtomically(files->getWritablePath() + "save.db", *content)) {
        error = "cannot copy the save " + m_options.saveFile + " into " + m_install->folder().string();
        return false;
    }
    return true;
}

// A database that cannot be read gives empty tables, which would otherwise read as a missing army
// or unknown heroes.
bool BattleSimulator::checkGameDatabase(std::string& error) const
{
    DBHelper::OpenDB();
    const std::string problem = gameDatabaseProblem();
    DBHelper::CloseDB();
    if (problem.empty()) {
        return true;
    }
    error = "game database damaged: " + (m_install->assets() / "game").string() + " (" + problem +
            "); rebuild the assets or pass --assets DIR";
    return false;
}

// Empty when the open game database reads whole and holds the game's tables.
std::string BattleSimulator::gameDatabaseProblem()
{
    // quick_check answers a sound file with the single row "ok" and a damaged one with rows of
    // problems, of which the first is reported. No row at all means the statement failed, so the
    // database layer's own message is used if there is one.
    RowList check = DBHelper::GetTable("PRAGMA quick_check");
    if (check.empty()) {
        return DBHelper::errMsg ? DBHelper::errMsg : "it cannot be read";
    }
    const std::string verdict = check.front().begin()->second;
    if (verdict != "ok") {
        return verdict;
    }
    // An empty database passes quick_check too, so the hero table is looked for as well.
    if (!DBHelper::tableIsExist(DBSchema::HeroBasic::kTable)) {
        return "it holds no hero table";
    }
    return "";
}

// A city's army is a table named by the prefix plus the city id. A task has no such table to look
// for, since fight generates its army.
bool BattleSimulator::checkEnemy(std::string& error) const
{
    if (!m_options.city) {
        return true;
    }
    DBHelper::OpenDB();
    const bool exists = DBHelper::tableIsExist(DBSchema::HumanLevel::kTablePrefix + std::to_string(*m_options.city));
    DBHelper::CloseDB();
    if (!exists) {
        error = "the game database has no army for city " + std::to_string(*m_options.city) +
                " (the cities are 1000, 1010, ... 1140)";
    }
    return exists;
}

void BattleSimulator::setBattleKind() const
{
    GameConst* state = GameConst::shareConst();
    if (m_options.city) {
        state->m_nBattleType = kLevelBattle;
        state->m_nBattleLevelId = *m_options.city;
        return;
    }
    state->m_nBattleType = kTaskBattle;
    state->m_nTaskType = m_options.taskKind;
    state->m_nTaskDifficulty = *m_options.taskDifficulty;
    // Built now: its first deal draws random numbers, which must not shift the first battle's.
    TaskManager::shareManager();
}

bool BattleSimulator::checkHeroTypes(const std::vector<RosterEntry>& roster, std::string& error) const
{
    RowList& types = Tables::getTables()->m_vecHeroBasic;
    for (const RosterEntry& entry : roster) {
        const bool known = std::any_of(types.begin(), types.end(), [&](RowMap& row) {
            return DBHelper::toInt(row, DBSchema::HeroBasic::kId) == entry.hero.heroId;
        });
        if (!known) {
            error = "hero type " + std::to_string(entry.hero.heroId) + " is not in the game database";
            return false;
        }
    }
    return true;
}

// The first source present wins: the save's remembered formation, then an explicit formation, then
// a roster dealt automatically.
bool BattleSimulator::setUpPlayer(std::string& error)
{
    if (!m_options.saveFile.empty()) {
        m_formation = RememberedFormation::restore(m_locks);
    } else if (m_options.formation) {
        if (!placeFormation(*m_options.formation, error)) {
            return false;
        }
    } else {
        if (!checkHeroTypes(m_options.roster, error)) {
            return false;
        }
        replaceRoster(m_options.roster);
        // Dropped after the package rows change, so that shareManager builds a new instance and
        // the deal does not use heroes held by an older one.
        HeroManager::destroyInstance();
        m_formation = AutoFormation::deal(HeroManager::shareManager()->getArrayAllHeroes(), m_locks);
    }
    // fight hands the battle manager no formation, so all three sources end in this one stored
    // copy.
    RememberedFormation::save(m_formation);
    return true;
}

void BattleSimulator::replaceRoster(const std::vector<RosterEntry>& roster) const
{
    DBHelper::OpenSaveDB();
    DBHelper::excute(std::string("DELETE FROM ") + DBSchema::HeroPackage::kTable);
    DBHelper::CloseDB();
    Tables* tables = Tables::getTables();
    // The delete went straight to the save database, so the table objects are refreshed before
    // heroes are added to them.
    tables->refreshTablePackAllDate();
    for (const RosterEntry& entry : roster) {
        for (int i = 0; i < entry.count; ++i) {
            tables->addAHeroToPakcage(entry.hero.heroId, entry.hero.quality);
        }
    }
}

// Two passes are needed because a slot stores a package id, which exists only after the roster is
// written. The first pass rejects locked slots and collects one hero per filled slot before the
// save is changed; the second looks up the ids and marks empty slots -1.
bool BattleSimulator::placeFormation(const FormationSlots& slots, std::string& error)
{
    std::vector<RosterEntry> roster;
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        if (!slots[slot]) {
            continue;
        }
        if (m_locks.isLocked(static_cast<int>(slot))) {
            error = "--formation slot " + std::to_string(slot) + " is locked in this battle";
            return false;
        }
        roster.push_back(RosterEntry{*slots[slot], 1});
    }
    if (!checkHeroTypes(roster, error)) {
        return false;
    }
    replaceRoster(roster);
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        m_formation[slot] = slots[slot] ? packageIdOf(*slots[slot]) : -1;
    }
    return true;
}

// A package id is the row's index in m_vecHeroPackage, so it holds only while those rows keep
// their places. The first row matching type and quality wins, so equal recruits in two slots get
// the same id. No match gives -1, which reads as an empty slot.
int BattleSimulator::packageIdOf(const Recruit& recruit)
{
    RowList& rows = Tables::getTables()->m_vecHeroPackage;
    for (std::size_t id = 0; id < rows.size(); ++id) {
        if (DBHelper::toInt(rows[id], DBSchema::HeroPackage::kHeroId) == recruit.heroId &&
            DBHelper::toInt(rows[id], DBSchema::HeroPackage::kQuality) == recruit.quality) {
            return static_cast<int>(id);
        }
    }
    return -1;
}

void BattleSimulator::loadAnimations()
{
    // Exports already added are not read again, so installs of one asset tree load them once.
    AssetLoader::getInstance()->LoadAnimation();
    AssetLoader::getInstance()->LoadAnim();
}

std::string BattleSimulator::slotText(int slot) const
{
    const auto index = static_cast<std::size_t>(slot);
    if (m_locks.isLocked(slot)) {
        return "#";
    }
    if (m_formation[index] == -1) {
        return "-";
    }
    TableHeropackage* row = Tables::getTables()->getHeroPackage(m_formation[index], GameConst::shareConst()->getTheGameLevel());
    return std::to_string(row->hero_id) + ":" + std::to_string(row->quality);
}

BattleOutcome BattleSimulator::fight(long seed)
{
    auto* director = engine::Director::getInstance();
    director->reset();
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    director->mainLoop();
    // Seeded after the scene's first loop but before the task army and the battle manager are
    // made, so earlier draws cannot shift the battle's random sequence.
    engine::Random::seed(seed);
    if (m_options.taskDifficulty) {
        TaskManager::shareManager()->createTaskEmployQueue(0);
    }
    BattleManager* manager = BattleManager::create();
    scene->addChild(manager);
    manager->setBattleStatus();
    BattleOutcome outcome;
    // As the battle scene does: from the frame after the start, one update of the fight per frame.
    while (!manager->isDecided() && outcome.frames < m_options.frameLimit) {
        director->mainLoop();
        manager->updateBattle();
        ++outcome.frames;
    }
    // Asks the manager instead of comparing frames with the limit: with a limit of 600, a battle
    // decided by update 600 has frames 600 and is not cut.
    outcome.cut = !manager->isDecided();
    const auto& lines = manager->getLines();
    for (std::size_t lane = 0; lane < lines.size() && lane < outcome.lanes.size(); ++lane) {
        outcome.lanes[lane] = lines[lane]->getResultStatus();
        outcome.heroesLeft[lane] = standing(lines[lane]->getHeroes());
        outcome.enemiesLeft[lane] = standing(lines[lane]->getEnemyes());
    }
    // The lanes are read through the manager, so the teardown waits until their results are
    // copied. Draining before digestLog lets lines logged during destruction still count for this
    // battle.
    director->reset();
    engine::AutoreleasePool::current().drain();
    digestLog(m_battleLog);
    return outcome;
}
