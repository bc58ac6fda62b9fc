#include <gtest/gtest.h>

#include "Letterbox.h"

namespace {

struct Fit {
    engine::Size output;
    engine::Rect picture;
    float scale;
};

TEST(LetterboxTest, ThePictureKeepsItsShapeAndIsCentredBetweenBars)
{
    const engine::Size design(960, 720);
    const Fit fits[] = {
        {{960, 720}, {0, 0, 960, 720}, 1.0f},          // the launch size: no bars
        {{1920, 720}, {480, 0, 960, 720}, 1.0f},       // wider: bars left and right
        {{960, 1440}, {0, 360, 960, 720}, 1.0f},       // taller: bars above and below
        {{1920, 1440}, {0, 0, 1920, 1440}, 2.0f},      // larger, same shape
        {{480, 480}, {0, 60, 480, 360}, 0.5f},         // smaller and square
    };
    for (const Fit& fit : fits) {
        const Letterbox box(design, fit.output);
        EXPECT_FLOAT_EQ(box.getScale(), fit.scale) << fit.output.width << "x" << fit.output.height;
        EXPECT_EQ(box.getPicture(), fit.picture) << fit.output.width << "x" << fit.output.height;
    }
}

TEST(LetterboxTest, WindowPixelsMapBackToDesignPointsThroughTheSameScaling)
{
    const Letterbox box(engine::Size(960, 720), engine::Size(1920, 1080));  // scale 1.5, bars of 240 at the sides
    struct Case {
        engine::Vec2 pixel;
        engine::Vec2 design;
    };
    const Case cases[] = {
        {{240, 1078.5f}, {0, 1}},   // by the picture's bottom-left corner, y up in design
        {{240, 0}, {0, 720}},       // its top-left
        {{960, 540}, {480, 360}},   // the window's centre is the design centre
        {{1470, 90}, {820, 660}},
    };
    for (const Case& c : cases) {
        const auto design = box.toDesign(c.pixel);
        ASSERT_TRUE(design) << c.pixel.x << "," << c.pixel.y;
        EXPECT_FLOAT_EQ(design->x, c.design.x);
        EXPECT_FLOAT_EQ(design->y, c.design.y);
    }
}

TEST(LetterboxTest, APixelOnABarTouchesNothingButADragEndsAtTheNearestEdge)
{
    const Letterbox box(engine::Size(960, 720), engine::Size(1920, 1080));
    EXPECT_FALSE(box.toDesign({100, 540}));
    EXPECT_FALSE(box.toDesign({1700, 540}));
    EXPECT_TRUE(box.toDesign({1679, 540}));
    const engine::Vec2 left = box.toDesignClamped({100, 540});
    EXPECT_FLOAT_EQ(left.x, 0.0f);
    EXPECT_FLOAT_EQ(left.y, 360.0f);
    const engine::Vec2 right = box.toDesignClamped({1900, 2000});
    EXPECT_FLOAT_EQ(right.x, 960.0f);
    EXPECT_FLOAT_EQ(right.y, 0.0f);
}

TEST(LetterboxTest, AMinimisedWindowHasNoPictureToClick)
{
    const Letterbox box(engine::Size(960, 720), engine::Size(0, 0));
    EXPECT_FALSE(box.toDesign({0, 0}));
}

} // namespace
