// One frame of a busy battle, updated and drawn on the offscreen 960x720 software renderer: 40
// units, four a side in every lane (two shooters behind two fighters), and about 20 projectiles
// in flight, on the battlefield picture. The battle manager, its lanes, units and projectiles are
// the game's own, built from the shipped databases and unit animations.
//
// The battle's own copy of the databases keeps the scene busy: every unit is a thousand times
// tougher, so nobody falls and all 40 stay in their lanes, clashing, being knocked back and
// walking again; shooters aim 10 frames between shots instead of 40 to 100, which keeps about 20
// projectiles in the air; the last city's army is rearranged to two shooters and two fighters per
// lane like the player's formation. After a warm-up in which the armies meet, every measured
// frame is timed on its own; the median is printed with its share of the 16.7 ms a frame may take
// at 60 frames per second, split into the update (scheduler, actions, skeletal animation, the
// battle's decisions) and the drawing.
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Classes/shell/AssetLoader.h"
#include "Classes/battle/BattleManager.h"
#include "Classes/data/DBHelper.h"
#include "Classes/state/GameConst.h"
#include "Classes/shell/MusicUtils.h"
#include "Classes/data/Tables.h"
#include "engine/2d/Director.h"
#include "engine/2d/Scene.h"
#include "engine/2d/Sprite.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/FileUtils.h"
#include "engine/base/LogCapture.h"
#include "engine/base/Random.h"
#include "engine/base/UserDefault.h"
#include "engine/renderer/OffscreenRenderer.h"

namespace fs = std::filesystem;

namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 720;
constexpr double kFrameBudgetMs = 1000.0 / 60.0;
constexpr double kTargetShare = 0.25;
constexpr int kFullArmyLevel = 1140;  // the last city: four units in every lane
constexpr int kToughness = 1000;
constexpr int kShooterAimFrames = 10;

// Per lane, columns 0..3 from the back: two shooters behind two fighters, qualities spread so
// that every animation variant of these kinds is on the field.
struct Recruit {
    int heroId;
    int quality;
};
constexpr std::array<std::array<Recruit, 4>, 5> kFormation = {{
    {{{102, 1}, {103, 3}, {100, 1}, {101, 2}}},
    {{{103, 4}, {102, 3}, {104, 3}, {100, 3}}},
    {{{102, 5}, {103, 1}, {105, 4}, {106, 2}}},
    {{{103, 5}, {102, 4}, {100, 4}, {104, 5}}},
    {{{102, 2}, {103, 2}, {106, 5}, {105, 1}}},
}};

void runSql(void (*open)(), const std::string& sql)
{
    open();
    if (DBHelper::excute(sql) != 0) {
        std::fprintf(stderr, "could not prepare the battle: %s\n", sql.c_str());
        std::exit(2);
    }
    DBHelper::CloseDB();
}

// The databases and settings of a fresh install in a folder of this run, changed as said above.
fs::path prepareInstall(const fs::path& assets)
{
    const fs::path folder = fs::temp_directory_path() / ("zorvanel-battle-frame-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const char* database : {"game", "save.db"}) {
        if (!fs::exists(assets / database)) {
            std::fprintf(stderr, "no database %s in %s: build the assets first\n", database, assets.c_str());
            std::exit(2);
        }
        fs::copy_file(assets / database, folder / database);
    }
    auto* files = engine::FileUtils::getInstance();
    files->setWritablePath(folder.string());
    files->setSearchPaths({assets.string()});
    engine::UserDefault::getInstance()->setFilePath((folder / "settings.xml").string());
    const std::string tough = std::to_string(kToughness);
    runSql(DBHelper::OpenDB, "UPDATE hero_basic SET life = life * " + tough + ", life_coe = life_coe * " + tough);
    runSql(DBHelper::OpenDB, "UPDATE hero_basic SET attack_frequency = " + std::to_string(kShooterAimFrames) +
                                 " WHERE far_close <> 1");
    // Two shooters behind two fighters, as on the player's side, qualities 3 to 5 by lane.
    runSql(DBHelper::OpenDB, "UPDATE human_level_" + std::to_string(kFullArmyLevel) +
                                 " SET hero_id = CASE id % 4 WHEN 0 THEN 403 WHEN 1 THEN 401 WHEN 2 THEN 404 ELSE 405 END,"
                                 " quality = 3 + (id / 4) % 3, level = MAX(level, 1)");
    return folder;
}

// The roster position of the row holding this hero type at this quality; -1 when none does.
int packageIdOf(const Recruit& recruit)
{
    RowList& roster = Tables::getTables()->m_vecHeroPackage;
    for (std::size_t id = 0; id < roster.size(); ++id) {
        if (DBHelper::toInt(roster[id], "hero_id") == recruit.heroId &&
            DBHelper::toInt(roster[id], "quality") == recruit.quality) {
            return static_cast<int>(id);
        }
    }
    return -1;
}

// Recruits the formation into the roster and remembers it as the one to fight with.
void rememberFullFormation()
{
    std::array<int, BattleManager::kSlots> packageIds{};
    for (std::size_t lane = 0; lane < kFormation.size(); ++lane) {
        for (std::size_t column = 0; column < kFormation[lane].size(); ++column) {
            const Recruit& recruit = kFormation[lane][column];
            Tables::getTables()->addAHeroToPakcage(recruit.heroId, recruit.quality);
            packageIds[lane * 4 + column] = packageIdOf(recruit);
        }
    }
    DBHelper::saveMemoryQuene(packageIds.data());
}

