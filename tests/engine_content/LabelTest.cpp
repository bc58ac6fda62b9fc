/*
 * Checks how bitmap-font and atlas labels measure text, cut glyphs from their pictures and place
 * them on screen. Sizes are read straight from the label; positions, tints and source rectangles
 * come from the quads a RecordingRenderer keeps when drawScene visits the scene. Expected numbers
 * follow from the metrics of tiny.fnt and the cell grid of digits.png, so changing either fixture
 * changes them. Failures are checked through captured log text and null results.
 */
#include <gtest/gtest.h>

#include <string>

#include "DrawTestSupport.h"
#include "engine/base/LogCapture.h"
#include "engine/text/BMFontCache.h"
#include "engine/text/LabelAtlas.h"
#include "engine/text/LabelBMFont.h"

using namespace engine;

namespace {

using LabelTest = contenttest::ContentNodeTest;

struct MeasureCase {
    const char* text;
    float width;
    float height;
};

class LabelMeasureTest : public LabelTest, public ::testing::WithParamInterface<MeasureCase> {};

// tiny.fnt: line height 14; 'A' advances 9, 'B' 8, ' ' 4; the pair "AB" kerns by -1.
TEST_P(LabelMeasureTest, ContentSizeIsTheMeasuredText)
{
    LabelBMFont* label = LabelBMFont::create(GetParam().text, "label/tiny.fnt");
    ASSERT_NE(label, nullptr);
    EXPECT_FLOAT_EQ(label->getContentSize().width, GetParam().width);
    EXPECT_FLOAT_EQ(label->getContentSize().height, GetParam().height);
    EXPECT_FLOAT_EQ(label->getContentSize().width, label->getFont().textWidth(GetParam().text));
}

// "AB" is 9 + 8 - 1 = 16, while in "A B" the space parts the pair, so no kerning applies: 9 + 4 +
// 8 = 21. The unknown '?' adds no width and does not break the pair. Three lines take the widest,
// 3 x 9 = 27, and 3 x 14 = 42 in height; empty text still has one line's height.
INSTANTIATE_TEST_SUITE_P(Cases, LabelMeasureTest,
                         ::testing::Values(MeasureCase{"AB", 16.0f, 14.0f}, MeasureCase{"A B", 21.0f, 14.0f},
                                           MeasureCase{"A?B", 16.0f, 14.0f},  // '?' is not in the font
                                           MeasureCase{"AB\nAAA\nB", 27.0f, 42.0f}, MeasureCase{"", 0.0f, 14.0f}));

TEST_F(LabelTest, SetStringMeasuresAgain)
{
    LabelBMFont* label = LabelBMFont::create("A", "label/tiny.fnt");
    label->setString("AAAA");
    EXPECT_FLOAT_EQ(label->getContentSize().width, 36.0f);
    EXPECT_EQ(label->getGlyphCount(), 4u);
}

TEST_F(LabelTest, FontFileIsReadOnce)
{
    // The cache outlives single tests, so it is emptied first; otherwise fonts loaded earlier
    // would be in the count.
    BMFontCache::getInstance()->removeAllFonts();
    LabelBMFont* first = LabelBMFont::create("A", "label/tiny.fnt");
    LabelBMFont* second = LabelBMFont::create("B", "label/tiny.fnt");
    // Comparing addresses shows that both labels share one font object, not two equal ones.
    EXPECT_EQ(&first->getFont(), &second->getFont());
    EXPECT_EQ(BMFontCache::getInstance()->getFontCount(), 1u);
}

TEST_F(LabelTest, MissingFontIsLoggedAndGivesNoLabel)
{
    LogCapture capture;
    EXPECT_EQ(LabelBMFont::create("A", "label/none.fnt"), nullptr);
    EXPECT_TRUE(capture.contains("label/none.fnt")) << capture.text();
}

TEST_F(LabelTest, GlyphsAreAlignedPerLineAndTintedWithColourAndOpacity)
{
    LabelBMFont* label = LabelBMFont::create("AAA\nB", "label/tiny.fnt", TextHAlignment::Right);
    label->setAnchorPoint(Vec2(0.0f, 0.0f));
    label->setPosition(100.0f, 200.0f);
    label->setColor(Color3B{255, 0, 0});
    label->setOpacity(128);
    scene()->addChild(label);
    contenttest::RecordingRenderer renderer;
    drawScene(renderer);
    ASSERT_EQ(renderer.quads.size(), 4u);
    // 'B' is on the second line (y 0..14 of the label), right-aligned in 27: pen at 27 - 8 = 19,
    // its picture 1 further right (xoffset) and 1 below the line's top (yoffset), 7 x 10.
    const QuadCommand& b = renderer.quads[3];
    // Corner 0 is the lower left and corner 2 is at the top, with y growing upwards: left edge
    // 120, top 213, bottom 203.
    EXPECT_FLOAT_EQ(b.corners[0].x, 100.0f + 19.0f + 1.0f);
    EXPECT_FLOAT_EQ(b.corners[2].y, 200.0f + 14.0f - 1.0f);
    EXPECT_FLOAT_EQ(b.corners[0].y, 200.0f + 14.0f - 1.0f - 10.0f);
    EXPECT_FLOAT_EQ(b.sourceRect.origin.x, 9.0f);
    EXPECT_EQ(b.color, (Color4B{255, 0, 0, 128}));
    label->setAlignment(TextHAlignment::Left);
    // Drawing again clears the recorded quads, which leaves b dangling, so the fourth quad is
    // looked up anew. Left-aligned, the pen starts at 0 and only the xoffset of 1 remains.
    drawScene(renderer);
    EXPECT_FLOAT_EQ(renderer.quads[3].corners[0].x, 100.0f + 1.0f);
}

TEST_F(LabelTest, AtlasLabelTakesOneCellPerCharacter)
{
    // digits.png is 40 x 24: cells of 8 x 12, five to a row, from '0'.
    LabelAtlas* label = LabelAtlas::create("3107", "label/digits.png", 8, 12, '0');
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), Size(32.0f, 12.0f));
    // '7' is cell 7 counted from '0': column 7 % 5 = 2 gives x 16, row 7 / 5 = 1 gives y 12.
    EXPECT_EQ(label->cellOf('7'), Rect(16.0f, 12.0f, 8.0f, 12.0f));
    // 'A' lies 17 places after '0', but the picture holds only 5 x 2 = 10 cells.
    EXPECT_FALSE(label->cellOf('A').has_value());
    scene()->addChild(label);
    contenttest::RecordingRenderer renderer;
    drawScene(renderer);
    ASSERT_EQ(renderer.quads.size(), 4u);
    EXPECT_FLOAT_EQ(renderer.quads[3].corners[0].x, 24.0f);
    EXPECT_EQ(renderer.quads[1].sourceRect, Rect(8.0f, 0.0f, 8.0f, 12.0f));
}

TEST_F(LabelTest, AtlasLabelLogsCharactersItCannotShow)
{
    LabelAtlas* label = LabelAtlas::create("12", "label/digits.png", 8, 12, '0');
    LogCapture capture;
    // ':' directly follows '9', so it would be cell 10, the first one past the end of the picture.
    label->setString("1:2");
    EXPECT_TRUE(capture.contains("no cell for ':'")) << capture.text();
    // A cell without width cannot divide the picture into columns, so no label is made.
    EXPECT_EQ(LabelAtlas::create("1", "label/digits.png", 0, 12, '0'), nullptr);
}

} // namespace
