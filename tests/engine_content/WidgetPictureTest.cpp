#include <gtest/gtest.h>

#include <algorithm>

#include "engine/2d/ShaderCache.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/base/LogCapture.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Button.h"
#include "engine/2d/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiLayer.h"
#include "WidgetTestSupport.h"

using namespace engine;
using namespace engine::ui;

namespace {

class WidgetPictureTest : public uitest::WidgetTest {};

// Which picture a button draws: normal btn.png (40 x 20), pressed the frame ui/slot.png (30 x 30),
// disabled the digit map num.png (240 x 32), told apart by the source rectangle's size.
TEST_F(WidgetPictureTest, ButtonShowsThePictureOfItsState)
{
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/sheet.plist"));
    RefPtr<UiLayer> layer = UiLayer::create();
    Button* button = Button::create("ui/btn.png");
    button->loadTexturePressed("ui/slot.png", TextureResType::PLIST);
    button->loadTextureDisabled("ui/num.png");
    button->setPosition(Vec2(100, 100));
    layer->addWidget(button);
    EXPECT_EQ(button->getContentSize(), Size(40, 20));  // the normal picture's size

    auto drawnWidth = [&button]() {
        uitest::RecordingRenderer renderer;
        button->visit(renderer, AffineTransform(), true);
        return renderer.quads.size() == 1 ? renderer.quads[0].sourceRect.size.width : -1.0f;
    };
    EXPECT_FLOAT_EQ(drawnWidth(), 40);
    layer->touchBegan(Vec2(100, 100));
    EXPECT_FLOAT_EQ(drawnWidth(), 30);
    layer->touchMoved(Vec2(300, 300));  // pressed, but the finger is off the button
    EXPECT_FLOAT_EQ(drawnWidth(), 40);
    layer->touchEnded(Vec2(300, 300));
    button->setBright(false);
    EXPECT_FLOAT_EQ(drawnWidth(), 240);

    // A set size stretches the picture over it; the gray program draws the grayscale copy.
    button->setBright(true);
    button->setSize(Size(80, 10));
    button->setShaderProgram(ShaderCache::getInstance()->getProgram(ShaderCache::kPositionTextureGray));
    uitest::RecordingRenderer renderer;
    button->visit(renderer, AffineTransform(), true);
    ASSERT_EQ(renderer.quads.size(), 1u);
    EXPECT_TRUE(renderer.quads[0].gray);
    EXPECT_FLOAT_EQ(renderer.quads[0].corners[1].x - renderer.quads[0].corners[0].x, 80);
    EXPECT_FLOAT_EQ(renderer.quads[0].corners[2].y - renderer.quads[0].corners[0].y, 10);
}

// A locked camp or talent button: its picture, its title and the labels and pictures on it all
// turn gray; the colour program brings them all back.
TEST_F(WidgetPictureTest, GrayCoversTheButtonWithItsTitleAndChildrenUntilTheColourProgram)
{
    Button* button = Button::create("ui/btn.png");
    button->setTitleFontName("ui/small.fnt");
    button->setTitleText("A");
    button->addChild(TextBMFont::create("AV", "ui/small.fnt"));
    button->addChild(TextAtlas::create("12", "ui/num.png", 24, 32, '0'));
    Layout* price = Layout::create();
    price->addChild(ImageView::create("ui/btn.png"));
    button->addChild(price);
    button->addChild(Sprite::create("ui/btn.png"));
    RefPtr<Layout> screen = Layout::create();
    screen->addChild(button);
    screen->addChild(ImageView::create("ui/btn.png"));  // beside the button, not on it
    // The button's picture, its title "A", "AV", "12", the price picture, the sprite, the neighbour.
    const int drawn = 1 + 1 + 2 + 2 + 1 + 1 + 1;
    auto grayQuads = [&] {
        uitest::RecordingRenderer renderer;
        screen->visit(renderer, AffineTransform(), true);
        EXPECT_EQ(static_cast<int>(renderer.quads.size()), drawn);
        return static_cast<int>(std::count_if(renderer.quads.begin(), renderer.quads.end(),
                                              [](const QuadCommand& q) { return q.gray; }));
    };
    EXPECT_EQ(grayQuads(), 0);
    button->setShaderProgram(ShaderCache::getInstance()->getProgram(ShaderCache::kPositionTextureGray));
    EXPECT_EQ(grayQuads(), drawn - 1);
    button->setShaderProgram(ShaderCache::getInstance()->getProgram(ShaderCache::kPositionTextureColor));
    EXPECT_EQ(grayQuads(), 0);
}

TEST_F(WidgetPictureTest, MissingPictureIsLoggedWithTheWidgetAndDrawsNothing)
{
    LogCapture capture;
    ImageView* image = ImageView::create();
    image->setName("img_god");
    image->loadTexture("sence/god9.png", TextureResType::PLIST);
    EXPECT_FALSE(image->hasPicture());
    EXPECT_TRUE(capture.contains("ui: widget 'img_god': sprite frame 'sence/god9.png' not found")) << capture.text();
    uitest::RecordingRenderer renderer;
    image->visit(renderer, AffineTransform(), true);
    EXPECT_TRUE(renderer.quads.empty());
}

TEST_F(WidgetPictureTest, PanelDrawsItsBackgroundsUnderItsChildrenAndMirroredImagesSwapSides)
{
    Layout* panel = Layout::create();
    panel->setSize(Size(10, 10));
    panel->setBackGroundColorType(BackGroundColorType::SOLID);
    panel->setBackGroundColorOpacity(200);
    panel->setOpacity(128);
    panel->setBackGroundImage("ui/num.png");
    ImageView* image = ImageView::create("ui/btn.png");
    image->setFlippedX(true);
    image->setPosition(Vec2(100, 100));
    panel->addChild(image);
    RefPtr<Layout> keep(panel);

    uitest::RecordingRenderer renderer;
    panel->visit(renderer, AffineTransform(), true);
    ASSERT_EQ(renderer.fills.size(), 1u);
    EXPECT_EQ(renderer.fills[0].a, 200 * 128 / 255);
    ASSERT_EQ(renderer.quads.size(), 2u);
    // The background picture is stretched over the panel.
    EXPECT_EQ(renderer.quads[0].sourceRect.size, Size(240, 32));
    EXPECT_FLOAT_EQ(renderer.quads[0].corners[3].x, 10);
    EXPECT_FLOAT_EQ(renderer.quads[0].corners[3].y, 10);
    EXPECT_EQ(renderer.quads[1].color.a, 128);  // cascaded from the panel
    EXPECT_FLOAT_EQ(renderer.quads[1].corners[0].x, 120);  // the picture's left edge drawn on the right
    EXPECT_FLOAT_EQ(renderer.quads[1].corners[1].x, 80);
}

} // namespace
