// What the battle's speeds cost a drawn frame, and how long the window waits on a skip.
//
// The real BattleWarScene on the busy battle of bench/support (40 units that never fall, about 20
// projectiles in flight), drawn by the offscreen 960x720 software renderer:
// - x1, x2 and x4 chosen with the speed button: the median drawn frame (its fixed steps and its
//   picture) against the 16.7 ms a frame may take at 60 frames per second;
// - skip: the busy fight never ends, so the frame after the tap runs the whole allowance of
//   BattleWarScene::kSkipStepsPerFrame steps. That is the longest a skip can hold the window up;
//   a real fight ends long before (the first city's takes about 1000 steps).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "BusyBattle.h"
#include "Timing.h"
#include "Classes/battle/BattleWarScene.h"
#include "Classes/shell/AssetLoader.h"
#include "engine/2d/Director.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/base/LogCapture.h"
#include "engine/base/UserDefault.h"
#include "engine/renderer/OffscreenRenderer.h"

namespace fs = std::filesystem;
using namespace busybattle;
using bench::kFrameBudgetMs;
using bench::median;
using bench::millisecondsSince;

namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 720;
constexpr double kSkipTargetMs = 1000.0;

void tapSpeedUntil(BattleWarScene* battle, int speed)
{
    for (int taps = 0; taps < 3 && battle->getSpeed() != speed; ++taps) {
        battle->speedBtnTouchEvent(nullptr, engine::ui::TouchEventType::ENDED);
    }
}

double medianFrameMs(int frames, engine::LogCapture& logLines)
{
    std::vector<double> times;
    for (int i = 0; i < frames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        engine::Director::getInstance()->mainLoop();
        times.push_back(millisecondsSince(start));
        logLines.clear();
    }
    return median(times);
}

} // namespace

int main(int argc, char** argv)
{
    const int measured = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;
    const fs::path folder = prepareInstall(fs::path(ZORVANEL_ASSET_DIR));
    engine::AudioEngine::start(std::make_unique<engine::SilentAudioBackend>());
    while (AssetLoader::getInstance()->loadResSync() < 100) {
    }
    rememberFullFormation();
    chooseFullArmyBattle();
    engine::UserDefault::getInstance()->setIntegerForKey(BattleWarScene::kSpeedKey, 1);

    auto* director = engine::Director::getInstance();
    director->setFrameSize(engine::Size(kWidth, kHeight));
    director->setDesignResolutionSize(kWidth, kHeight, engine::ResolutionPolicy::FixedWidth);
    std::unique_ptr<engine::OffscreenRenderer> renderer = engine::OffscreenRenderer::create(kWidth, kHeight);
    if (!renderer) {
        std::fprintf(stderr, "no offscreen renderer\n");
        return 2;
    }
    director->setRenderer(renderer.get());

    engine::LogCapture logLines;  // the game's log lines, kept off the terminal
    BattleWarScene* battle = runUntilFight(logLines);
    if (!battle) {
        return 2;
    }
    medianFrameMs(300, logLines);  // the armies meet

    std::printf("battle speeds on a busy fight, offscreen software %dx%d, %d measured frames each; a frame may take "
                "%.1f ms\n",
                kWidth, kHeight, measured, kFrameBudgetMs);
    std::printf("%-6s %9s %9s %9s   %s\n", "speed", "frame ms", "steps", "budget", "target");
    bool allMet = true;
    for (int speed : BattleWarScene::kSpeeds) {
        tapSpeedUntil(battle, speed);
        const unsigned long long before = director->getTotalFrames();
        const double frameMs = medianFrameMs(measured, logLines);
        const double steps = static_cast<double>(director->getTotalFrames() - before) / measured;
        const bool met = frameMs <= kFrameBudgetMs;
        allMet = allMet && met;
        std::printf("x%-5d %9.3f %9.1f %7.1f %%   %s\n", speed, frameMs, steps, 100.0 * frameMs / kFrameBudgetMs,
                    met ? "met" : "MISSED");
    }

    battle->skipBtnTouchEvent(nullptr, engine::ui::TouchEventType::ENDED);
    const unsigned long long before = director->getTotalFrames();
    const auto start = std::chrono::steady_clock::now();
    director->mainLoop();
    const double skipMs = millisecondsSince(start);
    const unsigned long long steps = director->getTotalFrames() - before;
    const bool skipMet = skipMs <= kSkipTargetMs;
    std::printf("skip   %9.1f %9llu   %.4f ms a step; target: at most %.0f ms   %s\n", skipMs, steps,
                skipMs / static_cast<double>(steps), kSkipTargetMs, skipMet ? "met" : "MISSED");
    std::printf("status %s; target: every speed's frame within the budget and the longest skip within %.0f ms: %s\n",
                battle->getStatus() == BATTLEWAR_FIGHT ? "still fighting" : "decided", kSkipTargetMs,
                allMet && skipMet ? "met" : "MISSED");
    director->reset();
    fs::remove_all(folder);
    return 0;
}
