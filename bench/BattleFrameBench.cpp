// One frame of a busy battle, updated and drawn on every renderer a player's frame can take, each
// in a run of its own as a game makes one renderer in its life: the offscreen 960x720 software
// renderer and, where there is a display (run under xvfb-run on a server), SDL's software renderer
// on a window and the window's default renderer. 40 units, four
// a side in every lane (two shooters behind two fighters), and about 20 projectiles in flight, on
// the battlefield picture. The battle manager, its lanes, units and projectiles are the game's
// own, built from the shipped databases and unit animations.
//
// The battle's own copy of the databases keeps the scene busy: every unit is a thousand times
// tougher, so nobody falls and all 40 stay in their lanes, clashing, being knocked back and
// walking again; shooters aim 10 frames between shots instead of 40 to 100, which keeps about 20
// projectiles in the air; the last city's army is rearranged to two shooters and two fighters per
// lane like the player's formation. After a warm-up in which the armies meet, every measured
// frame is timed on its own; the median is printed with its share of the 16.7 ms a frame may take
// at 60 frames per second, split into the update (scheduler, actions, skeletal animation, the
// battle's decisions) and the drawing. Then one frame is held still and drawn again and again
// through the engine and as raw SDL calls (every quad of that frame replayed by hand on the same
// kind of renderer), and the ratio of the two is printed: the engine should stay within 1.3 x raw.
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

#include "BenchOutput.h"
#include "FrameRecorder.h"
#include "RawFrame.h"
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

namespace fs = std::filesystem;

namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 720;
constexpr double kFrameBudgetMs = 1000.0 / 60.0;
constexpr double kTargetShare = 0.25;
constexpr double kTargetRatio = 1.3;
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

// The median frame on one renderer and the held-frame comparison with raw SDL.
struct OutputFigures {
    double frameMs = 0, updateMs = 0, drawMs = 0;
    double heldEngineMs = 0, heldRawMs = 0;
    std::size_t heldQuads = 0;
    bool quadsOnly = true;

    double share() const { return frameMs / kFrameBudgetMs; }
    double ratio() const { return heldEngineMs / heldRawMs; }
    bool met() const { return share() <= kTargetShare && ratio() <= kTargetRatio; }
};

class BattleFrames {
public:
    BattleFrames(BattleManager* manager, engine::LogCapture& logLines)
        : m_manager(manager)
        , m_logLines(logLines)
    {
    }

    // The frame of Director::mainLoop, with its drawing timed apart: the update runs without a
    // renderer, then the running scene is drawn exactly as the director draws it.
    void frame(engine::SdlRenderer& renderer, double* updateMs, double* drawMs)
    {
        auto* director = engine::Director::getInstance();
        const auto start = std::chrono::steady_clock::now();
        director->mainLoop();
        *updateMs = millisecondsSince(start);
        const auto drawStart = std::chrono::steady_clock::now();
        draw(renderer);
        BenchOutput::finish(renderer.getSdlRenderer());
        *drawMs = millisecondsSince(drawStart);
        m_logLines.clear();
    }

    static void draw(engine::Renderer& renderer)
    {
        auto* director = engine::Director::getInstance();
        renderer.beginFrame(director->getClearColor());
        director->getRunningScene()->visit(renderer, engine::AffineTransform{}, false);
        renderer.endFrame();
    }

    void warmUp(engine::SdlRenderer& renderer, int frames)
    {
        double updateMs = 0, drawMs = 0;
        for (int i = 0; i < frames; ++i) {
            frame(renderer, &updateMs, &drawMs);
        }
    }

    OutputFigures measure(BenchOutput& output, int frames)
    {
        OutputFigures figures;
        std::vector<double> totals, updates, draws;
        for (int i = 0; i < frames; ++i) {
            double updateMs = 0, drawMs = 0;
            frame(output.engineRenderer(), &updateMs, &drawMs);
            updates.push_back(updateMs);
            draws.push_back(drawMs);
            totals.push_back(updateMs + drawMs);
            m_census.push_back(count(m_manager));
        }
        figures.frameMs = median(totals);
        figures.updateMs = median(updates);
        figures.drawMs = median(draws);
        compareHeldFrame(output, figures);
        return figures;
    }

    const std::vector<Census>& census() const { return m_census; }

private:
    // The scene as it stands, drawn by the engine and replayed as raw SDL calls, alternately,
    // keeping the best of each: the machine is shared.
    static void compareHeldFrame(BenchOutput& output, OutputFigures& figures)
    {
        constexpr int kRepeats = 5;
        constexpr int kDraws = 30;
        auto* director = engine::Director::getInstance();
        FrameRecorder recorder(director->getDesignSize());
        draw(recorder);
        figures.heldQuads = recorder.quads().size();
        figures.quadsOnly = recorder.drewOnlyQuads();
        RawFrame raw(recorder.quads(), director->getDesignSize(), output.rawRenderer(), director->getClearColor());
        raw.draw();
        draw(output.engineRenderer());
        SDL_Renderer* engineSdl = output.engineRenderer().getSdlRenderer();
        BenchOutput::finish(engineSdl);
        BenchOutput::finish(output.rawRenderer());
        figures.heldEngineMs = figures.heldRawMs = 1e9;
        for (int r = 0; r < kRepeats; ++r) {
            auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < kDraws; ++i) raw.draw();
            BenchOutput::finish(output.rawRenderer());
            figures.heldRawMs = std::min(figures.heldRawMs, millisecondsSince(start) / kDraws);
            start = std::chrono::steady_clock::now();
            for (int i = 0; i < kDraws; ++i) draw(output.engineRenderer());
            BenchOutput::finish(engineSdl);
            figures.heldEngineMs = std::min(figures.heldEngineMs, millisecondsSince(start) / kDraws);
        }
    }

    BattleManager* m_manager;
    engine::LogCapture& m_logLines;
    std::vector<Census> m_census;
};

