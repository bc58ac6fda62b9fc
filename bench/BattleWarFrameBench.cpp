// The battle scene's frames, updated and drawn on every renderer a player's frame can take (the
// offscreen 960x720 software renderer and, under a display, SDL's software renderer on a window
// and the window's default renderer). The game's own BattleWarScene fights a whole battle on the
// shipped layout, pictures, animations and databases (a copy of them in a folder of this run):
// twenty heroes of quality 1 against the last city's twenty, so that 40 units fight at the start
// and the battle ends in a defeat, whose presentation is the heaviest: the dark mask fading in
// over the whole screen, the shade behind the panel, the translucent panel, its counters and the
// defeat animation over the standing units. Measured apart: the fight's first frames (every unit
// on the field, projectiles in flight, lights coming on) and the first 90 frames of the result.
// Each frame is timed on its own; medians and the slowest frame are printed with their share of
// the 16.7 ms a frame may take (the target is 25 %).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchOutput.h"
#include "FreshInstall.h"
#include "SceneFrame.h"
#include "Timing.h"
#include "Classes/battle/BattleManager.h"
#include "Classes/battle/BattleWarScene.h"
#include "Classes/data/DBHelper.h"
#include "Classes/data/Tables.h"
#include "Classes/formation/AutoFormation.h"
#include "Classes/formation/RememberedFormation.h"
#include "Classes/heroes/HeroManager.h"
#include "Classes/shell/AssetLoader.h"
#include "Classes/shell/MusicUtils.h"
#include "Classes/state/GameConst.h"
#include "engine/2d/Director.h"
#include "engine/2d/Scene.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/LogCapture.h"
#include "engine/base/Random.h"

namespace fs = std::filesystem;
using bench::kFrameBudgetMs;
using bench::median;
using bench::millisecondsSince;

namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 720;
constexpr double kTargetShare = 0.25;
constexpr int kLastCity = 1140;
constexpr int kFightFrames = 240;
constexpr int kResultFrames = 90;
constexpr int kFrameLimit = 30000;

// Twenty heroes of quality 1, every type, dealt as the board's automatic formation deals them.
void rememberWeakFormation()
{
    DBHelper::OpenSaveDB();
    DBHelper::excute("DELETE FROM hero_package");
    DBHelper::excute("INSERT INTO hero_package (id, hero_id, quality, num) VALUES (1, 100, 1, 4), (2, 101, 1, 3),"
                     " (3, 102, 1, 3), (4, 103, 1, 3), (5, 104, 1, 3), (6, 105, 1, 2), (7, 106, 1, 2)");
    DBHelper::CloseDB();
    Tables::getTables()->refreshTablePackAllDate();
    HeroManager::destroyInstance();
    RememberedFormation::save(
        AutoFormation::deal(HeroManager::shareManager()->getArrayAllHeroes(), SlotLocks::forLevel(kLastCity)));
}

BattleWarScene* runningBattle()
{
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    return scene && !scene->getChildren().empty() ? dynamic_cast<BattleWarScene*>(scene->getChildren().front())
                                                  : nullptr;
}

// The frame of Director::mainLoop with its drawing on `renderer`; its length in ms.
double frame(engine::Renderer& renderer, engine::LogCapture& logLines)
{
    auto* director = engine::Director::getInstance();
    const auto start = std::chrono::steady_clock::now();
    director->mainLoop();
    bench::drawRunningScene(renderer);
    logLines.clear();
    return millisecondsSince(start);
}

struct Phase {
    std::vector<double> frames;
    double medianMs() const { return frames.empty() ? 0.0 : median(frames); }
    double slowestMs() const { return frames.empty() ? 0.0 : *std::max_element(frames.begin(), frames.end()); }
};

int unitsOnField(const BattleWarScene& battle)
{
    int units = 0;
    for (const auto& line : battle.getBattleManager()->getLines()) {
        units += static_cast<int>(line->getHeroes().size() + line->getEnemyes().size());
    }
    return units;
}

} // namespace

