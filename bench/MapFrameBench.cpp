// The busiest frame of the campaign map, updated and drawn on every renderer a player's frame can
// take (the offscreen 960x720 software renderer and, under a display, SDL's software renderer on a
// window and the window's default renderer), each in a run of its own: the whole tile map at its
// opening view, every city open or occupied so that every road is drawn (diagonals included) and
// every city has its button and its swords or flag, the top bar, and the level pop-up open over
// the shade. The map is the game's own MapScene on the shipped layout, tile map and databases (a
// fresh install in a folder of this run). Every measured frame is timed on its own, split into
// the update and the drawing, and judged on the slowest against the scene frame goal: the map
// standing, then dragged a few points every frame (the roads and cities move with the container).
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "BenchOutput.h"
#include "FrameSamples.h"
#include "RendererRuns.h"
#include "Report.h"
#include "Classes/data/DBHelper.h"
#include "Classes/map/MapScene.h"
#include "engine/2d/Director.h"
#include "engine/2d/Scene.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/UserDefault.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ScrollView.h"

using bench::BenchGame;

namespace {

constexpr int kWarmUpFrames = 60;  // device textures of a new renderer made, caches warm

// Every city open and the first ones occupied.
void openEveryCity()
{
    engine::UserDefault::getInstance()->setBoolForKey("save_teach_map", false);
    DBHelper::OpenSaveDB();
    DBHelper::excute("UPDATE level_status SET save0_status = CASE WHEN level_id < 1070 OR level_id = 9999 THEN 5 ELSE 2 END");
    DBHelper::CloseDB();
    for (const char* path : {"Animation/flag/qizhi.ExportJson", "Animation/weapon/jian.ExportJson",
                             "Animation/gift/Animation_activity.ExportJson"}) {
        engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(path);
    }
}

int measureOn(BenchOutput::Kind kind, const std::vector<std::string>& args)
{
    const int measured = std::max(10, bench::intArgument(args, 0, 600));
    BenchGame game(ZORVANEL_ASSET_DIR, "map-frame");
    openEveryCity();
    engine::Scene* scene = MapScene::scene();
    auto* map = dynamic_cast<MapScene*>(scene->getChildren().front());
    if (!map) {
        std::fprintf(stderr, "the map was not built: %s\n", game.logLines().text().c_str());
        return 2;
    }
    std::unique_ptr<BenchOutput> output = game.openOutput(kind);
    if (!output) {
        return 2;
    }
    engine::SdlRenderer& renderer = output->engineRenderer();
    auto* director = engine::Director::getInstance();
    director->runWithScene(scene);
    director->mainLoop();
    map->clickLevelById(1070);
    map->showLevelPopBound(0);
    map->closeMapTouch();
    auto* scroll = engine::ui::Helper::seekWidgetByName<engine::ui::ScrollView>(map, "map");

    for (int i = 0; i < kWarmUpFrames; ++i) {
        game.frame(renderer);
    }
    bench::FrameSamples standing, dragged;
    for (int i = 0; i < measured; ++i) {
        standing.add(game.frame(renderer));
    }
    for (int i = 0; i < measured; ++i) {
        dragged.add(game.frame(renderer, [scroll, i] {
            engine::ui::Layout* inner = scroll->getInnerContainer();
            inner->setPosition(inner->getPosition() + engine::Vec2(i % 2 ? 7.0f : -7.0f, i % 2 ? 5.0f : -5.0f));
        }));
    }
    bool met = bench::printFrameRow(output->name(), "map, pop-up", standing);
    met = bench::printFrameRow(output->name(), "map dragged", dragged) && met;
    return met ? 0 : 1;
}

} // namespace

// bench_MapFrameBench [measured frames] [--renderer offscreen|window-software|window-default]
int main(int argc, char** argv)
{
    return bench::runFrameBench(argc, argv, "busiest map frame, 960x720", measureOn);
}
