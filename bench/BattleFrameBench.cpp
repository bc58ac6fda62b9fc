// One frame of a busy battle, updated and drawn on every renderer a player's frame can take, each
// in a run of its own as a game makes one renderer in its life: the offscreen 960x720 software
// renderer and, where there is a display (run under xvfb-run on a server), SDL's software renderer
// on a window and the window's default renderer. 40 units, four a side in every lane (two
// shooters behind two fighters), and about 20 projectiles in flight, on the battlefield picture. The battle manager, its lanes, units and projectiles are the game's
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
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchOutput.h"
#include "BusyBattle.h"
#include "Timing.h"
#include "FrameRecorder.h"
#include "RawFrame.h"
#include "SceneFrame.h"
#include "Classes/shell/AssetLoader.h"
#include "Classes/battle/BattleManager.h"
#include "Classes/shell/MusicUtils.h"
#include "engine/2d/Director.h"
#include "engine/2d/Scene.h"
#include "engine/2d/Sprite.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/LogCapture.h"

namespace fs = std::filesystem;
using namespace busybattle;
using bench::drawRunningScene;
using bench::kFrameBudgetMs;
using bench::median;
using bench::millisecondsSince;

namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 720;
constexpr double kTargetShare = 0.25;
constexpr double kTargetRatio = 1.3;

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
        drawRunningScene(renderer);
        BenchOutput::finish(renderer.getSdlRenderer());
        *drawMs = millisecondsSince(drawStart);
        m_logLines.clear();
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
        drawRunningScene(recorder);
        figures.heldQuads = recorder.quads().size();
        figures.quadsOnly = recorder.drewOnlyQuads();
        RawFrame raw(recorder.quads(), director->getDesignSize(), output.rawRenderer(), director->getClearColor());
        raw.draw();
        drawRunningScene(output.engineRenderer());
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
            for (int i = 0; i < kDraws; ++i) drawRunningScene(output.engineRenderer());
            BenchOutput::finish(engineSdl);
            figures.heldEngineMs = std::min(figures.heldEngineMs, millisecondsSince(start) / kDraws);
        }
    }

    BattleManager* m_manager;
    engine::LogCapture& m_logLines;
    std::vector<Census> m_census;
};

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
    chooseFullArmyBattle();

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
