#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "Classes/map/MapLine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/LogCapture.h"
#include "engine/base/RefPtr.h"
#include "engine/draw/LineDrawer.h"
#include "engine/renderer/OffscreenRenderer.h"
#include "engine_content/DrawTestSupport.h"

using engine::Vec2;

namespace {

const engine::Color4B kRoadColor{79, 48, 35, 200};

void expectNear(const Vec2& actual, const Vec2& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

class MapLineTest : public ::testing::Test {
protected:
    void SetUp() override { engine::LineDrawer::resetState(); }
    void TearDown() override { engine::LineDrawer::resetState(); }

    engine::RefPtr<MapLine> makeRoads() { return engine::RefPtr<MapLine>(MapLine::create()); }

    // Draws the node once as a frame would and returns how many lines went to the renderer.
    std::size_t drawFrame(MapLine& roads)
    {
        m_renderer.clear();
        roads.visit(m_renderer, engine::AffineTransform{}, true);
        return m_renderer.lines.size();
    }

    engine::ScopedPool m_pool;
    contenttest::RecordingRenderer m_renderer;
};

TEST_F(MapLineTest, EachSegmentIsShortenedByFifteenPercentAtBothEnds)
{
    const std::vector<engine::LinePicture::Segment> segments =
        MapLine::segmentsOf({Vec2(0, 0), Vec2(100, 0), Vec2(100, -40)});
    ASSERT_EQ(segments.size(), 2u);
    expectNear(segments[0].from, Vec2(15, 0));
    expectNear(segments[0].to, Vec2(85, 0));
    expectNear(segments[1].from, Vec2(100, -6));
    expectNear(segments[1].to, Vec2(100, -34));
    EXPECT_TRUE(MapLine::segmentsOf({Vec2(3, 4)}).empty());
}

// A road of 4 points has 3 segments; one more appears every 21 frames and the road is complete
// after 3 x 21 frames.
TEST_F(MapLineTest, AGrowingRoadGainsOneSegmentEveryTwentyOneFrames)
{
    engine::RefPtr<MapLine> roads = makeRoads();
    roads->setPointArrayDrawing({Vec2(0, 0), Vec2(50, 0), Vec2(50, 50), Vec2(100, 50)});
    struct Step {
        int frame;
        std::size_t lines;
    };
    const Step steps[] = {{1, 0}, {21, 0}, {22, 1}, {42, 1}, {43, 2}, {63, 2}};
    int frame = 0;
    for (const Step& step : steps) {
        std::size_t lines = 0;
        while (frame < step.frame) {
            ++frame;
            lines = drawFrame(*roads);
        }
        EXPECT_EQ(lines, step.lines) << "frame " << step.frame;
    }
    const contenttest::RecordingRenderer::Line& line = m_renderer.lines.back();
    expectNear(line.from, Vec2(50.0f, 7.5f));
    expectNear(line.to, Vec2(50.0f, 42.5f));
    EXPECT_FLOAT_EQ(line.width, 6.0f);
    EXPECT_EQ(line.color, kRoadColor);
    EXPECT_EQ(line.blend, engine::BlendMode::Alpha);
    // The 63rd frame added the third segment: the road is complete and painted from now on.
    EXPECT_EQ(drawFrame(*roads), 0u);
    EXPECT_EQ(roads->getDrawingRoadCount(), 0u);
    EXPECT_EQ(roads->getStaticRoadCount(), 1u);
}

TEST_F(MapLineTest, TwoGrowingRoadsGrowInStep)
{
    engine::RefPtr<MapLine> roads = makeRoads();
    roads->setPointArrayDrawing({Vec2(0, 0), Vec2(40, 0), Vec2(40, 40)});
    roads->setPointArrayDrawing({Vec2(0, 100), Vec2(40, 100), Vec2(80, 100), Vec2(80, 60)});
    for (int i = 0; i < 21; ++i) drawFrame(*roads);
    EXPECT_EQ(drawFrame(*roads), 2u);  // the first segment of each
    for (int i = 0; i < 20; ++i) drawFrame(*roads);
    EXPECT_EQ(drawFrame(*roads), 4u);  // the shorter road is complete, the other has two of three
    EXPECT_EQ(roads->getSegmentCount(), 2);
}

// Whole roads and roads that have finished growing are copied from their painted pictures: no
// line is drawn for them, so a diagonal road costs no geometry call per frame.
TEST_F(MapLineTest, WholeRoadsAreCopiedFromPicturesNotDrawnLineByLine)
{
    engine::RefPtr<MapLine> roads = makeRoads();
    roads->setPointArray({Vec2(10, 10), Vec2(200, 150)}, "1010");
    EXPECT_EQ(drawFrame(*roads), 0u);
    EXPECT_FALSE(m_renderer.quads.empty());

    roads->setPointArrayDrawing({Vec2(0, 0), Vec2(30, 0)});
    for (int i = 0; i < 21; ++i) drawFrame(*roads);
    EXPECT_EQ(roads->getDrawingRoadCount(), 0u);
    EXPECT_EQ(roads->getStaticRoadCount(), 2u);
    EXPECT_EQ(drawFrame(*roads), 0u);
}

TEST_F(MapLineTest, ALineErrorLeftBeforeTheRoadsDrawIsLogged)
{
    engine::RefPtr<MapLine> roads = makeRoads();
    engine::LogCapture capture;
    engine::LineDrawer::setLineWidth(-1.0f);
    drawFrame(*roads);
    EXPECT_NE(capture.text().find("OpenGL error 0x0501 in jni/../../Classes/MapLine draw 55"), std::string::npos)
        << capture.text();
}

// What the player sees must not change with the painting: the painted roads and the same
// segments drawn as lines by the renderer give the same picture.
TEST_F(MapLineTest, PaintedRoadsLookLikeTheRoadsDrawnAsLines)
{
    // The last two roads run over each other, where they must blend as two lines do.
    const std::vector<std::vector<Vec2>> roads = {
        {Vec2(20, 20), Vec2(180, 130), Vec2(300, 40), Vec2(300, 200), Vec2(40, 210)},
        {Vec2(0, 228), Vec2(320, 228)},
        {Vec2(60, 228), Vec2(260, 228)}};
    const engine::Color4F meadow{0.4f, 0.7f, 0.3f, 1.0f};
    const int width = 320, height = 240;

    std::unique_ptr<engine::OffscreenRenderer> painted = engine::OffscreenRenderer::create(width, height);
    std::unique_ptr<engine::OffscreenRenderer> drawn = engine::OffscreenRenderer::create(width, height);
    ASSERT_TRUE(painted && drawn);
    for (engine::OffscreenRenderer* r : {painted.get(), drawn.get()}) {
        r->setDesignSize(engine::Size(static_cast<float>(width), static_cast<float>(height)));
        r->beginFrame(meadow);
    }
    engine::RefPtr<MapLine> node = makeRoads();
    for (const std::vector<Vec2>& road : roads) {
        node->setPointArray(road, "1020");
        for (const engine::LinePicture::Segment& s : MapLine::segmentsOf(road)) {
            drawn->drawLine(s.from, s.to, 6.0f, kRoadColor, engine::BlendMode::Alpha);
        }
    }
    node->visit(*painted, engine::AffineTransform{}, true);
    painted->endFrame();
    drawn->endFrame();

    // The two rasterisers may round a slanted edge to different rows, so a pixel that differs
    // must have a road pixel of the other picture right next to it; everywhere else the two agree.
    const engine::Color4B background = drawn->readPixel(0, 0);
    auto isRoad = [&](engine::OffscreenRenderer& r, int x, int y) {
        return x >= 0 && y >= 0 && x < width && y < height && !(r.readPixel(x, y) == background);
    };
    auto roadNextTo = [&](engine::OffscreenRenderer& r, int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (isRoad(r, x + dx, y + dy)) return true;
        return false;
    };
    int roadPixels = 0, edgeDifferences = 0, otherDifferences = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool inPainted = isRoad(*painted, x, y), inDrawn = isRoad(*drawn, x, y);
            roadPixels += inDrawn ? 1 : 0;
            if (inPainted && inDrawn) {
                const engine::Color4B a = painted->readPixel(x, y), b = drawn->readPixel(x, y);
                if (std::abs(a.r - b.r) > 2 || std::abs(a.g - b.g) > 2 || std::abs(a.b - b.b) > 2) ++otherDifferences;
            } else if (inPainted != inDrawn) {
                const bool besideRoad = inPainted ? roadNextTo(*drawn, x, y) : roadNextTo(*painted, x, y);
                ++(besideRoad ? edgeDifferences : otherDifferences);
            }
        }
    }
    EXPECT_GT(roadPixels, 2500);
    EXPECT_EQ(otherDifferences, 0);
    EXPECT_LT(edgeDifferences, roadPixels / 5) << edgeDifferences << " of " << roadPixels;
}

} // namespace
