// What the battle's speeds cost a drawn frame, and how long the window waits on a skip, on every
// renderer a player's frame can take, each in a run of its own.
//
// The real BattleWarScene on the busy battle of bench/support (40 units that never fall, about 20
// projectiles in flight), 960x720:
// - x1, x2 and x4 chosen with the speed button: every frame (its fixed steps and its picture)
//   judged on the slowest against the scene frame goal;
// - skip: the busy fight never ends, so the frame after the tap runs the whole allowance of
//   BattleWarScene::kSkipStepsPerFrame steps. That is the longest a skip can hold the window up;
//   a real fight ends long before (the first city's takes about 1000 steps).
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "BenchOutput.h"
#include "BusyBattle.h"
#include "FrameSamples.h"
#include "Goals.h"
#include "RendererRuns.h"
#include "Report.h"
#include "Classes/battle/BattleWarScene.h"
#include "engine/2d/Director.h"
#include "engine/base/UserDefault.h"

using namespace busybattle;
using bench::BenchGame;

namespace {

constexpr int kMeetingFrames = 300;  // the armies meet
constexpr int kWarmUpFrames = 60;    // device textures of a new renderer made, caches warm

void tapSpeedUntil(BattleWarScene* battle, int speed)
{
    for (int taps = 0; taps < 3 && battle->getSpeed() != speed; ++taps) {
        battle->speedBtnTouchEvent(nullptr, engine::ui::TouchEventType::ENDED);
    }
}

int measureOn(BenchOutput::Kind kind, const std::vector<std::string>& args)
{
    const int measured = std::max(1, bench::intArgument(args, 0, 300));
    BenchGame game(prepareInstall(ZORVANEL_ASSET_DIR));
    engine::UserDefault::getInstance()->setIntegerForKey(BattleWarScene::kSpeedKey, 1);
    BattleWarScene* battle = startFightingScene(game);
    std::unique_ptr<BenchOutput> output = game.openOutput(kind);
    if (!battle || !output) {
        return 2;
    }
    game.advance(kMeetingFrames);
    for (int i = 0; i < kWarmUpFrames; ++i) {
        game.frame(output->engineRenderer());
    }

    auto* director = engine::Director::getInstance();
    bool met = true;
    for (int speed : BattleWarScene::kSpeeds) {
        tapSpeedUntil(battle, speed);
        const unsigned long long before = director->getTotalFrames();
        bench::FrameSamples frames;
        for (int i = 0; i < measured; ++i) {
            frames.add(game.frame(output->engineRenderer()));
        }
        const double steps = static_cast<double>(director->getTotalFrames() - before) / measured;
        met = bench::printFrameRow(output->name(), "x" + std::to_string(speed) + ": " + std::to_string(int(steps)) +
                                                       (steps == 1 ? " step" : " steps"), frames) && met;
    }

    battle->skipBtnTouchEvent(nullptr, engine::ui::TouchEventType::ENDED);
    const unsigned long long before = director->getTotalFrames();
    const bench::FrameTimes skip = game.frame(output->engineRenderer());
    const unsigned long long steps = director->getTotalFrames() - before;
    met = bench::printFigure("skip: one frame of " + std::to_string(steps) + " steps", skip.totalMs(),
                             bench::goals::kSkipFrame) && met;
    std::printf("  status after the skip: %s\n", battle->getStatus() == BATTLEWAR_FIGHT ? "still fighting" : "decided");
    return met ? 0 : 1;
}

} // namespace

// bench_BattleSpeedBench [measured frames per speed]
//                        [--renderer offscreen|window-software|window-default: that renderer only]
int main(int argc, char** argv)
{
    return bench::runFrameBench(argc, argv, "battle speeds on a busy fight, 960x720", measureOn);
}