void printCensus(const std::vector<Census>& census)
{
    int fewestUnits = 1 << 30, fewestProjectiles = 1 << 30, mostProjectiles = 0, undecided = 0;
    long projectileFrames = 0;
    for (const Census& c : census) {
        fewestUnits = std::min(fewestUnits, c.units);
        fewestProjectiles = std::min(fewestProjectiles, c.projectiles);
        mostProjectiles = std::max(mostProjectiles, c.projectiles);
        projectileFrames += c.projectiles;
        undecided += c.decidedLanes == 0 ? 1 : 0;
    }
    std::printf("units: at least %d of 40 all along; projectiles in flight: %.1f on average (%d..%d); "
                "frames with every lane still fighting: %d of %zu\n",
                fewestUnits, static_cast<double>(projectileFrames) / static_cast<double>(census.size()),
                fewestProjectiles, mostProjectiles, undecided, census.size());
}

void printFigures(const BenchOutput& output, const OutputFigures& f)
{
    std::printf("%-18s %9.3f %9.3f %9.3f %7.1f %% %9.3f %9.3f %7.3f %6zu   %s\n", output.name().c_str(), f.frameMs,
                f.updateMs, f.drawMs, f.share() * 100.0, f.heldEngineMs, f.heldRawMs, f.ratio(), f.heldQuads,
                f.met() ? "met" : "MISSED");
    if (!f.quadsOnly) {
        std::printf("  (the held frame also drew shapes the raw replay leaves out)\n");
    }
}

void printHeader(int measured, int warmUp)
{
    std::printf("busy battle, %dx%d, %d measured frames after %d of warm-up, each renderer in a process of its own; "
                "a frame may take %.1f ms\n",
                kWidth, kHeight, measured, warmUp, kFrameBudgetMs);
    std::printf("%-18s %9s %9s %9s %9s %9s %9s %7s %6s   %s\n", "renderer", "frame ms", "update", "draw", "budget",
                "held eng", "held raw", "ratio", "quads", "targets");
}

// The whole battle on one renderer; 0 when it met both targets.
int measureOn(BenchOutput::Kind kind, int measured, int warmUp, const char* screenshot)
{
    const fs::path folder = prepareInstall(fs::path(ZORVANEL_ASSET_DIR));
    engine::AudioEngine::start(std::make_unique<engine::SilentAudioBackend>());
    AssetLoader::getInstance()->LoadAnimation();
    AssetLoader::getInstance()->LoadAnim();
    AssetLoader::getInstance()->loadBg();
    rememberFullFormation();
    GameConst::shareConst()->m_nBattleType = 0;
    GameConst::shareConst()->m_nBattleLevelId = kFullArmyLevel;
    engine::Random::seed(2024);

    auto* director = engine::Director::getInstance();
    director->setFrameSize(engine::Size(kWidth, kHeight));
    director->setDesignResolutionSize(kWidth, kHeight, engine::ResolutionPolicy::FixedWidth);
    std::unique_ptr<BenchOutput> output = BenchOutput::create(kind, kWidth, kHeight);
    if (!output) {
        return 2;
    }
    output->engineRenderer().setDesignSize(director->getDesignSize());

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
    BattleFrames battle(manager, logLines);
    battle.warmUp(output->engineRenderer(), warmUp);
    const OutputFigures figures = battle.measure(*output, measured);
    printFigures(*output, figures);
    printCensus(battle.census());
    if (screenshot && kind == BenchOutput::Kind::Offscreen) {
        output->engineRenderer().saveScreenshot(screenshot);
    }

    output.reset();
    director->reset();
    engine::AutoreleasePool::current().drain();
    MusicUtils::destroyInstance();
    fs::remove_all(folder);
    return figures.met() ? 0 : 1;
}

} // namespace

// bench_BattleFrameBench [measured frames] [warm-up frames] [PNG of the last offscreen frame | -]
//                        [offscreen|window-software|window-default: that renderer only]
// Without a renderer, every available one is measured, each by a run of this program of its own.
// The asset tree is the build's (ZORVANEL_ASSET_DIR).
int main(int argc, char** argv)
{
    const int measured = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1200;
    const int warmUp = argc > 2 ? std::max(0, std::atoi(argv[2])) : 600;
    const std::string screenshot = argc > 3 ? argv[3] : "-";
    if (argc > 4) {
        BenchOutput::Kind kind{};
        if (!BenchOutput::kindByName(argv[4], kind)) {
            std::fprintf(stderr, "unknown renderer %s (offscreen, window-software or window-default)\n", argv[4]);
            return 2;
        }
        return measureOn(kind, measured, warmUp, screenshot == "-" ? nullptr : screenshot.c_str());
    }
    printHeader(measured, warmUp);
    const bool allMet = BenchOutput::runEachKind(
        argv[0], {std::to_string(measured), std::to_string(warmUp), screenshot}, kWidth, kHeight);
    std::printf("targets: frame within %.0f %% of the budget and held frame within %.1f x raw SDL on every renderer: %s\n",
                kTargetShare * 100.0, kTargetRatio, allMet ? "met" : "MISSED");
    return allMet ? 0 : 1;
}
