// Draws the campaign map's bottom-left screen, where it opens, on every renderer a player's frame
// can take (each in a process of its own) and prints the median and the slowest frame of: the
// tile layers alone; every road of the shipped map drawn segment by segment as lines (each
// diagonal segment a geometry call); every road through MapLine, which paints whole roads once and
// copies the pictures; and one road growing as lines. Then the same after a drag step, and with
// the whole map shrunk onto the screen so that every road is in view (the worst case for the
// lines). These are parts of the map's frame, which bench_MapFrameBench judges whole; no goal
// is judged here.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BenchOutput.h"
#include "RendererRuns.h"
#include "Samples.h"
#include "Timing.h"
#include "Classes/map/MapLine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefPtr.h"
#include "engine/draw/LineDrawer.h"
#include "engine/tilemap/TMXTiledMap.h"

namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 720;

// The roads drawn the plain way: every segment a line, every frame.
class LineByLineRoads : public engine::Node {
public:
    static LineByLineRoads* create(const engine::TMXObjectGroup& group)
    {
        auto* node = engine::createAutoreleased<LineByLineRoads>();
        for (const engine::TmxObject& object : group.getObjects()) {
            const std::vector<engine::LinePicture::Segment> own = MapLine::segmentsOf(object.worldPolyline());
            node->m_segments.insert(node->m_segments.end(), own.begin(), own.end());
        }
        return node;
    }
    void draw(engine::Renderer& renderer, const engine::AffineTransform& transform) override
    {
        engine::LineDrawer::Scope scope(renderer, transform);
        engine::LineDrawer::setDrawColor4B(79, 48, 35, 200);
        engine::LineDrawer::setLineWidth(6.0f);
        for (const engine::LinePicture::Segment& s : m_segments) engine::LineDrawer::drawLine(s.from, s.to);
    }
    std::size_t segmentCount() const { return m_segments.size(); }

private:
    std::vector<engine::LinePicture::Segment> m_segments;
};

// Every frame timed on its own until the renderer has drawn it, after a tenth as many unmeasured.
bench::Samples frameTimes(engine::SdlRenderer& renderer, const std::function<void()>& drawFrame, int frames)
{
    const auto frame = [&] {
        renderer.beginFrame(engine::Color4F{0.1f, 0.2f, 0.4f, 1.0f});
        drawFrame();
        renderer.endFrame();
        BenchOutput::finish(renderer.getSdlRenderer());
    };
    for (int i = 0; i < frames / 10; ++i) frame();
    bench::Samples times;
    for (int i = 0; i < frames; ++i) times.add(bench::timeMs(frame));
    return times;
}

void printWay(const std::string& renderer, const char* view, const char* way, const bench::Samples& times)
{
    std::printf("%-18s %-18s %-26s %8.3f %8.3f\n", renderer.c_str(), view, way, times.median(), times.worst());
}

int measureOn(BenchOutput::Kind kind, const std::vector<std::string>& args)
{
    const int frames = std::max(10, bench::intArgument(args, 0, 300));
    engine::ScopedPool pool;
    engine::FileUtils::getInstance()->setSearchPaths({std::string(ZORVANEL_ASSET_DIR) + "/"});
    engine::RefPtr<engine::TMXTiledMap> map = engine::TMXTiledMap::create("Map/map.tmx");
    std::unique_ptr<BenchOutput> output = BenchOutput::create(kind, kWidth, kHeight);
    if (!map || !output || !map->getObjectGroup("line")) {
        std::fprintf(stderr, "no map or no %s renderer: build the assets first\n", BenchOutput::kindName(kind));
        return 2;
    }
    engine::SdlRenderer& renderer = output->engineRenderer();
    renderer.setDesignSize(engine::Size(kWidth, kHeight));
    const engine::TMXObjectGroup& roads = *map->getObjectGroup("line");

    engine::RefPtr<LineByLineRoads> lines = LineByLineRoads::create(roads);
    engine::RefPtr<MapLine> painted = MapLine::create();
    engine::RefPtr<MapLine> growing = MapLine::create();
    for (const engine::TmxObject& object : roads.getObjects()) painted->setPointArray(object.worldPolyline(), object.name);
    growing->setPointArrayDrawing(roads.getObjects().front().worldPolyline());

    struct View {
        const char* name;
        float scale, scroll;
    };
    for (const View& v : {View{"opening view", 1.0f, 0.0f}, View{"after a drag step", 1.0f, -37.0f},
                          View{"whole map in view", kWidth / map->getContentSize().width, 0.0f}}) {
        engine::AffineTransform view;
        view.a = view.d = v.scale;
        view.tx = view.ty = v.scroll;
        const auto drawMap = [&] { map->visit(renderer, view, true); };
        printWay(output->name(), v.name, "tile layers", frameTimes(renderer, drawMap, frames));
        const std::string asLines = "+ " + std::to_string(lines->segmentCount()) + " segments as lines";
        printWay(output->name(), v.name, asLines.c_str(),
                 frameTimes(renderer, [&] { drawMap(); lines->visit(renderer, view, true); }, frames));
        printWay(output->name(), v.name, "+ roads painted",
                 frameTimes(renderer, [&] { drawMap(); painted->visit(renderer, view, true); }, frames));
        printWay(output->name(), v.name, "+ one road growing",
                 frameTimes(renderer, [&] { drawMap(); growing->visit(renderer, view, true); }, frames));
    }
    return 0;
}

} // namespace

// bench_MapRoadsBench [frames] [--renderer offscreen|window-software|window-default: that renderer only]
int main(int argc, char** argv)
{
    return bench::runOnEveryRenderer(
        argc, argv,
        [] {
            std::printf("the map's tile layers and roads, %dx%d, ms a frame; each renderer in a process of its own\n",
                        kWidth, kHeight);
            std::printf("%-18s %-18s %-26s %8s %8s\n", "renderer", "view", "drawn", "median", "worst");
        },
        measureOn, bench::Judged::Nothing);
}
