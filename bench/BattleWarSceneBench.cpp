// The busiest frame of the battle scene, updated and drawn on every renderer a player's frame can
// take: the offscreen 960x720 software renderer and, where there is a display (run under xvfb-run
// on a server), SDL's software renderer on a window and the window's default renderer.
//
// The real BattleWarScene on the busy battle of bench/support (40 units that never fall, about 20
// projectiles in flight), the fight going on under each result as the scene presents it, with
// the ten lane lights lit over it (the banner puts them out; they are lit again, which makes the
// frame a little busier than any a player sees):
// - defeat: the panel with its counters, tip and animation over the backdrop, and the mask over
//   the battlefield fading in again and again, so that every measured frame blends both
//   full-screen dims;
// - victory: the panel, its animation and the light turning behind it over the backdrop.
// The median frame of each is printed with its share of the 16.7 ms a frame may take at 60
// frames per second, split into the update and the drawing.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchOutput.h"
#include "BusyBattle.h"
#include "FrameSamples.h"
#include "Timing.h"
#include "Classes/battle/BattleManager.h"
#include "Classes/battle/BattleWarScene.h"
#include "Classes/shell/AssetLoader.h"
#include "Classes/shell/MusicUtils.h"
#include "engine/2d/Director.h"
#include "engine/2d/LayerColor.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/armature/Armature.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/LogCapture.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Widget.h"

namespace fs = std::filesystem;
using namespace busybattle;
using bench::kFrameBudgetMs;

namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 720;
constexpr double kTargetShare = 0.25;
constexpr int kWindowWarmUp = 60;  // device textures of a new renderer made, caches warm
constexpr int kPresentationFrames = 120;  // the counters, the banner and the mask's first fade

struct Figures {
    double frameMs = 0, updateMs = 0, drawMs = 0;
    double share() const { return frameMs / kFrameBudgetMs; }
    bool met() const { return share() <= kTargetShare; }
};

// A timed frame whose log lines are dropped.
bench::FrameTimes frame(engine::Renderer& renderer, engine::LogCapture& logLines)
{
    const bench::FrameTimes times = bench::timedFrame(renderer);
    logLines.clear();
    return times;
}

engine::ui::Widget* widget(BattleWarScene* battle, const char* name)
{
    engine::ui::Widget* found = engine::ui::Helper::seekWidgetByName(battle, name);
    if (!found) {
        std::fprintf(stderr, "the battle layout has no widget %s\n", name);
        std::exit(2);
    }
    return found;
}

void showPanel(engine::ui::Widget* panel, bool shown)
{
    panel->setEnabled(shown);
    panel->setVisible(shown);
}

// The lane lights, which the banner puts out, lit again.
void lightAllLanes(BattleWarScene* battle)
{
    widget(battle, "bule_panel")->setVisible(true);
    widget(battle, "red_panel")->setVisible(true);
    for (int i = battle->getBlueCount(); i < BattleWarScene::kLights; ++i) {
        battle->addBlueWinLight();
    }
    for (int i = battle->getRedCount(); i < BattleWarScene::kLights; ++i) {
        battle->addRedWinLight();
    }
}

// The defeat as the scene presents it (counters, banner, mask, tip), the lights lit again and
// the mask fading in again and again, so that every measured frame blends it anew.
void presentDefeat(BattleWarScene* battle, engine::LogCapture& logLines)
{
    showPanel(widget(battle, "fail_bound"), true);
    battle->playLoseAnim(LOSE_HIDE_NUMBERS);
    for (int i = 0; i < kPresentationFrames; ++i) {
        engine::Director::getInstance()->mainLoop();
        logLines.clear();
    }
    lightAllLanes(battle);
    engine::LayerColor* mask = battle->getMaskLayer();
    mask->stopAllActions();
    mask->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::CallFunc::create([mask] { mask->setOpacity(0); }), engine::FadeTo::create(1.0f, 111))));
}

// The victory instead: its panel, banner and the light turning behind it, with the lights lit.
void presentVictory(BattleWarScene* battle, engine::LogCapture& logLines)
{
    showPanel(widget(battle, "fail_bound"), false);
    battle->getMaskLayer()->stopAllActions();
    battle->getMaskLayer()->setVisible(false);
    if (engine::Armature* defeat = battle->getDefeatAnimation()) {
        defeat->setVisible(false);
    }
    showPanel(widget(battle, "vectory_bound"), true);
    battle->playWinAnim(WIN_HIDE_NUMBERS);
    for (int i = 0; i < kPresentationFrames; ++i) {
        engine::Director::getInstance()->mainLoop();
        logLines.clear();
    }
    lightAllLanes(battle);
}

