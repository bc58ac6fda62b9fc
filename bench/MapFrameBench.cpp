// The busiest frame of the campaign map, updated and drawn on every renderer a player's frame can
// take (the offscreen 960x720 software renderer and, under a display, SDL's software renderer on a
// window and the window's default renderer): the whole tile map at its opening view, every city
// open or occupied so that every road is drawn (diagonals included) and every city has its button
// and its swords or flag, the top bar, and the level pop-up open over the shade. The map is the
// game's own MapScene on the shipped layout, tile map and databases (a copy of them in a folder of
// this run). Each measured frame is timed on its own and the median printed with its share of
// the 16.7 ms a frame may take at 60 frames per second (the target is 20 %), split into the
// update and the drawing; then the cost of one drag step of the map (the move and the frame's
// update; the roads and cities move with the container).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchOutput.h"
#include "FrameSamples.h"
#include "FreshInstall.h"
#include "Timing.h"
#include "Classes/data/DBHelper.h"
#include "Classes/map/MapScene.h"
#include "Classes/state/GameConst.h"
#include "engine/2d/Director.h"
#include "engine/2d/Scene.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/base/LogCapture.h"
#include "engine/base/UserDefault.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ScrollView.h"

namespace fs = std::filesystem;
using bench::kFrameBudgetMs;
using bench::median;
using bench::millisecondsSince;
using bench::timedFrame;

namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 720;
constexpr double kTargetShare = 0.20;

// A fresh install in a folder of this run, with every city open and the first ones occupied; the
// caller removes the folder.
fs::path prepareInstall(const fs::path& assets)
{
    const fs::path folder = bench::freshInstall(assets, "map-frame");
    engine::UserDefault::getInstance()->setBoolForKey("save_teach_map", false);
    DBHelper::OpenSaveDB();
    DBHelper::excute("UPDATE level_status SET save0_status = CASE WHEN level_id < 1070 OR level_id = 9999 THEN 5 ELSE 2 END");
    DBHelper::CloseDB();
    for (const char* path : {"Animation/flag/qizhi.ExportJson", "Animation/weapon/jian.ExportJson",
                             "Animation/gift/Animation_activity.ExportJson"}) {
        engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(path);
    }
    return folder;
}

} // namespace

// bench_MapFrameBench [measured frames]; the asset tree is the build's (ZORVANEL_ASSET_DIR).
int main(int argc, char** argv)
{
    const int measured = argc > 1 ? std::max(10, std::atoi(argv[1])) : 600;
    const fs::path folder = prepareInstall(ZORVANEL_ASSET_DIR);
    engine::AudioEngine::start(std::make_unique<engine::SilentAudioBackend>());
    engine::LogCapture logLines;  // the game's log lines stay off the terminal
    auto* director = engine::Director::getInstance();
    director->setFrameSize(engine::Size(kWidth, kHeight));
    director->setDesignResolutionSize(kWidth, kHeight, engine::ResolutionPolicy::FixedWidth);
    engine::Scene* scene = MapScene::scene();
    auto* map = dynamic_cast<MapScene*>(scene->getChildren().front());
    if (!map) {
        std::fprintf(stderr, "the map was not built: %s\n", logLines.text().c_str());
        return 2;
    }
    director->runWithScene(scene);
    director->mainLoop();
    map->clickLevelById(1070);
    map->showLevelPopBound(0);
    map->closeMapTouch();
    auto* scroll = engine::ui::Helper::seekWidgetByName<engine::ui::ScrollView>(map, "map");

    std::printf("busiest map frame, %dx%d, %d measured frames per renderer; a frame may take %.1f ms, the target is %.0f %%\n",
                kWidth, kHeight, measured, kFrameBudgetMs, kTargetShare * 100);
    std::printf("%-18s %9s %9s %9s %9s %11s\n", "renderer", "frame ms", "update", "draw", "budget", "drag step");
    bool allMet = true;
    for (BenchOutput::Kind kind : BenchOutput::available(kWidth, kHeight)) {
        std::unique_ptr<BenchOutput> output = BenchOutput::create(kind, kWidth, kHeight);
        if (!output) continue;
        engine::Renderer& renderer = output->engineRenderer();
        renderer.setDesignSize(director->getDesignSize());
        FrameSamples samples;
        for (int i = 0; i < 60; ++i) timedFrame(renderer);
        for (int i = 0; i < measured; ++i) {
            samples.add(timedFrame(renderer));
            logLines.clear();
        }
        // A drag step: the inner container moves by a few points and the frame's update runs (the
        // drawing after it is the frame measured above).
        std::vector<double> drags;
        for (int i = 0; i < 60; ++i) {
            const auto start = std::chrono::steady_clock::now();
            engine::ui::Layout* inner = scroll->getInnerContainer();
            inner->setPosition(inner->getPosition() + engine::Vec2(i % 2 ? 7.0f : -7.0f, i % 2 ? 5.0f : -5.0f));
            director->mainLoop();
            drags.push_back(millisecondsSince(start));
        }
        const double share = samples.medianFrameMs() / kFrameBudgetMs;
        allMet = allMet && share <= kTargetShare;
        std::printf("%-18s %9.3f %9.3f %9.3f %7.1f %% %9.3f ms   %s\n", output->name().c_str(), samples.medianFrameMs(),
                    samples.medianUpdateMs(), samples.medianDrawMs(), share * 100, median(drags),
                    share <= kTargetShare ? "met" : "MISSED");
    }
    fs::remove_all(folder);
    return allMet ? 0 : 1;
}
