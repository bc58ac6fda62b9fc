// Start-up of the front end, headless on the offscreen renderer: the time from the start of the
// process (main) to the first drawn frame of the menu, the logos' fixed waits left out, and then
// each preloading step as the menu runs it, one frame per step, with the bar's whole run.
//
//   bench_FrontEndStartBench [--assets <folder of the built asset tree>] [--mixer]
//
// Audio is the silent backend unless --mixer asks for SDL_mixer, which decodes the music and
// effects as a player's game does (SDL_AUDIODRIVER=dummy runs it without a sound device).
// The asset tree defaults to ../assets beside the folder of the executable (the build tree).
// Targets: no step over 100 ms, the whole preload under 1 s, the first menu frame under 0.5 s.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "FreshInstall.h"
#include "Timing.h"
#include "Classes/shell/AssetLoader.h"
#include "Classes/shell/GameApp.h"
#include "Classes/shell/MenuScene.h"
#include "engine/2d/Director.h"
#include "engine/2d/Scene.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/renderer/OffscreenRenderer.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using bench::millisecondsSince;

namespace {

bool hasFlag(int argc, char** argv, const char* flag)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], flag) == 0) return true;
    }
    return false;
}

fs::path assetFolder(int argc, char** argv)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--assets") == 0) return argv[i + 1];
    }
    return fs::canonical("/proc/self/exe").parent_path().parent_path() / "assets";
}

MenuScene* menuInFront()
{
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    return scene && !scene->getChildren().empty() ? dynamic_cast<MenuScene*>(scene->getChildren().front()) : nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    const Clock::time_point processStart = Clock::now();
    const fs::path assets = assetFolder(argc, argv);
    const fs::path data = bench::runFolder("bench-start");
    if (!bench::useFolders(assets, data)) {
        std::fprintf(stderr, "cannot use %s\n", data.c_str());
        return 1;
    }
    if (!hasFlag(argc, argv, "--mixer")) {
        engine::AudioEngine::start(std::make_unique<engine::SilentAudioBackend>());
    }
    auto renderer = engine::OffscreenRenderer::create(960, 720);
    if (!renderer) return 1;
    auto* director = engine::Director::getInstance();
    director->setFrameSize(engine::Size(960, 720));

    GameApp app;
    app.run();  // the first launch: databases installed, screen set up, the logo scene asked for
    director->setRenderer(renderer.get());
    director->replaceScene(MenuScene::scene());  // the logos' fixed 5.5 s left out
    AssetLoader* loader = AssetLoader::getInstance();
    const Clock::time_point firstFrameStart = Clock::now();
    director->mainLoop();  // the menu enters, runs its first step and is drawn
    const double firstFrame = millisecondsSince(firstFrameStart);
    if (!menuInFront()) {
        std::fprintf(stderr, "the menu did not come up; is the asset tree at %s built?\n", assets.c_str());
        return 1;
    }
    const double firstMenuFrame = millisecondsSince(processStart);

    std::printf("start to the first drawn menu frame: %.1f ms (target 500)\n", firstMenuFrame);
    std::printf("preloading steps as the menu runs them (one frame each):\n");
    std::printf("  step   0 -> %3d: %7.1f ms (the menu's first frame, drawing included)\n", loader->getLoadStep(),
                firstFrame);
    double preload = firstFrame;
    double slowest = firstFrame;
    const Clock::time_point barStart = Clock::now();
    int frames = 0;
    while (menuInFront()->getLoadState() != MenuScene::LOAD_DONE && frames < 1000) {
        const int before = loader->getLoadStep();
        const Clock::time_point frameStart = Clock::now();
        director->mainLoop();
        const double frame = millisecondsSince(frameStart);
        ++frames;
        if (loader->getLoadStep() != before) {
            std::printf("  step %3d -> %3d: %7.1f ms\n", before, loader->getLoadStep(), frame);
            preload += frame;
            slowest = std::max(slowest, frame);
        }
    }
    std::printf("whole preload: %.1f ms in its steps (target 1000), slowest step %.1f ms (target 100)\n", preload,
                slowest);
    std::printf("the bar's run: %d frames, %.1f ms headless\n", frames, millisecondsSince(barStart));
    director->reset();
    fs::remove_all(data);
    return 0;
}
