// One frame of a busy battle, updated and drawn on every renderer a player's frame can take, each
// in a run of its own as a game makes one renderer in its life: the offscreen 960x720 software
// renderer and, where there is a display (run under xvfb-run on a server), SDL's software renderer
// on a window and the window's default renderer. 40 units, four a side in every lane (two
// shooters behind two fighters), and about 20 projectiles in flight, on the battlefield picture.
// The battle manager, its lanes, units and projectiles are the game's own, built from the shipped
// databases and unit animations.
//
// The battle's own copy of the databases keeps the scene busy: every unit is a thousand times
// tougher, so nobody falls and all 40 stay in their lanes, clashing, being knocked back and
// walking again; shooters aim 10 frames between shots instead of 40 to 100, which keeps about 20
// projectiles in the air; the last city's army is rearranged to two shooters and two fighters per
// lane like the player's formation. After a warm-up in which the armies meet, every measured
// frame is timed on its own and judged on the slowest against the scene frame goal. Then one
// frame is held still and drawn again and again through the engine and as raw SDL calls (every
// quad of that frame replayed by hand on the same kind of renderer), and the ratio of the two is
// judged against the engine's goal over raw SDL.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "BenchOutput.h"
#include "BusyBattle.h"
#include "FrameRecorder.h"
#include "FrameSamples.h"
#include "Goals.h"
#include "RawFrame.h"
#include "RendererRuns.h"
#include "Report.h"
#include "SceneFrame.h"
#include "Timing.h"
#include "Classes/battle/BattleManager.h"
#include "Classes/shell/AssetLoader.h"
#include "engine/2d/Director.h"
#include "engine/2d/Scene.h"
#include "engine/2d/Sprite.h"

using namespace busybattle;
using bench::BenchGame;

namespace {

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

// The held frame drawn through the engine and replayed as raw SDL calls.
struct HeldFrame {
    double engineMs = 1e9, rawMs = 1e9;
    std::size_t quads = 0;
    bool quadsOnly = true;
    double ratio() const { return engineMs / rawMs; }
};

// The scene as it stands, drawn by the engine and replayed as raw SDL calls, alternately,
// keeping the best of each: the machine is shared.
HeldFrame compareHeldFrame(BenchOutput& output)
{
    constexpr int kRepeats = 5;
    constexpr int kDraws = 30;
    auto* director = engine::Director::getInstance();
    FrameRecorder recorder(director->getDesignSize());
    bench::drawRunningScene(recorder);
    HeldFrame held;
    held.quads = recorder.quads().size();
    held.quadsOnly = recorder.drewOnlyQuads();
    RawFrame raw(recorder.quads(), director->getDesignSize(), output.rawRenderer(), director->getClearColor());
    SDL_Renderer* engineSdl = output.engineRenderer().getSdlRenderer();
    const auto drawRaw = [&] {
        for (int i = 0; i < kDraws; ++i) raw.draw();
        BenchOutput::finish(output.rawRenderer());
    };
    const auto drawEngine = [&] {
        for (int i = 0; i < kDraws; ++i) bench::drawRunningScene(output.engineRenderer());
        BenchOutput::finish(engineSdl);
    };
    drawRaw();  // device textures made, caches warm
    drawEngine();
    for (int r = 0; r < kRepeats; ++r) {
        held.rawMs = std::min(held.rawMs, bench::timeMs(drawRaw) / kDraws);
        held.engineMs = std::min(held.engineMs, bench::timeMs(drawEngine) / kDraws);
    }
    return held;
}

// The whole battle on one renderer: 0 when it met both goals, 1 when not, 2 when it could not run.
int measureOn(BenchOutput::Kind kind, const std::vector<std::string>& args)
{
    const int measured = std::max(1, bench::intArgument(args, 0, 1200));
    const int warmUp = std::max(0, bench::intArgument(args, 1, 600));
    const std::string screenshot = args.size() > 2 ? args[2] : "-";

    BenchGame game(prepareInstall(ZORVANEL_ASSET_DIR));
    AssetLoader::getInstance()->LoadAnimation();
    AssetLoader::getInstance()->LoadAnim();
    AssetLoader::getInstance()->loadBg();
    rememberFullFormation();
    chooseFullArmyBattle();
    std::unique_ptr<BenchOutput> output = game.openOutput(kind, BenchOutput::Raw::Beside);
    if (!output) {
        return 2;
    }

    engine::Scene* scene = engine::Scene::create();
    if (engine::Sprite* field = engine::Sprite::create("UI/scene0.png")) {
        field->setPosition(BenchGame::kWidth / 2.0f, BenchGame::kHeight / 2.0f);
        scene->addChild(field);
    }
    BattleManager* manager = BattleManager::create();
    scene->addChild(manager);
    scene->addChild(engine::createAutoreleased<BattleClock>(manager));
    engine::Director::getInstance()->runWithScene(scene);
    manager->setBattleStatus();
    for (int i = 0; i < warmUp; ++i) {
        game.frame(output->engineRenderer());  // the armies meet
    }
    bench::FrameSamples frames;
    std::vector<Census> census;
    for (int i = 0; i < measured; ++i) {
        frames.add(game.frame(output->engineRenderer()));
        census.push_back(count(manager));
    }
    const HeldFrame held = compareHeldFrame(*output);
    bool met = bench::printFrameRow(output->name(), "busy battle", frames);
    std::printf("  held frame of %zu quads: engine %.3f ms, raw SDL %.3f ms\n", held.quads, held.engineMs, held.rawMs);
    met = bench::printFigure("engine over raw SDL", held.ratio(), bench::goals::kEngineOverRaw) && met;
    if (!held.quadsOnly) {
        std::printf("  (the held frame also drew shapes the raw replay leaves out)\n");
    }
    printCensus(census);
    if (screenshot != "-" && kind == BenchOutput::Kind::Offscreen) {
        output->engineRenderer().saveScreenshot(screenshot);
    }
    return met ? 0 : 1;
}

} // namespace

// bench_BattleFrameBench [measured frames] [warm-up frames] [PNG of the last offscreen frame | -]
//                        [--renderer offscreen|window-software|window-default: that renderer only]
// Without a renderer, every available one is measured, each by a run of this program of its own.
int main(int argc, char** argv)
{
    return bench::runFrameBench(argc, argv, "busy battle, 960x720, after a warm-up", measureOn);
}