Figures measure(engine::Renderer& renderer, engine::LogCapture& logLines, int frames)
{
    FrameSamples samples;
    for (int i = 0; i < frames; ++i) {
        samples.add(frame(renderer, logLines));
    }
    return {samples.medianFrameMs(), samples.medianUpdateMs(), samples.medianDrawMs()};
}

} // namespace

// bench_BattleWarSceneBench [measured frames per renderer] [warm-up frames of the fight] [PNG of the
//                           last offscreen defeat frame | -] [offscreen|window-software|window-default]
//                           [PNG of the last offscreen victory frame]
// The asset tree is the build's (ZORVANEL_ASSET_DIR).
int main(int argc, char** argv)
{
    const int measured = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1200;
    const int warmUp = argc > 2 ? std::max(0, std::atoi(argv[2])) : 300;
    const char* screenshot = argc > 3 && std::string(argv[3]) != "-" ? argv[3] : nullptr;
    const char* victoryScreenshot = argc > 5 ? argv[5] : nullptr;

    const fs::path folder = prepareInstall(fs::path(ZORVANEL_ASSET_DIR));
    engine::AudioEngine::start(std::make_unique<engine::SilentAudioBackend>());
    while (AssetLoader::getInstance()->loadResSync() < 100) {
    }
    rememberFullFormation();
    chooseFullArmyBattle();

    auto* director = engine::Director::getInstance();
    director->setFrameSize(engine::Size(kWidth, kHeight));
    director->setDesignResolutionSize(kWidth, kHeight, engine::ResolutionPolicy::FixedWidth);
    std::vector<BenchOutput::Kind> kinds = BenchOutput::available(kWidth, kHeight);
    if (argc > 4) {
        BenchOutput::Kind only{};
        if (!BenchOutput::kindByName(argv[4], only)) {
            std::fprintf(stderr, "unknown renderer %s (offscreen, window-software or window-default)\n", argv[4]);
            return 2;
        }
        kinds.assign(1, only);
    }

    // The game's log lines are formatted as on a device but kept off the terminal.
    engine::LogCapture logLines;
    BattleWarScene* battle = runUntilFight(logLines);
    if (!battle) {
        return 2;
    }
    for (int i = 0; i < warmUp; ++i) {
        director->mainLoop();  // the armies meet
        logLines.clear();
    }
    std::printf("battle scene, result panel over a busy fight, %dx%d, %d measured frames per renderer and result; a "
                "frame may take %.1f ms\n",
                kWidth, kHeight, measured, kFrameBudgetMs);
    std::printf("%-18s %-8s %9s %9s %9s %9s   %s\n", "renderer", "result", "frame ms", "update", "draw", "budget",
                "target");
    bool allMet = true;
    std::vector<Census> census;
    for (BenchOutput::Kind kind : kinds) {
        std::unique_ptr<BenchOutput> output = BenchOutput::create(kind, kWidth, kHeight);
        if (!output) {
            allMet = false;
            continue;
        }
        output->engineRenderer().setDesignSize(director->getDesignSize());
        for (const bool defeat : {true, false}) {
            (defeat ? presentDefeat : presentVictory)(battle, logLines);
            for (int i = 0; i < kWindowWarmUp; ++i) {
                frame(output->engineRenderer(), logLines);
            }
            const Figures figures = measure(output->engineRenderer(), logLines, measured);
            census.push_back(count(battle->getBattleManager()));
            std::printf("%-18s %-8s %9.3f %9.3f %9.3f %7.1f %%   %s\n", output->name().c_str(),
                        defeat ? "defeat" : "victory", figures.frameMs, figures.updateMs, figures.drawMs,
                        figures.share() * 100.0, figures.met() ? "met" : "MISSED");
            allMet = allMet && figures.met();
            const char* picture = defeat ? screenshot : victoryScreenshot;
            if (picture && kind == BenchOutput::Kind::Offscreen) {
                output->engineRenderer().saveScreenshot(picture);
            }
        }
    }
    printCensus(census);
    std::printf("status %s; target: frame within %.0f %% of the budget on every renderer: %s\n",
                battle->getStatus() == BATTLEWAR_FIGHT ? "still fighting" : "DECIDED", kTargetShare * 100.0,
                allMet ? "met" : "MISSED");

    director->reset();
    engine::AutoreleasePool::current().drain();
    MusicUtils::destroyInstance();
    fs::remove_all(folder);
    return allMet ? 0 : 1;
}
