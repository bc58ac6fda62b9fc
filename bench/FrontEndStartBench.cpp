// Start-up of the front end and the menu, on every renderer a player's frame can take (the
// offscreen 960x720 software renderer and, under a display, SDL's software renderer on a window
// and the window's default renderer), each in a process of its own, as a player's start makes one
// renderer: the time from the start of the process (main) to the first drawn frame of the menu,
// the window and its renderer made on the way, the logos' fixed waits left out; each preloading step as the menu runs
// it, one frame per step; the menu once loaded (its logo dropping in, the play button beating);
// the frame of the tap on Play and the fade that follows it. Every frame is timed with its update
// and its drawing, the steps judged on the slowest against the preload step goal, the menu's
// frames against the scene frame goal.
//
//   bench_FrontEndStartBench [--assets <folder of the built asset tree>] [--mixer]
//                            [--renderer offscreen|window-software|window-default: that renderer only]
//
// Audio is the silent backend unless --mixer asks for SDL_mixer, which decodes the music and
// effects as a player's game does (SDL_AUDIODRIVER=dummy runs it without a sound device).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchOutput.h"
#include "FrameSamples.h"
#include "FreshInstall.h"
#include "Goals.h"
#include "RendererRuns.h"
#include "Report.h"
#include "SceneFrame.h"
#include "Timing.h"
#include "Classes/shell/AssetLoader.h"
#include "Classes/shell/GameApp.h"
#include "Classes/shell/MenuScene.h"
#include "Classes/shell/SceneFlow.h"
#include "engine/2d/Director.h"
#include "engine/2d/Scene.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/base/LogCapture.h"
#include "engine/ui/UiTestDriver.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kStepLimit = 1000;
constexpr int kMenuFrames = 180;  // the logo's drop and a beat of the play button
const int kFadeFrames = static_cast<int>(SceneFlow::kFadeSeconds * 60);

// When main began, read by the first thing main does.
Clock::time_point g_processStart;

bool hasFlag(const std::vector<std::string>& args, const char* flag)
{
    return std::find(args.begin(), args.end(), flag) != args.end();
}

MenuScene* menuInFront()
{
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    return scene && !scene->getChildren().empty() ? dynamic_cast<MenuScene*>(scene->getChildren().front()) : nullptr;
}

// The folder after "--assets", or the build's asset tree.
fs::path assetFolder(const std::vector<std::string>& args)
{
    const auto flag = std::find(args.begin(), args.end(), "--assets");
    return flag != args.end() && flag + 1 != args.end() ? fs::path(*(flag + 1)) : fs::path(ZORVANEL_ASSET_DIR);
}

int measureOn(BenchOutput::Kind kind, const std::vector<std::string>& args)
{
    const fs::path assets = assetFolder(args);
    std::unique_ptr<BenchOutput> output = BenchOutput::create(kind, GameApp::kDesignWidth, GameApp::kDesignHeight);
    if (!output) {
        return 2;
    }
    engine::SdlRenderer& renderer = output->engineRenderer();
    const double rendererMs = bench::millisecondsSince(g_processStart);
    engine::LogCapture logLines;  // the game's log lines, formatted as on a device but kept off the terminal
    bench::FreshInstall data(assets, "bench-start", bench::FreshInstall::Files::Empty);
    if (!hasFlag(args, "--mixer")) {
        engine::AudioEngine::start(std::make_unique<engine::SilentAudioBackend>());
    }
    auto* director = engine::Director::getInstance();
    director->setFrameSize(engine::Size(GameApp::kDesignWidth, GameApp::kDesignHeight));
    GameApp app;
    app.run();  // the first launch: databases installed, screen set up, the logo scene asked for
    renderer.setDesignSize(director->getDesignSize());
    director->replaceScene(MenuScene::scene());  // the logos' fixed 5.5 s left out
    AssetLoader* loader = AssetLoader::getInstance();
    const bench::FrameTimes firstFrame = bench::timedFrame(renderer);  // the menu enters, runs its first step
    const double firstMenuFrame = bench::millisecondsSince(g_processStart);
    if (!menuInFront()) {
        std::fprintf(stderr, "the menu did not come up; is the asset tree at %s built?\n", assets.c_str());
        return 2;
    }

    bench::FrameSamples steps, bar;
    steps.add(firstFrame);
    for (int frames = 0; menuInFront()->getLoadState() != MenuScene::LOAD_DONE && frames < kStepLimit; ++frames) {
        const int before = loader->getLoadStep();
        const bench::FrameTimes frame = bench::timedFrame(renderer);
        (loader->getLoadStep() != before ? steps : bar).add(frame);
        logLines.clear();
    }
    bench::FrameSamples menu, tap, fade;
    for (int i = 0; i < kMenuFrames; ++i) {
        menu.add(bench::timedFrame(renderer));
    }
    engine::ui::UiTestDriver ui;
    bool tapped = false;
    tap.add(bench::timedFrame(renderer, [&] { tapped = static_cast<bool>(ui.tap("btn_play")); }));
    for (int i = 0; tapped && i < kFadeFrames; ++i) {
        fade.add(bench::timedFrame(renderer));
    }
    logLines.clear();

    const std::string name = output->name();
    std::printf("%-18s start of the process to the first drawn menu frame, the renderer made in the first %.1f ms:\n",
                name.c_str(), rendererMs);
    bool met = bench::printFigure("start to the first menu frame", firstMenuFrame, bench::goals::kFirstMenuFrame);
    std::printf("  whole preload: %.1f ms in %zu steps, and %zu frames of the bar between them\n",
                steps.frames().total(), steps.frames().count(), bar.frames().count());
    met = bench::printFrameRow(name, "preload steps", steps, bench::goals::kPreloadStep) && met;
    met = bench::printFrameRow(name, "bar between steps", bar) && met;
    met = bench::printFrameRow(name, "menu", menu) && met;
    if (!tapped) {
        std::printf("  the menu's Play could not be tapped: not met\n");
        return 1;
    }
    met = bench::printFrameRow(name, "tap on Play", tap) && met;
    met = bench::printFrameRow(name, "fade from the menu", fade) && met;
    return met ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    g_processStart = Clock::now();
    return bench::runFrameBench(argc, argv, "start-up and menu, 960x720", measureOn);
}
