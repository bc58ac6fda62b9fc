// Draws the campaign map's bottom-left screen, where it opens, on the offscreen 960x720 software
// renderer and prints the cost per frame of: the tile layers alone; every road of the shipped
// map drawn segment by segment as lines (each diagonal segment a geometry call); every road
// through MapLine, which paints whole roads once and copies the pictures; and one road growing
// as lines. Then the same after a drag step, and with the whole map shrunk onto the screen so
// that every road is in view (the worst case for the lines).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "Timing.h"
#include "Classes/map/MapLine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefPtr.h"
#include "engine/draw/LineDrawer.h"
#include "engine/renderer/OffscreenRenderer.h"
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

double millisecondsPerFrame(engine::Renderer& renderer, const std::function<void()>& drawFrame, int frames)
{
    for (int i = 0; i < frames / 10; ++i) drawFrame();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        renderer.beginFrame(engine::Color4F{0.1f, 0.2f, 0.4f, 1.0f});
        drawFrame();
        renderer.endFrame();
    }
    return bench::millisecondsSince(start) / frames;
}

} // namespace

// bench_MapRoadsBench [frames]; the asset tree is the build's (ZORVANEL_ASSET_DIR).
int main(int argc, char** argv)
{
    const int frames = argc > 1 ? std::max(10, std::atoi(argv[1])) : 300;
    engine::ScopedPool pool;
    engine::FileUtils::getInstance()->setSearchPaths({std::string(ZORVANEL_ASSET_DIR) + "/"});
    engine::RefPtr<engine::TMXTiledMap> map = engine::TMXTiledMap::create("Map/map.tmx");
    std::unique_ptr<engine::OffscreenRenderer> renderer = engine::OffscreenRenderer::create(kWidth, kHeight);
    if (!map || !renderer || !map->getObjectGroup("line")) {
        std::fprintf(stderr, "no map or no offscreen renderer: build the assets first\n");
        return 2;
    }
    renderer->setDesignSize(engine::Size(kWidth, kHeight));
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
        const auto drawMap = [&] { map->visit(*renderer, view, true); };
        const double tiles = millisecondsPerFrame(*renderer, drawMap, frames);
        const double asLines = millisecondsPerFrame(*renderer, [&] { drawMap(); lines->visit(*renderer, view, true); }, frames);
        const double asPictures = millisecondsPerFrame(*renderer, [&] { drawMap(); painted->visit(*renderer, view, true); }, frames);
        const double oneGrowing = millisecondsPerFrame(*renderer, [&] { drawMap(); growing->visit(*renderer, view, true); }, frames);
        std::printf("%s: tile layers %.3f ms; + %zu road segments as lines %.3f ms (roads %.3f); "
                    "+ roads painted %.3f ms (roads %.3f); + one road growing %.3f ms\n",
                    v.name, tiles, lines->segmentCount(), asLines, asLines - tiles, asPictures, asPictures - tiles,
                    oneGrowing);
    }
    return 0;
}