// bench_BattleWarFrameBench [offscreen|window-software|window-default: that renderer only]
// The asset tree is the build's (ZORVANEL_ASSET_DIR).
int main(int argc, char** argv)
{
    const fs::path folder = bench::freshInstall(ZORVANEL_ASSET_DIR, "battle-war-frame");
    engine::AudioEngine::start(std::make_unique<engine::SilentAudioBackend>());
    engine::LogCapture logLines;
    AssetLoader::getInstance()->LoadAnimation();
    AssetLoader::getInstance()->LoadAnim();
    AssetLoader::getInstance()->loadBg();
    rememberWeakFormation();
    auto* director = engine::Director::getInstance();
    director->setFrameSize(engine::Size(kWidth, kHeight));
    director->setDesignResolutionSize(kWidth, kHeight, engine::ResolutionPolicy::FixedWidth);

    std::vector<BenchOutput::Kind> kinds = BenchOutput::available(kWidth, kHeight);
    BenchOutput::Kind only{};
    if (argc > 1) {
        if (!BenchOutput::kindByName(argv[1], only)) {
            std::fprintf(stderr, "unknown renderer %s (offscreen, window-software or window-default)\n", argv[1]);
            return 2;
        }
        kinds.assign(1, only);
    }
    std::printf("battle scene, %dx%d: the fight's first %d frames and the result's first %d; a frame may take %.1f ms, "
                "the target is %.0f %%\n",
                kWidth, kHeight, kFightFrames, kResultFrames, kFrameBudgetMs, kTargetShare * 100);
    std::printf("%-18s %12s %12s %12s %12s %7s   %s\n", "renderer", "fight med", "fight max", "result med",
                "result max", "units", "targets");
    bool allMet = true;
    bool first = true;
    for (BenchOutput::Kind kind : kinds) {
        std::unique_ptr<BenchOutput> output = BenchOutput::create(kind, kWidth, kHeight);
        if (!output) {
            allMet = false;
            continue;
        }
        engine::Renderer& renderer = output->engineRenderer();
        renderer.setDesignSize(director->getDesignSize());
        GameConst* state = GameConst::shareConst();
        state->clearCache();
        state->m_nBattleType = 0;
        state->m_nBattleLevelId = kLastCity;
        engine::Random::seed(2024);
        engine::Scene* scene = BattleWarScene::scene();
        if (first) {
            director->runWithScene(scene);
            first = false;
        } else {
            director->replaceScene(scene);
        }
        Phase fight, result;
        int mostUnits = 0;
        for (int i = 0; i < kFrameLimit && result.frames.size() < kResultFrames; ++i) {
            const double ms = frame(renderer, logLines);
            BattleWarScene* battle = runningBattle();
            if (!battle) {
                continue;
            }
            if (battle->getStatus() == BATTLEWAR_FIGHT && fight.frames.size() < kFightFrames) {
                fight.frames.push_back(ms);
                mostUnits = std::max(mostUnits, unitsOnField(*battle));
            } else if (battle->getStatus() == BATTLEWAR_WIN || battle->getStatus() == BATTLEWAR_LOSE) {
                result.frames.push_back(ms);
            }
        }
        const bool met = fight.medianMs() / kFrameBudgetMs <= kTargetShare &&
                         result.medianMs() / kFrameBudgetMs <= kTargetShare && result.frames.size() == kResultFrames;
        allMet = allMet && met;
        std::printf("%-18s %6.3f %4.1f%% %6.3f %4.1f%% %6.3f %4.1f%% %6.3f %4.1f%% %7d   %s\n", output->name().c_str(),
                    fight.medianMs(), 100 * fight.medianMs() / kFrameBudgetMs, fight.slowestMs(),
                    100 * fight.slowestMs() / kFrameBudgetMs, result.medianMs(), 100 * result.medianMs() / kFrameBudgetMs,
                    result.slowestMs(), 100 * result.slowestMs() / kFrameBudgetMs, mostUnits, met ? "met" : "MISSED");
    }
    director->reset();
    engine::AutoreleasePool::current().drain();
    MusicUtils::destroyInstance();
    fs::remove_all(folder);
    return allMet ? 0 : 1;
}
