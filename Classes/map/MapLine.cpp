/*
 * Draws the map's roads in two ways, as pictures painted in advance and as lines that lengthen
 * over time. Adding a whole road marks the pictures stale, and the next draw paints them again
 * before copying them. Growing roads are drawn up to a segment count they share, which draw itself
 * advances at its end, so the animation runs by drawn frames and not by elapsed time. Once the
 * longest growing road is complete, all of them move to the painted set.
 */
#include "Classes/map/MapLine.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/draw/LineDrawer.h"

namespace {

// The roads' look: dark brown, partly transparent, 6 wide.
constexpr engine::Color4B kRoadColor{79, 48, 35, 200};
constexpr float kRoadWidth = 6.0f;

// Where the error lines say they come from; players' logs from the earliest builds read the same.
constexpr const char* kSourcePath = "jni/../../Classes/MapLine";

} // namespace

MapLine* MapLine::create()
{
    return engine::createAutoreleased<MapLine>();
}

bool MapLine::init()
{
    return Node::init();
}

void MapLine::setPointArray(const Points& points, const std::string& /*name*/)
{
    m_vecStaticRoads.push_back(points);
    m_vecStaticRoads.back().reserve(kPointCapacity);
    m_bPaintedRoadsStale = true;
}

void MapLine::setPointArrayDrawing(const Points& points)
{
    m_vecDrawingRoads.push_back(points);
    m_vecDrawingRoads.back().reserve(kPointCapacity);
}

// Between x 0 and x 100, d is -15, so the segment runs from 15 to 85. A road of fewer than two
// points gives no segments.
std::vector<engine::LinePicture::Segment> MapLine::segmentsOf(const Points& points)
{
    std::vector<engine::LinePicture::Segment> segments;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const engine::Vec2& p = points[i - 1];
        const engine::Vec2& q = points[i];
        const engine::Vec2 d = (p - q) * kShortening;
        segments.push_back({p - d, q + d});
    }
    return segments;
}

void MapLine::draw(engine::Renderer& renderer, const engine::AffineTransform& transform)
{
    checkError("draw", 55);
    if (m_bPaintedRoadsStale) {
        paintStaticRoads();
    }
    engine::LinePicture::draw(renderer, transform, m_vecPaintedRoads);
    engine::LineDrawer::Scope scope(renderer, transform);
    setDrawingState();
    for (const Points& road : m_vecDrawingRoads) {
        drawDrawing(road);
    }
    advanceAnimation();
}

void MapLine::setDrawingState()
{
    engine::LineDrawer::setDrawColor4B(kRoadColor.r, kRoadColor.g, kRoadColor.b, kRoadColor.a);
    engine::LineDrawer::setBlendFunc(engine::LineDrawer::BlendFactor::SrcAlpha,
                                     engine::LineDrawer::BlendFactor::OneMinusSrcAlpha);
    engine::LineDrawer::setBlendingEnabled(true);
    engine::LineDrawer::setLineWidth(kRoadWidth);
}

void MapLine::drawDrawing(const Points& points)
{
    const std::vector<engine::LinePicture::Segment> segments = segmentsOf(points);
    // The shared count can exceed the length of a short road, so it is capped here.
    const std::size_t shown = std::min(segments.size(), static_cast<std::size_t>(m_nSegmentCount));
    for (std::size_t i = 0; i < shown; ++i) {
        checkError("drawDrawing", 117);
        engine::LineDrawer::drawLine(segments[i].from, segments[i].to);
    }
}

void MapLine::advanceAnimation()
{
    // The count starts at 0, so the first 21 draws show nothing of a growing road. A road of three
    // segments added before the first draw is complete after the 63rd and painted in the 64th.
    if (++m_nFrameCount < kFramesPerSegment) {
        return;
    }
    m_nFrameCount = 0;
    ++m_nSegmentCount;
    // A complete road looks the same whether it grows or not: from now on it is painted.
    if (!m_vecDrawingRoads.empty() && areDrawingRoadsComplete()) {
        for (Points& road : m_vecDrawingRoads) {
            m_vecStaticRoads.push_back(std::move(road));
        }
        m_vecDrawingRoads.clear();
        m_bPaintedRoadsStale = true;
    }
}

// True for an empty list too, which is why advanceAnimation tests for that first: otherwise the
// pictures would be repainted every 21 frames with nothing new in them.
bool MapLine::areDrawingRoadsComplete() const
{
    return std::all_of(m_vecDrawingRoads.begin(), m_vecDrawingRoads.end(), [this](const Points& road) {
        return segmentsOf(road).size() <= static_cast<std::size_t>(m_nSegmentCount);
    });
}

void MapLine::paintStaticRoads()
{
    std::vector<engine::LinePicture::Segment> segments;
    for (const Points& road : m_vecStaticRoads) {
        const std::vector<engine::LinePicture::Segment> own = segmentsOf(road);
        segments.insert(segments.end(), own.begin(), own.end());
    }
    m_vecPaintedRoads = engine::LinePicture::paint(segments, kRoadWidth, kRoadColor);
    m_bPaintedRoadsStale = false;
}

void MapLine::checkError(const char* function, int line) const
{
    if (const unsigned error = engine::LineDrawer::getError()) {
        engine::log("OpenGL error 0x%04X in %s %s %d\n", error, kSourcePath, function, line);
    }
}
