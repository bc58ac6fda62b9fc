/*
 * Checks the drawing code at two levels. The first tests visit nodes with a NullRenderer and
 * compare its counters and last plan, which shows which kind of draw call a quad led to without
 * looking at a pixel. The later ones draw real frames with the offscreen and window renderers and
 * read pixels back, either against colours worked out by hand or against SDL's own software
 * output. A frame runs beginFrame, visits and fills, endFrame, and only then are pixels read. Node
 * positions are in design units with y up, while pixel reads count y downwards.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/2d/Director.h"
#include "engine/2d/Node.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/2d/Sprite.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/LogCapture.h"
#include "engine/base/RefPtr.h"
#include "engine/renderer/NullRenderer.h"
#include "engine/renderer/OffscreenRenderer.h"
#include "engine/renderer/Texture2D.h"

using namespace engine;

namespace {

// Fills a width by height picture with one colour, so a test can tell where it was painted but not
// which way round it lies. Tests that care about direction build their own uneven pixels.
Texture2D* solidTexture(int width, int height, Color4B color)
{
    return Texture2D::createWithPixels(
        width, height,
        std::vector<std::uint32_t>(std::size_t(width) * std::size_t(height),
                                   Texture2D::packPixel(color.r, color.g, color.b, color.a)));
}

// Gives each test a fresh texture, since GoogleTest constructs the fixture anew for each one. The
// Director and the autorelease pool outlive a test, so they are emptied after it.
class RendererTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The shared state is cleared while m_texture is still alive: fixture members are
        // destroyed only after TearDown has returned.
        Director::getInstance()->reset();
        AutoreleasePool::current().drain();
    }

    // Hands back a bare pointer, so a caller either stores it in a RefPtr or adds it to a parent
    // before using it.
    Sprite* sprite(const Vec2& position)
    {
        Sprite* s = Sprite::createWithTexture(m_texture.get());
        s->setPosition(position);
        return s;
    }

    // The uneven size matters to the edge cases below: a centred sprite reaches 32 units sideways
    // and 48 units up and down.
    RefPtr<Texture2D> m_texture = solidTexture(64, 96, Color4B{10, 20, 30, 255});
};

// One row of the table: a change made to the parent or the sprite, and the counters one visit must
// leave behind.
struct KindCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* kind;
    // A plain function pointer, which is why the lambdas in the table capture nothing.
    void (*prepare)(Node& parent, Sprite& sprite);
    // The first three are alternative ways to draw. The modulated count comes on top of them, so a
    // faded sprite scores 1 under plain and 1 under modulated.
    int plain, rotated, geometry, modulated, culled;
};

// Turns the sprite out of the picture plane by angleZ degrees. The width follows the cosine: full
// at 0, none at 90, mirrored at 180 and full again at 360.
void orbit(Sprite& s, float angleZ)
{
    s.setOrbitCamera(OrbitCameraState{true, 1.0f, angleZ, 90.0f});
}

class CallChoiceTest : public RendererTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(CallChoiceTest, ChoosesTheCheapestCall)
{
    const KindCase& c = GetParam();
    NullRenderer renderer;
    RefPtr<Node> parent = Node::create();
    // The sprite sits well inside the view, so only the case's own change can get it culled.
    Sprite* s = sprite(Vec2(480, 360));
    parent->addChild(s);
    // Must run before the visit, which is where the counters are raised.
    c.prepare(*parent, *s);
    parent->visit(renderer, AffineTransform{}, true);
    const DrawCounts& n = renderer.getCounts();
    EXPECT_EQ(n.plainCopies, c.plain);
    EXPECT_EQ(n.rotatedCopies, c.rotated);
    EXPECT_EQ(n.geometry, c.geometry);
    EXPECT_EQ(n.modulated, c.modulated);
    EXPECT_EQ(n.culled, c.culled);
}

// Upright pictures, scaled or not, expect a plain copy; turned or mirrored ones a rotated copy;
// and those whose sides are no longer at right angles, or that are seen at a slant, geometry. In
// skewed_by_parent the sprite turns 45 degrees first and is then stretched sideways by 2, which
// makes a leaning parallelogram. Transparent and hidden sprites raise no counter, not even culled,
// while a sprite shrunk to nothing or seen edge on does count as culled. The off-screen cases miss
// by one unit: at x = -33 the right edge is at -33 + 32 = -1, but at -31 it is at 1 and the sprite
// is drawn.
INSTANTIATE_TEST_SUITE_P(
    Kinds, CallChoiceTest,
    ::testing::Values(
        KindCase{"plain", [](Node&, Sprite&) {}, 1, 0, 0, 0, 0},
        KindCase{"scaled", [](Node&, Sprite& s) { s.setScaleX(2.5f); }, 1, 0, 0, 0, 0},
        KindCase{"parent_moved_and_scaled", [](Node& p, Sprite&) { p.setPosition(7, 9); p.setScale(0.5f); }, 1, 0, 0, 0, 0},
        KindCase{"rotated", [](Node&, Sprite& s) { s.setRotation(30); }, 0, 1, 0, 0, 0},
        KindCase{"half_turn", [](Node&, Sprite& s) { s.setRotation(180); }, 0, 1, 0, 0, 0},
        KindCase{"flipped_x", [](Node&, Sprite& s) { s.setFlippedX(true); }, 0, 1, 0, 0, 0},
        KindCase{"flipped_y", [](Node&, Sprite& s) { s.setFlippedY(true); }, 0, 1, 0, 0, 0},
        KindCase{"negative_scale", [](Node&, Sprite& s) { s.setScaleX(-1); }, 0, 1, 0, 0, 0},
        KindCase{"faded", [](Node&, Sprite& s) { s.setOpacity(128); }, 1, 0, 0, 1, 0},
        KindCase{"faded_by_parent", [](Node& p, Sprite&) { p.setOpacity(100); }, 1, 0, 0, 1, 0},
        KindCase{"tinted", [](Node&, Sprite& s) { s.setColor(Color3B{255, 0, 0}); }, 1, 0, 0, 1, 0},
        KindCase{"rotated_and_faded", [](Node&, Sprite& s) { s.setRotation(45); s.setOpacity(10); }, 0, 1, 0, 1, 0},
        KindCase{"skewed_by_parent", [](Node& p, Sprite& s) { p.setScaleX(2); s.setRotation(45); }, 0, 0, 1, 0, 0},
        KindCase{"orbit_face_on", [](Node&, Sprite& s) { orbit(s, 0); }, 1, 0, 0, 0, 0},
        KindCase{"orbit_turning", [](Node&, Sprite& s) { orbit(s, 45); }, 0, 0, 1, 0, 0},
        KindCase{"orbit_edge_on", [](Node&, Sprite& s) { orbit(s, 90); }, 0, 0, 0, 0, 1},
        KindCase{"orbit_back", [](Node&, Sprite& s) { orbit(s, 180); }, 0, 1, 0, 0, 0},
        KindCase{"orbit_back_face_on", [](Node&, Sprite& s) { orbit(s, 360); }, 1, 0, 0, 0, 0},
        KindCase{"transparent", [](Node&, Sprite& s) { s.setOpacity(0); }, 0, 0, 0, 0, 0},
        KindCase{"invisible", [](Node&, Sprite& s) { s.setVisible(false); }, 0, 0, 0, 0, 0},
        KindCase{"hidden_parent", [](Node& p, Sprite&) { p.setVisible(false); }, 0, 0, 0, 0, 0},
        KindCase{"off_screen_left", [](Node&, Sprite& s) { s.setPosition(-33, 360); }, 0, 0, 0, 0, 1},
        KindCase{"off_screen_above", [](Node&, Sprite& s) { s.setPosition(480, 720 + 49); }, 0, 0, 0, 0, 1},
        KindCase{"just_on_screen", [](Node&, Sprite& s) { s.setPosition(-31, 360); }, 1, 0, 0, 0, 0},
        KindCase{"shrunk_to_nothing", [](Node&, Sprite& s) { s.setScale(0); }, 0, 0, 0, 0, 1}),
    [](const ::testing::TestParamInfo<KindCase>& param) { return std::string(param.param.kind); });

// Looks at the plan behind the call and not just at its kind: the angle, the mirror flag and the
// size before turning.
TEST_F(RendererTest, RotatedCopyCarriesTheTurnAndTheMirror)
{
    NullRenderer renderer;
    RefPtr<Sprite> s = sprite(Vec2(480, 360));
    s->setRotation(30);
    s->visit(renderer, AffineTransform{}, true);
    EXPECT_NEAR(renderer.getLastPlan().angle, 30.0, 1e-3);
    EXPECT_FALSE(renderer.getLastPlan().flipX);
    // The plan keeps the picture's own 64 by 96, not the larger box that encloses it once turned.
    EXPECT_NEAR(renderer.getLastPlan().width, 64.0f, 1e-3f);
    EXPECT_NEAR(renderer.getLastPlan().height, 96.0f, 1e-3f);

    // The rotation has to be taken back first, or the angle checked below would mix both changes.
    s->setRotation(0);
    s->setFlippedY(true);
    s->visit(renderer, AffineTransform{}, true);
    // Turning a picture upside down by mirroring equals mirroring it left to right and then giving
    // it a half turn, so a vertical flip shows up as flipX with 180 degrees.
    EXPECT_TRUE(renderer.getLastPlan().flipX);
    // A half turn is the same in either direction, so the sign of the angle is left open.
    EXPECT_NEAR(std::fabs(renderer.getLastPlan().angle), 180.0, 1e-3);
}

TEST_F(RendererTest, ClipCullsWhatLiesOutsideIt)
{
    NullRenderer renderer;
    RefPtr<Sprite> inside = sprite(Vec2(100, 100));
    // Spans x 368 to 432, which lies inside the second clip taken alone. It is culled only if the
    // nested clip is cut down by the outer one.
    RefPtr<Sprite> outside = sprite(Vec2(400, 100));
    renderer.pushClip(Rect(0, 0, 200, 200));
    renderer.pushClip(Rect(50, 50, 500, 500));  // nested: only 50..200 stays visible
    inside->visit(renderer, AffineTransform{}, true);
    outside->visit(renderer, AffineTransform{}, true);
    EXPECT_EQ(renderer.getCounts().plainCopies, 1);
    EXPECT_EQ(renderer.getCounts().culled, 1);
    // Each push needs its own pop. With both gone the sprite at x = 400 is drawn, and as the
    // counters add up over visits, plain copies go from 1 to 2.
    renderer.popClip();
    renderer.popClip();
    outside->visit(renderer, AffineTransform{}, true);
    EXPECT_EQ(renderer.getCounts().plainCopies, 2);
}

TEST_F(RendererTest, FillsAndLinesAreCountedOnlyWhenVisible)
{
    NullRenderer renderer;
    // Corners go bottom left, bottom right, top left, top right, with y up.
    const Vec2 onScreen[4] = {{0, 0}, {100, 0}, {0, 50}, {100, 50}};
    const Vec2 offScreen[4] = {{-200, 0}, {-100, 0}, {-200, 50}, {-100, 50}};
    renderer.fillQuad(onScreen, Color4B{0, 0, 0, 128});
    // The quad ends at x = -100, left of the view, so it must not be counted.
    renderer.fillQuad(offScreen, Color4B{0, 0, 0, 128});
    // In view but with alpha 0, so there is nothing to paint and the count stays at 1.
    renderer.fillQuad(onScreen, Color4B{0, 0, 0, 0});
    renderer.drawLine(Vec2(10, 10), Vec2(300, 200), 3.0f, Color4B{255, 0, 0, 255});
    // Both ends are the same point; a line without length is not counted even though it has a
    // width and an opaque colour.
    renderer.drawLine(Vec2(10, 10), Vec2(10, 10), 3.0f, Color4B{255, 0, 0, 255});
    EXPECT_EQ(renderer.getCounts().fills, 1);
    EXPECT_EQ(renderer.getCounts().lines, 1);
}

TEST_F(RendererTest, GraySpritesAskForTheGrayCopy)
{
    NullRenderer renderer;
    RefPtr<Sprite> s = sprite(Vec2(100, 100));
    // Gray is chosen by the sprite's shader program, not by its colour or texture.
    s->setShaderProgram(ShaderCache::getInstance()->getProgram(ShaderCache::kPositionTextureGray));
    s->visit(renderer, AffineTransform{}, true);
    // Going back to the colour program must end the gray drawing: two copies in all, but only one
    // of them gray.
    s->setShaderProgram(ShaderCache::getInstance()->getProgram("ShaderPositionTextureColor"));
    s->visit(renderer, AffineTransform{}, true);
    EXPECT_EQ(renderer.getCounts().gray, 1);
    EXPECT_EQ(renderer.getCounts().plainCopies, 2);
    // Built before the lookup whose message it has to catch. An unknown program name gives null
    // and a log line naming it.
    LogCapture capture;
    EXPECT_EQ(ShaderCache::getInstance()->getProgram("ShaderMystery"), nullptr);
    EXPECT_TRUE(capture.contains("ShaderMystery"));
}

// The expected grays fit the usual weights 0.299, 0.587 and 0.114. For the first pixel, 59.8 +
// 58.7 + 5.7 = 124.2 gives 124; for pure red, 76.2 gives 76. Alpha passes through as it is.
TEST(TextureTest, GrayCopyUsesLuminanceWeightsAndKeepsAlpha)
{
    RefPtr<Texture2D> texture = Texture2D::createWithPixels(
        3, 1,
        {Texture2D::packPixel(200, 100, 50, 128), Texture2D::packPixel(255, 0, 0, 255),
         Texture2D::packPixel(255, 255, 255, 7)});
    const std::vector<std::uint32_t>& gray = texture->getGrayPixels();
    ASSERT_EQ(gray.size(), 3u);
    EXPECT_EQ(Texture2D::unpackPixel(gray[0]), (Color4B{124, 124, 124, 128}));
    EXPECT_EQ(Texture2D::unpackPixel(gray[1]), (Color4B{76, 76, 76, 255}));
    EXPECT_EQ(Texture2D::unpackPixel(gray[2]), (Color4B{255, 255, 255, 7}));
    // The gray pixels are kept apart from the originals, which must still hold the colour, because
    // the same texture can be drawn either way.
    EXPECT_EQ(Texture2D::unpackPixel(texture->getPixels()[0]), (Color4B{200, 100, 50, 128}));
}

TEST(TextureTest, UnreadablePicturesAndBadPixelsGiveNullWithALogLine)
{
    LogCapture capture;
    EXPECT_EQ(Texture2D::createWithFile("/nonexistent/picture.png"), nullptr);
    EXPECT_TRUE(capture.contains("/nonexistent/picture.png"));
    // Two by two needs four pixels, and three are given.
    EXPECT_EQ(Texture2D::createWithPixels(2, 2, {1, 2, 3}), nullptr);
    // Here the pixel count does match the size, so it is the empty size itself that has to be
    // refused.
    EXPECT_EQ(Texture2D::createWithPixels(0, 0, {}), nullptr);
}

// --- the offscreen renderer, without any SDL video set-up ---

class OffscreenTest : public RendererTest {
protected:
    std::string tempPath(const char* name) const
    {
        return ::testing::TempDir() + name;
    }
};

// Follows one frame from drawing to a PNG and back, and so covers the design scaling, the upward y
// axis and the channel order of the saved file together.
TEST_F(OffscreenTest, SavesAFrameThatReadsBackWithTheDrawnColours)
{
    std::unique_ptr<OffscreenRenderer> renderer = OffscreenRenderer::create(64, 48);
    ASSERT_TRUE(renderer);
    renderer->setDesignSize(Size(32, 24));  // two pixels per design unit
    RefPtr<Texture2D> blue = solidTexture(4, 4, Color4B{0, 0, 255, 255});
    RefPtr<Sprite> s = Sprite::createWithTexture(blue.get());
    s->setPosition(24, 18);  // design y up: the picture's centre lands on pixel (48, 12)

    // The order counts: clear to green, then the red half, then the sprite. Whatever the later two
    // leave uncovered stays green.
    renderer->beginFrame(Color4F{0.0f, 1.0f, 0.0f, 1.0f});
    // 16 of the 32 design units across, so pixel columns 0 to 31 turn red.
    const Vec2 leftHalf[4] = {{0, 0}, {16, 0}, {0, 24}, {16, 24}};
    renderer->fillQuad(leftHalf, Color4B{255, 0, 0, 255});
    s->visit(*renderer, AffineTransform{}, true);
    renderer->endFrame();

    const std::string path = tempPath("offscreen_frame.png");
    ASSERT_TRUE(renderer->saveScreenshot(path));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // The format a PNG loads into can vary, so it is converted to one whose bytes lie in memory as
    // red, green, blue, alpha on any machine. The lambda below relies on that.
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(picture, nullptr);
    auto pixelAt = [&](int x, int y) {
        // Rows are stepped by the pitch, as a surface may pad them beyond width times 4 bytes.
        const auto* p = static_cast<const std::uint8_t*>(picture->pixels) + y * picture->pitch + x * 4;
        return Color4B{p[0], p[1], p[2], p[3]};
    };
    EXPECT_EQ(picture->w, 64);
    EXPECT_EQ(picture->h, 48);
    EXPECT_EQ(pixelAt(5, 40), (Color4B{255, 0, 0, 255}));
    EXPECT_EQ(pixelAt(48, 12), (Color4B{0, 0, 255, 255}));
    // The sprite's 4 units become 8 pixels around (48, 12), so it covers x 44 to 51 and y 8 to 15;
    // this is its first pixel.
    EXPECT_EQ(pixelAt(44, 8), (Color4B{0, 0, 255, 255}));    // the picture spans 8x8 pixels
    EXPECT_EQ(pixelAt(43, 12), (Color4B{0, 255, 0, 255}));   // just left of it: the clear colour
    EXPECT_EQ(pixelAt(60, 44), (Color4B{0, 255, 0, 255}));
    SDL_FreeSurface(picture);
    std::remove(path.c_str());
}

// The sprite is red on the left and blue on the right, so one pixel from each half tells how it
// was turned or mirrored.
TEST_F(OffscreenTest, MirrorsAndTurnsPicturesTheWayTheQuadSays)
{
    std::unique_ptr<OffscreenRenderer> renderer = OffscreenRenderer::create(40, 40);
    ASSERT_TRUE(renderer);
    // Left half red, right half blue.
    std::vector<std::uint32_t> pixels;
    for (int i = 0; i < 2; ++i) {
        pixels.push_back(Texture2D::packPixel(255, 0, 0, 255));
        pixels.push_back(Texture2D::packPixel(0, 0, 255, 255));
    }
    RefPtr<Texture2D> texture = Texture2D::createWithPixels(2, 2, pixels);
    RefPtr<Sprite> s = Sprite::createWithTexture(texture.get());
    s->setPosition(20, 20);
    // Two texels become 20 pixels, covering 10 to 30 each way. Reads at 15 and 25 fall in the
    // middle of a half, away from the edges where rounding could decide the colour.
    s->setScale(10);
    // Draws a whole new frame for each read, so a change made to the sprite just before is in the
    // picture and nothing of the previous frame remains.
    auto drawAndRead = [&](int x, int y) {
        renderer->beginFrame(Color4F{0, 0, 0, 1});
        s->visit(*renderer, AffineTransform{}, true);
        renderer->endFrame();
        return renderer->readPixel(x, y);
    };
    const Color4B red{255, 0, 0, 255}, blue{0, 0, 255, 255};
    EXPECT_EQ(drawAndRead(15, 20), red);
    EXPECT_EQ(drawAndRead(25, 20), blue);
    s->setFlippedX(true);
    EXPECT_EQ(drawAndRead(15, 20), blue);
    // Undone before turning, so that the rotation is tested by itself.
    s->setFlippedX(false);
    s->setRotation(90);  // clockwise: the left (red) half goes to the top
    EXPECT_EQ(drawAndRead(20, 15), red);
    EXPECT_EQ(drawAndRead(20, 25), blue);
    s->setRotation(0);
    s->setOpacity(128);  // modulated: half of the red over black
    const Color4B faded = drawAndRead(15, 20);
    // 255 * 128 / 255 = 128, with two steps of slack for rounding in the blend.
    EXPECT_NEAR(faded.r, 128, 2);
    EXPECT_EQ(faded.b, 0);
}

// A picture leaning under a parent scaled along one axis is a parallelogram, painted as turned
// pictures are: each of its texels covers its share of the output. (SDL's triangles spread the
// texels over one fewer than there are, which leaves the last column a sliver.)
TEST_F(OffscreenTest, SkewedPicturesShowEveryTexelInItsShare)
{
    std::unique_ptr<OffscreenRenderer> renderer = OffscreenRenderer::create(64, 64);
    ASSERT_TRUE(renderer);
    const std::vector<std::uint32_t> pixels = {Texture2D::packPixel(255, 0, 0, 255), Texture2D::packPixel(0, 0, 255, 255)};
    RefPtr<Texture2D> texture = Texture2D::createWithPixels(2, 1, pixels);
    RefPtr<Node> parent = Node::create();
    parent->setPosition(32, 32);
    // The stretch is on the parent and the turn on the child, so the turn happens first and the
    // right angles are lost. With both on one node the picture could stay a rectangle.
    parent->setScaleX(2);
    RefPtr<Sprite> s = Sprite::createWithTexture(texture.get());
    // The 2 by 1 texture becomes 24 by 12, and the parent doubles its width. The leaning shape
    // reaches about 27 pixels sideways and 11 up and down from the centre, so all of it fits in
    // the 64 by 64 frame.
    s->setScale(12);
    s->setRotation(30);
    parent->addChild(s.get());
    renderer->beginFrame(Color4F{0, 0, 0, 1});
    parent->visit(*renderer, AffineTransform{}, true);
    renderer->endFrame();
    int red = 0, blue = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const Color4B c = renderer->readPixel(x, y);
            // Only exact colours count; a pixel that mixed the two texels would be in neither sum.
            red += c == Color4B{255, 0, 0, 255} ? 1 : 0;
            blue += c == Color4B{0, 0, 255, 255} ? 1 : 0;
        }
    }
    // The area is 24 * 12 * 2 = 576 pixels, or about 288 for each colour. The floor of 150 makes
    // sure the picture was really drawn, as two zero counts would pass the comparison below.
    EXPECT_GT(red, 150);
    EXPECT_NEAR(blue, red, red / 10) << "red " << red << ", blue " << blue;
}

TEST_F(OffscreenTest, GeometryDrawsTurnedCardsAndProgressSectors)
{
    std::unique_ptr<OffscreenRenderer> renderer = OffscreenRenderer::create(40, 40);
    ASSERT_TRUE(renderer);
    RefPtr<Texture2D> white = solidTexture(20, 20, Color4B{255, 255, 255, 255});
    RefPtr<Sprite> card = Sprite::createWithTexture(white.get());
    card->setPosition(20, 20);
    auto draw = [&](Node& node) {
        renderer->beginFrame(Color4F{0, 0, 0, 1});
        node.visit(*renderer, AffineTransform{}, true);
        renderer->endFrame();
    };
    const Color4B black{0, 0, 0, 255}, whiteColour{255, 255, 255, 255};
    // The cosine of 60 degrees is one half, so the 20 pixel wide card shrinks to 10 around x = 20.
    card->setOrbitCamera(OrbitCameraState{true, 1.0f, 60.0f, 90.0f});  // half as wide: x 15..25
    draw(*card);
    EXPECT_EQ(renderer->readPixel(20, 20), whiteColour);
    // Column 12 belongs to the card when it faces the viewer, which covers x 10 to 30, but not
    // once it has turned.
    EXPECT_EQ(renderer->readPixel(12, 20), black);
    card->setOrbitCamera(OrbitCameraState{true, 1.0f, 90.0f, 90.0f});
    draw(*card);
    // Edge on, the card has no width, so even its centre shows the clear colour.
    EXPECT_EQ(renderer->readPixel(20, 20), black);

    RefPtr<ProgressTimer> ring = ProgressTimer::create(Sprite::createWithTexture(white.get()));
    ring->setPosition(20, 20);
    ring->setPercentage(25);  // the quarter right of 12 o'clock and above 3 o'clock
    draw(*ring);
    // Pixel y counts downwards, so (25, 15) is up and right of the centre, inside the drawn
    // quarter. The next two reads are in the upper left and lower right quarters, which must stay
    // empty.
    EXPECT_EQ(renderer->readPixel(25, 15), whiteColour);
    EXPECT_EQ(renderer->readPixel(15, 15), black);
    EXPECT_EQ(renderer->readPixel(25, 25), black);
}

// The renderer makes its device copy of a texture when the texture is first drawn. Invalidation
// drops those copies, and the next frame has to build them again from the texture's own pixels.
TEST_F(OffscreenTest, DeviceTexturesAreMadeAgainAfterInvalidation)
{
    std::unique_ptr<OffscreenRenderer> renderer = OffscreenRenderer::create(16, 16);
    ASSERT_TRUE(renderer);
    RefPtr<Texture2D> white = solidTexture(4, 4, Color4B{255, 255, 255, 255});
    RefPtr<Sprite> s = Sprite::createWithTexture(white.get());
    s->setPosition(8, 8);
    auto frame = [&] {
        renderer->beginFrame(Color4F{0, 0, 0, 1});
        s->visit(*renderer, AffineTransform{}, true);
        renderer->endFrame();
    };
    frame();
    EXPECT_EQ(renderer->getDeviceTextureCount(), 1u);
    renderer->invalidateTextures();
    EXPECT_EQ(renderer->getDeviceTextureCount(), 0u);
    // The texture's handle must be cleared as well, otherwise the next draw would go by a copy
    // that is gone.
    EXPECT_EQ(white->backendHandle, nullptr);
    frame();
    EXPECT_EQ(renderer->getDeviceTextureCount(), 1u);
    EXPECT_EQ(renderer->readPixel(8, 8), (Color4B{255, 255, 255, 255}));
    s->setShaderProgram(ShaderCache::getInstance()->getProgram(ShaderCache::kPositionTextureGray));
    frame();
    // White has the same gray value, so this shows that the gray path draws after the rebuild, not
    // that it takes the colour out.
    EXPECT_EQ(renderer->readPixel(8, 8), (Color4B{255, 255, 255, 255}));
}

// One fill, described in SDL's terms so that the reference can use it unchanged; the test turns it
// into the renderer's upward y itself.
struct FillCase {
    const char* name;
    SDL_FRect rect;  // output pixels, y down
    Color4B color;
    BlendMode blend;
    // A width of 0 means no clip, and both the reference and the test look at that width only.
    SDL_Rect clip;   // output pixels; empty for none
};

constexpr int kFillWidth = 96;
constexpr int kFillHeight = 64;

// Every channel, alpha too, differs from pixel to pixel, so that any rounding slip shows.
std::vector<std::uint32_t> fillBackdrop()
{
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < kFillHeight; ++y) {
        for (int x = 0; x < kFillWidth; ++x) {
            // The casts wrap the larger values on purpose: at x = 95, y = 0 red is 3515, which is
            // kept as 187. Alpha never wraps, as its lowest value is 255 - 95 - 63 = 97.
            pixels.push_back(Texture2D::packPixel(static_cast<std::uint8_t>(x * 37 + y), static_cast<std::uint8_t>(y * 53 + x),
                                                  static_cast<std::uint8_t>(x * y), static_cast<std::uint8_t>(255 - x - y)));
        }
    }
    return pixels;
}

// The fill as SDL's own software renderer does it on the same backdrop.
std::vector<std::uint32_t> sdlFill(const FillCase& c, const std::vector<std::uint32_t>& backdrop)
{
    // ARGB order with 8 bits for alpha, so the reference keeps the blended alpha too. The caller
    // has to unpack its result in this order.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kFillWidth, kFillHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    // The backdrop goes straight into the surface, without a draw call, so no blending can alter
    // it before the fill.
    SDL_ConvertPixels(kFillWidth, kFillHeight, SDL_PIXELFORMAT_RGBA8888, backdrop.data(), kFillWidth * 4,
                      SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch);
    if (c.clip.w > 0) SDL_RenderSetClipRect(renderer, &c.clip);
    SDL_SetRenderDrawBlendMode(renderer, c.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
    SDL_RenderFillRectF(renderer, &c.rect);
    // SDL may queue draw calls; presenting carries them out, and the surface must not be read
    // before that.
    SDL_RenderPresent(renderer);
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < kFillHeight; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch);
        // Copied row by row to leave out any padding, and into a vector because the surface is
        // freed below.
        pixels.insert(pixels.end(), row, row + kFillWidth);
    }
    // The renderer draws into the surface, so it goes first.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return pixels;
}

class BlendedFillTest : public OffscreenTest, public ::testing::WithParamInterface<FillCase> {};

// Blended and added fills are painted by the renderer itself: pixel for pixel what SDL's software
// fill gives, edges, clip and every channel's rounding included.
TEST_P(BlendedFillTest, MatchesSdlsOwnFillPixelForPixel)
{
    const FillCase& c = GetParam();
    const std::vector<std::uint32_t> backdrop = fillBackdrop();
    std::unique_ptr<OffscreenRenderer> renderer = OffscreenRenderer::create(kFillWidth, kFillHeight);
    ASSERT_TRUE(renderer);
    RefPtr<Texture2D> picture = Texture2D::createWithPixels(kFillWidth, kFillHeight, backdrop);
    const float w = kFillWidth, h = kFillHeight;
    // Puts the same backdrop into the renderer under test, one texel to a pixel.
    QuadCommand copy;
    copy.texture = picture.get();
    copy.sourceRect = Rect(0, 0, w, h);
    copy.corners[0] = Vec2(0, 0);
    copy.corners[1] = Vec2(w, 0);
    copy.corners[2] = Vec2(0, h);
    copy.corners[3] = Vec2(w, h);
    // Without blending, colour and alpha arrive as they are. Blending this partly transparent
    // backdrop would change it before the fill begins.
    copy.blend = BlendMode::None;
    renderer->beginFrame(Color4F{0, 0, 0, 0});
    renderer->drawQuad(copy);
    if (c.clip.w > 0) {
        // SDL gives the clip's top edge with y down, while pushClip takes the lower edge with y
        // up. For {13, 9, 41, 30} that is 64 - (9 + 30) = 25.
        renderer->pushClip(Rect(static_cast<float>(c.clip.x), h - static_cast<float>(c.clip.y + c.clip.h),
                                static_cast<float>(c.clip.w), static_cast<float>(c.clip.h)));
    }
    // The same change of axis for the fill: y 3.7 with height 5.9 becomes top 60.3 and bottom
    // 54.4.
    const float left = c.rect.x, right = c.rect.x + c.rect.w, top = h - c.rect.y, bottom = h - c.rect.y - c.rect.h;
    const Vec2 corners[4] = {{left, bottom}, {right, bottom}, {left, top}, {right, top}};
    renderer->fillQuad(corners, c.color, c.blend);
    renderer->endFrame();

    const std::vector<std::uint32_t> expected = sdlFill(c, backdrop);
    int differing = 0, changed = 0;
    for (int y = 0; y < kFillHeight; ++y) {
        for (int x = 0; x < kFillWidth; ++x) {
            const std::uint32_t want = expected[std::size_t(y * kFillWidth + x)];
            const Color4B mine = renderer->readPixel(x, y);
            // Takes the reference apart as alpha, red, green, blue from the top byte down.
            const Color4B sdl{static_cast<std::uint8_t>(want >> 16), static_cast<std::uint8_t>(want >> 8),
                              static_cast<std::uint8_t>(want), static_cast<std::uint8_t>(want >> 24)};
            const std::uint32_t before = backdrop[std::size_t(y * kFillWidth + x)];
            // Moves the backdrop's alpha from the lowest byte to the highest, giving it the order
            // of the reference, and counts the pixels the fill altered.
            changed += (before >> 8 | before << 24) != want ? 1 : 0;
            // The count goes up only on a mismatch, and just the first three are reported one by
            // one; the total is checked after the loop.
            if (!(mine == sdl) && differing++ < 3) {
                ADD_FAILURE() << c.name << " at " << x << "," << y;
            }
        }
    }
    EXPECT_EQ(differing, 0) << c.name;
    // Without this, a case whose fill touched no pixel would pass although it compared nothing but
    // the backdrop.
    EXPECT_GT(changed, 0) << c.name << ": the fill must show";
}

// The cases go for places where rounding can slip: edges between pixels, a start outside the
// picture, a rectangle of 0.4 by 0.6 that is smaller than a pixel, and alphas of 1, 254 and 255.
// Added fills and clipped ones are covered apart and together.
INSTANTIATE_TEST_SUITE_P(
    Fills, BlendedFillTest,
    ::testing::Values(FillCase{"dim", {0, 0, 96, 64}, {0, 0, 0, 111}, BlendMode::Alpha, {}},
                      FillCase{"fractional", {10.5f, 3.7f, 21.2f, 5.9f}, {200, 100, 50, 128}, BlendMode::Alpha, {}},
                      FillCase{"offTheEdge", {-3.3f, -2.6f, 30.4f, 17.5f}, {255, 255, 255, 1}, BlendMode::Alpha, {}},
                      FillCase{"speck", {5.5f, 5.5f, 0.4f, 0.6f}, {30, 60, 90, 254}, BlendMode::Alpha, {}},
                      FillCase{"opaque", {7, 8, 9, 10}, {1, 2, 3, 255}, BlendMode::Alpha, {}},
                      FillCase{"clipped", {0, 0, 96, 64}, {50, 50, 200, 77}, BlendMode::Alpha, {13, 9, 41, 30}},
                      FillCase{"added", {20.2f, 30.9f, 50.3f, 20.1f}, {100, 200, 255, 90}, BlendMode::Additive, {}},
                      FillCase{"addedOpaqueClipped", {0, 0, 96, 64}, {255, 10, 0, 255}, BlendMode::Additive,
                               {3, 2, 87, 61}}),
    [](const ::testing::TestParamInfo<FillCase>& param) { return std::string(param.param.name); });

TEST_F(OffscreenTest, ScreenshotToAnUnwritablePlaceFailsWithALogLine)
{
    std::unique_ptr<OffscreenRenderer> renderer = OffscreenRenderer::create(8, 8);
    ASSERT_TRUE(renderer);
    LogCapture capture;
    // The folder does not exist, so writing fails. The caller gets false, and the log names the
    // path.
    EXPECT_FALSE(renderer->saveScreenshot("/nonexistent-folder/shot.png"));
    EXPECT_TRUE(capture.contains("/nonexistent-folder/shot.png"));
}

} // namespace

namespace {

// The window backend on SDL's dummy video driver: no display needed, same drawing code.
TEST(WindowRendererTest, DrawsIntoAWindowAndRefusesScreenshots)
{
    // SDL reads this hint when the video subsystem starts, so it has to be set before the next
    // line.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 320, 240, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        std::unique_ptr<SdlRenderer> renderer = SdlRenderer::createForWindow(window, false);
        ASSERT_TRUE(renderer);
        EXPECT_EQ(renderer->getOutputSize(), Size(320, 240));
        // Three design units to a pixel: the sprite at (480, 360) lands in the middle of the 320
        // by 240 output.
        renderer->setDesignSize(Size(960, 720));
        RefPtr<Texture2D> texture = solidTexture(8, 8, Color4B{255, 255, 255, 255});
        RefPtr<Sprite> s = Sprite::createWithTexture(texture.get());
        s->setPosition(480, 360);
        renderer->beginFrame(Color4F{0, 0, 0, 1});
        s->visit(*renderer, AffineTransform{}, true);
        renderer->drawLine(Vec2(0, 0), Vec2(960, 720), 2.0f, Color4B{255, 0, 0, 255});
        renderer->endFrame();
        // Only the sprite's texture has a device copy; drawing the line adds none.
        EXPECT_EQ(renderer->getDeviceTextureCount(), 1u);
        LogCapture capture;
        // A window renderer refuses screenshots, and its message points to the offscreen renderer.
        EXPECT_FALSE(renderer->saveScreenshot("/tmp/never.png"));
        EXPECT_TRUE(capture.contains("offscreen renderer"));
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // This test does not use the RendererTest fixture, so it has to empty the pool itself.
    AutoreleasePool::current().drain();
}

} // namespace

namespace {

// SDL's software renderer on a window draws into the window's surface, where turned and mirrored
// pictures and blended fills are painted as on the offscreen renderer: the two pictures agree
// pixel for pixel.
TEST(WindowRendererTest, ASoftwareWindowTurnsPicturesAsTheOffscreenRendererDoes)
{
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    // Read when a renderer is created, so it must be in place before createForWindow.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 96, 64, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 20; ++x) {
                // Red grows to the right and green downwards, the first five columns are bluer,
                // and the last one is half transparent. No mirroring or turn leaves this picture
                // looking the same, so a wrong direction shows, and the last column tests blending
                // at an edge.
                pixels.push_back(Texture2D::packPixel(static_cast<std::uint8_t>(x * 12), static_cast<std::uint8_t>(y * 20),
                                                      x < 5 ? 255 : 40, x == 19 ? 128 : 255));
            }
        }
        RefPtr<Texture2D> texture = Texture2D::createWithPixels(20, 12, pixels);
        RefPtr<Sprite> mirrored = Sprite::createWithTexture(texture.get());
        mirrored->setPosition(30, 40);
        mirrored->setFlippedX(true);
        RefPtr<Sprite> turned = Sprite::createWithTexture(texture.get());
        turned->setPosition(64, 24);
        turned->setRotation(33);
        std::unique_ptr<SdlRenderer> windowed = SdlRenderer::createForWindow(window, false);
        ASSERT_TRUE(windowed);
        std::unique_ptr<OffscreenRenderer> offscreen = OffscreenRenderer::create(96, 64);
        // Reaches from x = 10.5 to 60.5, over all of the mirrored sprite, which spans x 20 to 40,
        // but only part of the turned one around x = 64. The half pixels test how the edges are
        // rounded.
        const Vec2 dimmedHalf[4] = {{10.5f, 0}, {60.5f, 0}, {10.5f, 64}, {60.5f, 64}};
        // Both renderers run the same steps through the shared base class, so a difference can
        // only come from how they paint.
        for (Renderer* renderer : {static_cast<Renderer*>(windowed.get()), static_cast<Renderer*>(offscreen.get())}) {
            renderer->setDesignSize(Size(96, 64));
            renderer->beginFrame(Color4F{0.1f, 0.2f, 0.3f, 1});
            mirrored->visit(*renderer, AffineTransform{}, true);
            turned->visit(*renderer, AffineTransform{}, true);
            renderer->fillQuad(dimmedHalf, Color4B{20, 0, 40, 111});
            renderer->endFrame();
        }
        // The surface belongs to the window, so it is not freed here.
        SDL_Surface* surface = SDL_GetWindowSurface(window);
        ASSERT_NE(surface, nullptr);
        int differing = 0;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 96; ++x) {
                const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
                Color4B w;
                // The window's pixel format is up to the video driver, so the pixel is decoded
                // through the surface's own format and not by fixed shifts.
                SDL_GetRGBA(reinterpret_cast<const std::uint32_t*>(row)[x], surface->format, &w.r, &w.g, &w.b, &w.a);
                const Color4B o = offscreen->readPixel(x, y);
                // Alpha is left out, because a window surface need not store one.
                differing += (w.r != o.r || w.g != o.g || w.b != o.b) ? 1 : 0;
            }
        }
        EXPECT_EQ(differing, 0);
        EXPECT_NE(offscreen->readPixel(30, 24), offscreen->readPixel(0, 0)) << "the mirrored sprite is drawn";
    }
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    AutoreleasePool::current().drain();
}

} // namespace
