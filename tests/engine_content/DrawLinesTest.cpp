/*
 * Runs LineDrawer calls inside a node's draw and checks the lines that reach a recording renderer
 * and the error code left behind. LinesNode opens a LineDrawer::Scope and calls a lambda given by
 * the test; drawScene visits the scene, and only then does that lambda run. LineDrawer keeps its
 * state and pending error in statics shared by the tests, so the fixture clears them first. Bad
 * calls come from a parameter table.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "DrawTestSupport.h"
#include "engine/draw/LineDrawer.h"

using namespace engine;

namespace {

// A node that draws its lines in its draw, as the map's road node does.
class LinesNode : public Node {
public:
    // The new node is autoreleased, so a test adds it to the scene to keep it alive.
    static LinesNode* create(std::function<void()> drawLines)
    {
        auto* node = new LinesNode();
        node->m_drawLines = std::move(drawLines);
        node->autorelease();
        return node;
    }
    void draw(Renderer& renderer, const AffineTransform& transform) override
    {
        // The scope lends LineDrawer this renderer and transform while the lambda runs; a drawLine
        // made with no scope open ends in kInvalidOperation.
        LineDrawer::Scope scope(renderer, transform);
        m_drawLines();
    }

private:
    std::function<void()> m_drawLines;
};

class DrawLinesTest : public contenttest::ContentNodeTest {
protected:
    void SetUp() override
    {
        ContentNodeTest::SetUp();
        LineDrawer::resetState();
        // Reading the error also clears it, so one left by an earlier test cannot mask the first
        // error of this one.
        LineDrawer::getError();
    }
    void TearDown() override
    {
        LineDrawer::resetState();
        ContentNodeTest::TearDown();
    }
};

TEST_F(DrawLinesTest, LinesGoToTheRendererInWorldCoordinatesWithTheDrawingState)
{
    LinesNode* node = LinesNode::create([] {
        LineDrawer::setDrawColor4B(79, 48, 35, 200);
        LineDrawer::setBlendFunc(LineDrawer::BlendFactor::SrcAlpha, LineDrawer::BlendFactor::OneMinusSrcAlpha);
        LineDrawer::setBlendingEnabled(true);
        LineDrawer::setLineWidth(6.0f);
        // Four points left open give three segments, ending with (5, 5) to (0, 5). The node's
        // position is added to each point, so that last end becomes (10, 25).
        LineDrawer::drawPolyline({Vec2(0, 0), Vec2(5, 0), Vec2(5, 5), Vec2(0, 5)}, false);
    });
    node->setPosition(10.0f, 20.0f);
    scene()->addChild(node);
    contenttest::RecordingRenderer renderer;
    drawScene(renderer);
    ASSERT_EQ(renderer.lines.size(), 3u);
    EXPECT_EQ(renderer.lines[0].from, Vec2(10.0f, 20.0f));
    EXPECT_EQ(renderer.lines[2].to, Vec2(10.0f, 25.0f));
    EXPECT_FLOAT_EQ(renderer.lines[1].width, 6.0f);
    EXPECT_EQ(renderer.lines[1].color, (Color4B{79, 48, 35, 200}));
    EXPECT_EQ(renderer.lines[1].blend, BlendMode::Alpha);
    EXPECT_EQ(LineDrawer::getError(), LineDrawer::kNoError);
}

TEST_F(DrawLinesTest, ClosedPolylineAndBlendingOff)
{
    LinesNode* node = LinesNode::create([] {
        LineDrawer::setBlendingEnabled(false);
        // Closing adds a segment from the last point back to the first, so three points give three
        // lines. The node stays at the origin, where local and world coordinates agree.
        LineDrawer::drawPolyline({Vec2(0, 0), Vec2(5, 0), Vec2(5, 5)}, true);
    });
    scene()->addChild(node);
    contenttest::RecordingRenderer renderer;
    drawScene(renderer);
    ASSERT_EQ(renderer.lines.size(), 3u);
    EXPECT_EQ(renderer.lines[2].to, Vec2(0.0f, 0.0f));
    EXPECT_EQ(renderer.lines[2].blend, BlendMode::None);
}

struct ErrorCase {
    // Also becomes the suffix of the generated test's name, so it must be unique and hold only
    // letters, digits or underscores.
    const char* name;
    std::function<void()> call;
    unsigned expected;
};

// Named in test output by its case name rather than its bytes.
void PrintTo(const ErrorCase& errorCase, std::ostream* out)
{
    *out << errorCase.name;
}

class DrawLinesErrorTest : public DrawLinesTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(DrawLinesErrorTest, BadCallsLeaveAnErrorThatIsReportedOnce)
{
    LinesNode* node = LinesNode::create(GetParam().call);
    scene()->addChild(node);
    contenttest::RecordingRenderer renderer;
    drawScene(renderer);
    EXPECT_EQ(LineDrawer::getError(), GetParam().expected);
    // The first read has emptied the stored error, so a second one finds none.
    EXPECT_EQ(LineDrawer::getError(), LineDrawer::kNoError);
    EXPECT_FLOAT_EQ(LineDrawer::getLineWidth(), 1.0f);  // a bad width changes nothing
    // No case makes a valid change to width or blending, so both still have the values resetState
    // gave them.
    EXPECT_EQ(LineDrawer::getBlendMode(), BlendMode::Alpha);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawLinesErrorTest,
    ::testing::Values(
        ErrorCase{"GoodLine", [] { LineDrawer::drawLine(Vec2(0, 0), Vec2(1, 1)); }, LineDrawer::kNoError},
        ErrorCase{"ZeroWidth", [] { LineDrawer::setLineWidth(0.0f); }, LineDrawer::kInvalidValue},
        ErrorCase{"NegativeWidth", [] { LineDrawer::setLineWidth(-2.0f); }, LineDrawer::kInvalidValue},
        ErrorCase{"NotANumber", [] { LineDrawer::drawLine(Vec2(0, 0), Vec2(std::nanf(""), 1)); }, LineDrawer::kInvalidValue},
        ErrorCase{"UnknownBlendPair",
                  [] { LineDrawer::setBlendFunc(LineDrawer::BlendFactor::Zero, LineDrawer::BlendFactor::SrcAlpha); },
                  LineDrawer::kInvalidEnum},
        ErrorCase{"FirstErrorWins",
                  [] {
                      // Both calls are bad. The kInvalidValue of the width stays until it is read,
                      // and the kInvalidEnum of the blend pair does not replace it.
                      LineDrawer::setLineWidth(0.0f);
                      LineDrawer::setBlendFunc(LineDrawer::BlendFactor::Zero, LineDrawer::BlendFactor::Zero);
                  },
                  LineDrawer::kInvalidValue}),
    [](const ::testing::TestParamInfo<ErrorCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(DrawLinesTest, DrawingOutsideANodesDrawIsAnError)
{
    LineDrawer::drawLine(Vec2(0, 0), Vec2(1, 1));
    EXPECT_EQ(LineDrawer::getError(), LineDrawer::kInvalidOperation);
}

} // namespace
