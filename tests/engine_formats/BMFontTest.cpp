/*
 * Reads a small bitmap font and checks its tables, then the text measuring built on them. A line's
 * width is the sum of the glyph advances plus the kerning between neighbours; a text's width is
 * that of its widest line. The layout test checks that pen positions follow the same sums.
 */
#include "FixtureText.h"

#include "engine/formats/BMFontReader.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class BMFontTest : public ::testing::Test {
protected:
    BMFontData m_font = BMFontReader::readFile(fixturePath("font/small.fnt"));
};

TEST_F(BMFontTest, ReadsCommonValuesPagesCharsAndKernings)
{
    ASSERT_FALSE(m_font.empty());
    EXPECT_EQ(m_font.face, "Small Font");
    EXPECT_EQ(m_font.size, 16);
    EXPECT_EQ(m_font.lineHeight, 18);
    EXPECT_EQ(m_font.base, 14);
    EXPECT_EQ(m_font.scaleW, 64);
    EXPECT_EQ(m_font.scaleH, 32);
    ASSERT_EQ(m_font.pages.size(), 1u);
    // The font file names only "small.png"; the reader returns it joined to the font's own folder.
    EXPECT_EQ(m_font.pages[0], fixturePath("font/small.png"));
    EXPECT_EQ(m_font.glyphs.size(), 5u);
    const BMFontGlyph* v = m_font.glyph(U'V');
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->x, 12);
    EXPECT_EQ(v->width, 10);
    EXPECT_EQ(v->xOffset, -1);
    EXPECT_EQ(v->yOffset, 2);
    EXPECT_EQ(v->xAdvance, 10);
    EXPECT_EQ(m_font.kerning(U'A', U'V'), -2);
    // Kerning depends on order: the pair A, V is listed, while V, A is not and gives 0.
    EXPECT_EQ(m_font.kerning(U'V', U'A'), 0);
}

struct WidthCase {
    const char* text;
    float width;
};

// Takes the loaded font from BMFontTest and adds only the parameter interface, since TestWithParam
// would bring in a second Test base.
class BMFontWidth : public BMFontTest, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(BMFontWidth, MeasuresALineByAdvancesAndKerning)
{
    EXPECT_FLOAT_EQ(m_font.lineWidth(GetParam().text), GetParam().width);
}

// The advances are A 11, V 10, full stop 4, blank 5 and e-acute 9. In "A?V" the missing character
// leaves A and V neighbours, so their kerning of -2 still applies. The literals are split before
// "A" because A is a hex digit and would otherwise join the escape.
INSTANTIATE_TEST_SUITE_P(Lines, BMFontWidth,
                         ::testing::Values(WidthCase{"", 0},
                                           WidthCase{"A", 11},
                                           WidthCase{"AV", 19},           // 11 - 2 + 10
                                           WidthCase{"A V", 26},          // a blank breaks the pair
                                           WidthCase{"AV.", 22},          // 19 - 1 + 4
                                           WidthCase{"A?V", 19},          // a missing char is skipped entirely
                                           WidthCase{"A ", 16},           // a trailing blank counts
                                           WidthCase{"\xC3\xA9" "A", 20}, // UTF-8 e-acute, 9 + 11
                                           WidthCase{"\xC3" "A", 11}));   // a cut sequence draws nothing

TEST_F(BMFontTest, TextWidthIsTheWidestLine)
{
    // The lines measure 11, 22 and 10. In the next check the newline at the end adds only an empty
    // line of width 0.
    EXPECT_FLOAT_EQ(m_font.textWidth("A\nAV.\nV"), 22);
    EXPECT_FLOAT_EQ(m_font.textWidth("AV\n"), 19);
}

TEST_F(BMFontTest, LayingOutALinePlacesEachGlyphAtThePen)
{
    std::vector<float> pens;
    const float width = m_font.layOutLine("AVA", [&](char32_t, const BMFontGlyph&, float pen) { pens.push_back(pen); });
    // V starts at 11 - 2 = 9 and the last A at 9 + 10 = 19, as V, A has no kerning. The total is
    // 19 + 11 = 30.
    EXPECT_EQ(pens, (std::vector<float>{0, 9, 19}));
    EXPECT_FLOAT_EQ(width, m_font.lineWidth("AVA"));
}

} // namespace