// What the battle scene does every frame of the fight.
class BattleClock : public engine::Node {
public:
    bool init(BattleManager* manager)
    {
        if (!Node::init()) {
            return false;
        }
        m_manager = manager;
        scheduleUpdate();
        return true;
    }
    void update(float) override { m_manager->updateBattle(); }

private:
    BattleManager* m_manager = nullptr;  // a sibling in the same scene
};

struct Census {
    int units = 0;
    int projectiles = 0;
    int decidedLanes = 0;
};

Census count(const BattleManager* manager)
{
    Census census;
    for (const auto& line : manager->getLines()) {
        census.units += static_cast<int>(line->getHeroes().size() + line->getEnemyes().size());
        census.projectiles += static_cast<int>(line->getHeroArrow().size() + line->getEnemyArrow().size());
        census.decidedLanes += line->getResultStatus() != 0 ? 1 : 0;
    }
    return census;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2.0;
}

double millisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

// bench_BattleFrameBench [measured frames] [warm-up frames] [PNG of the last frame]
// The asset tree is the build's (ZORVANEL_ASSET_DIR).
int main(int argc, char** argv)
{
    const int measured = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1200;
    const int warmUp = argc > 2 ? std::max(0, std::atoi(argv[2])) : 600;
    const char* screenshot = argc > 3 ? argv[3] : nullptr;
    const fs::path assets(ZORVANEL_ASSET_DIR);

    const fs::path folder = prepareInstall(assets);
    engine::AudioEngine::start(std::make_unique<engine::SilentAudioBackend>());
    AssetLoader::getInstance()->LoadAnimation();
    AssetLoader::getInstance()->LoadAnim();
    AssetLoader::getInstance()->loadBg();
    rememberFullFormation();
    GameConst::shareConst()->m_nBattleType = 0;
    GameConst::shareConst()->m_nBattleLevelId = kFullArmyLevel;
    engine::Random::seed(2024);

    std::unique_ptr<engine::OffscreenRenderer> renderer = engine::OffscreenRenderer::create(kWidth, kHeight);
    if (!renderer) {
        std::fprintf(stderr, "no offscreen renderer\n");
        return 2;
    }
    auto* director = engine::Director::getInstance();
    director->setFrameSize(engine::Size(kWidth, kHeight));
    director->setDesignResolutionSize(kWidth, kHeight, engine::ResolutionPolicy::FixedWidth);
    renderer->setDesignSize(director->getDesignSize());

    engine::Scene* scene = engine::Scene::create();
    if (engine::Sprite* field = engine::Sprite::create("UI/scene0.png")) {
        field->setPosition(kWidth / 2.0f, kHeight / 2.0f);
        scene->addChild(field);
    }
    // The game's log lines are formatted as on a device but kept off the terminal.
    engine::LogCapture logLines;
    BattleManager* manager = BattleManager::create();
    scene->addChild(manager);
    scene->addChild(engine::createAutoreleased<BattleClock>(manager));
    director->runWithScene(scene);
    manager->setBattleStatus();

    // The frame of Director::mainLoop, with its drawing timed apart: the update runs without a
    // renderer, then the running scene is drawn exactly as the director draws it.
    const auto frame = [&](double* updateMs, double* drawMs) {
        const auto start = std::chrono::steady_clock::now();
        director->mainLoop();
        *updateMs = millisecondsSince(start);
        const auto drawStart = std::chrono::steady_clock::now();
        renderer->beginFrame(director->getClearColor());
        director->getRunningScene()->visit(*renderer, engine::AffineTransform{}, false);
        renderer->endFrame();
        *drawMs = millisecondsSince(drawStart);
        logLines.clear();
    };
    double updateMs = 0, drawMs = 0;
    for (int i = 0; i < warmUp; ++i) {
        frame(&updateMs, &drawMs);
    }
    std::vector<double> totals, updates, draws;
    int fewestUnits = 1 << 30, fewestProjectiles = 1 << 30, mostProjectiles = 0, undecided = 0;
    long projectileFrames = 0;
    for (int i = 0; i < measured; ++i) {
        frame(&updateMs, &drawMs);
        updates.push_back(updateMs);
        draws.push_back(drawMs);
        totals.push_back(updateMs + drawMs);
        const Census census = count(manager);
        fewestUnits = std::min(fewestUnits, census.units);
        fewestProjectiles = std::min(fewestProjectiles, census.projectiles);
        mostProjectiles = std::max(mostProjectiles, census.projectiles);
        projectileFrames += census.projectiles;
        undecided += census.decidedLanes == 0 ? 1 : 0;
    }
    if (screenshot) {
        renderer->saveScreenshot(screenshot);
    }

    const double frameMs = median(totals);
    const double share = frameMs / kFrameBudgetMs;
    std::printf("busy battle on the offscreen %dx%d software renderer, %d frames after %d of warm-up\n", kWidth,
                kHeight, measured, warmUp);
    std::printf("units: at least %d of 40 all along; projectiles in flight: %.1f on average (%d..%d); "
                "frames with every lane still fighting: %d\n",
                fewestUnits, static_cast<double>(projectileFrames) / measured, fewestProjectiles, mostProjectiles,
                undecided);
    std::printf("median frame %.3f ms (update %.3f ms + draw %.3f ms) = %.1f %% of the %.1f ms budget (target %.0f %%): %s\n",
                frameMs, median(updates), median(draws), share * 100.0, kFrameBudgetMs, kTargetShare * 100.0,
                share <= kTargetShare ? "met" : "MISSED");

    director->reset();
    engine::AutoreleasePool::current().drain();
    MusicUtils::destroyInstance();
    fs::remove_all(folder);
    return share <= kTargetShare ? 0 : 1;
}
