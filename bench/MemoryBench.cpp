// The process's resident memory on every renderer a player's game can take (the offscreen 960x720
// software renderer and, under a display, SDL's software renderer on a window and the window's
// default renderer), each in a process of its own: after the menu's whole preload, the menu drawn,
// then the campaign map drawn, as a player reaches it. Beside each figure, the bytes of pictures
// the texture cache still keeps decoded in memory (a picture a renderer holds as its own texture
// keeps no copy of its own). Judged against the window and headless goals.
//
//   bench_MemoryBench [frames per scene] [--renderer offscreen|window-software|window-default]
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "BenchOutput.h"
#include "Goals.h"
#include "RendererRuns.h"
#include "Report.h"
#include "Classes/map/MapScene.h"
#include "Classes/shell/AssetLoader.h"
#include "Classes/shell/MenuScene.h"
#include "autoplay/MonthlyReport.h"
#include "engine/2d/Director.h"
#include "engine/2d/TextureCache.h"

using bench::BenchGame;

namespace {

constexpr double kKilobytesPerMegabyte = 1024.0;
constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;

void printMemory(const char* moment)
{
    const auto* cache = engine::TextureCache::getInstance();
    std::printf("  %-24s resident %6.1f MB, %3zu pictures cached, %6.1f MB of them decoded in memory\n", moment,
                static_cast<double>(MonthlyReport::residentKilobytes()) / kKilobytesPerMegabyte,
                cache->getTextureCount(), static_cast<double>(cache->bytesInMemory()) / kBytesPerMegabyte);
}

void drawFrames(BenchGame& game, engine::SdlRenderer& renderer, int frames)
{
    for (int i = 0; i < frames; ++i) game.frame(renderer);
}

int measureOn(BenchOutput::Kind kind, const std::vector<std::string>& args)
{
    const int frames = std::max(1, bench::intArgument(args, 0, 120));
    BenchGame game(ZORVANEL_ASSET_DIR, "memory");
    std::unique_ptr<BenchOutput> output = game.openOutput(kind);
    if (!output) {
        return 2;
    }
    engine::SdlRenderer& renderer = output->engineRenderer();
    std::printf("%s:\n", output->name().c_str());
    printMemory("before the preload");
    while (AssetLoader::getInstance()->loadResSync() < 100) {
    }
    printMemory("after the preload");
    auto* director = engine::Director::getInstance();
    director->runWithScene(MenuScene::scene());
    drawFrames(game, renderer, frames);
    printMemory("the menu drawn");
    director->replaceScene(MapScene::scene());
    drawFrames(game, renderer, frames);
    printMemory("the map drawn");
    const double resident = static_cast<double>(MonthlyReport::residentKilobytes()) / kKilobytesPerMegabyte;
    const bench::Goal& goal =
        kind == BenchOutput::Kind::Offscreen ? bench::goals::kHeadlessResident : bench::goals::kWindowResident;
    return bench::printFigure("resident memory", resident, goal) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    return bench::runFrameBench(argc, argv, "resident memory, 960x720", measureOn);
}
