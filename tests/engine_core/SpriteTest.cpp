/*
 * Exercises sprites and what feeds them: textures, sheet frames, frame animations and progress
 * timers. Geometry is checked either on the quad a sprite builds from its node-to-world transform
 * or on what a NullRenderer records after a visit, so no window is needed. The caches, the search
 * paths and the Director are shared by the whole process, so the fixture puts them back after each
 * test and each test starts with empty caches. Sheet frames must be loaded before a sprite or an
 * animation asks for them by name.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/2d/Animation.h"
#include "engine/2d/AnimationCache.h"
#include "engine/2d/Director.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/2d/TextureCache.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/FileUtils.h"
#include "engine/base/LogCapture.h"
#include "engine/base/RefPtr.h"
#include "engine/renderer/NullRenderer.h"

using namespace engine;

namespace {

// Compares in the order bottom-left, bottom-right, top-left, top-right, with y pointing up. The
// list must hold four points, since it is indexed without a size check.
void expectCorners(const QuadCommand& quad, std::vector<Vec2> expected)
{
    const char* names[4] = {"bl", "br", "tl", "tr"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(quad.corners[i].x, expected[std::size_t(i)].x, 1e-3f) << names[i];
        EXPECT_NEAR(quad.corners[i].y, expected[std::size_t(i)].y, 1e-3f) << names[i];
    }
}

// Gives each test the fixture folder on the search path and a small texture, and clears the shared
// state afterwards.
class SpriteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The list is saved before the folder is added, so restoring it also removes the folder.
        // Without that the path would grow with each test.
        m_savedSearchPaths = FileUtils::getInstance()->getSearchPaths();
        FileUtils::getInstance()->addSearchPath(ZORVANEL_TEST_FIXTURES);
    }
    void TearDown() override
    {
        FileUtils::getInstance()->setSearchPaths(m_savedSearchPaths);
        // Frames, textures and animations outlive a test unless they are removed here. A leftover
        // texture would break the test that expects its first lookup to find nothing, and leftover
        // frames would upset the frame counts.
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        TextureCache::getInstance()->removeAllTextures();
        AnimationCache::getInstance()->removeAllAnimations();
        Director::getInstance()->reset();
        // Draining comes last, after the caches and the Director have let go of their objects, so
        // that whatever the pool still holds for this test is released before the next one.
        AutoreleasePool::current().drain();
    }

    // Builds the quad directly from the current transform, without a visit or a renderer, so a
    // change to the sprite shows in the next call.
    QuadCommand quadOf(const Sprite& s) const { return s.buildQuad(s.getNodeToWorldTransform()); }

    // 800 is 40 x 20, one packed value per pixel. The sides differ in length so that a mix-up of
    // width and height changes the expected corners.
    RefPtr<Texture2D> m_texture =
        Texture2D::createWithPixels(40, 20, std::vector<std::uint32_t>(800, Texture2D::packPixel(1, 2, 3, 255)));
    std::vector<std::string> m_savedSearchPaths;
};

TEST_F(SpriteTest, QuadFollowsAnchorFlipRotationAndScale)
{
    RefPtr<Sprite> s = Sprite::createWithTexture(m_texture.get());
    s->setPosition(100, 50);
    EXPECT_EQ(s->getContentSize(), Size(40, 20));
    // The default anchor is the middle, so the 40x20 picture reaches 20 left and right and 10 up
    // and down from (100, 50): x runs from 80 to 120 and y from 40 to 60.
    expectCorners(quadOf(*s), {{80, 40}, {120, 40}, {80, 60}, {120, 60}});

    // With the anchor at the bottom-left corner, that corner itself lands on the position and the
    // picture extends right and up from it.
    s->setAnchorPoint(Vec2(0, 0));
    expectCorners(quadOf(*s), {{100, 50}, {140, 50}, {100, 70}, {140, 70}});
    s->setAnchorPoint(Vec2(0.5f, 0.5f));

    // A flip exchanges the corners and leaves the covered area alone: bottom-left moves to x 120
    // and bottom-right to x 80. Each setting is undone before the next, so the effects are tested
    // one at a time.
    s->setFlippedX(true);
    expectCorners(quadOf(*s), {{120, 40}, {80, 40}, {120, 60}, {80, 60}});
    s->setFlippedX(false);
    s->setFlippedY(true);
    expectCorners(quadOf(*s), {{80, 60}, {120, 60}, {80, 40}, {120, 40}});
    s->setFlippedY(false);

    s->setRotation(90);  // clockwise, y up: the bottom-left corner swings to the top-left
    // Traced for bottom-left: its offset from the centre is (-20, -10). A clockwise quarter turn
    // maps (x, y) to (y, -x), giving (-10, 20), and adding (100, 50) gives (90, 70).
    expectCorners(quadOf(*s), {{90, 70}, {90, 30}, {110, 70}, {110, 30}});
    s->setRotation(0);

    // Scaling works about the anchor, here the middle: the width becomes 80 and the height 10, so
    // x runs from 60 to 140 and y from 45 to 55.
    s->setScaleX(2);
    s->setScaleY(0.5f);
    expectCorners(quadOf(*s), {{60, 45}, {140, 45}, {60, 55}, {140, 55}});
}

TEST_F(SpriteTest, TextureRectPicksPixelsAndSetsTheSize)
{
    RefPtr<Sprite> s = Sprite::createWithTexture(m_texture.get(), Rect(10, 5, 8, 6));
    // The content size follows the chosen rectangle, not the 40x20 texture, and it changes again
    // when the rectangle is replaced below.
    EXPECT_EQ(s->getContentSize(), Size(8, 6));
    const QuadCommand quad = quadOf(*s);
    EXPECT_EQ(quad.sourceRect, Rect(10, 5, 8, 6));
    EXPECT_EQ(quad.texture, m_texture.get());
    s->setTextureRect(Rect(0, 0, 4, 4));
    EXPECT_EQ(s->getContentSize(), Size(4, 4));
}

TEST_F(SpriteTest, QuadCarriesDisplayedColourOpacityAndShader)
{
    RefPtr<Node> parent = Node::create();
    Sprite* s = Sprite::createWithTexture(m_texture.get());
    parent->addChild(s);
    // The opacity is set on the parent alone. The child's quad must still come out below 255,
    // which shows that the quad takes the displayed value, combined down the tree, and not the
    // sprite's own.
    parent->setOpacity(128);
    s->setColor(Color3B{255, 0, 10});
    const QuadCommand quad = quadOf(*s);
    EXPECT_EQ(quad.color, (Color4B{255, 0, 10, s->getDisplayedOpacity()}));
    EXPECT_LT(quad.color.a, 255);
    EXPECT_FALSE(quad.gray);
    // The gray flag of the quad follows from the shader program chosen on the sprite, so the quad
    // has to be built again after the program is set.
    s->setShaderProgram(ShaderCache::getInstance()->getProgram("ShaderPositionTextureGray"));
    EXPECT_TRUE(quadOf(*s).gray);
    EXPECT_EQ(s->getShaderProgram()->key, "ShaderPositionTextureGray");
}

TEST_F(SpriteTest, OrbitCameraNarrowsThenHidesThenMirrorsTheCard)
{
    RefPtr<Sprite> s = Sprite::createWithTexture(m_texture.get());
    s->setPosition(480, 360);
    NullRenderer renderer;  // output pixels are design units here
    // Sets the angle, draws once and hands back a pointer to the corners of the renderer's last
    // plan. It is not a copy, so the corners must be read before the next draw.
    auto drawnCorners = [&](float angle) {
        s->setOrbitCamera(OrbitCameraState{true, 1.0f, angle, 90.0f});
        s->visit(renderer, AffineTransform{}, true);
        return renderer.getLastPlan().pixels;
    };
    // The width is signed: right corner minus left corner. A negative result means that the card
    // is seen from behind, with its left and right edges exchanged.
    auto widthAt = [&](float angle) {
        const Vec2* p = drawnCorners(angle);
        return p[1].x - p[0].x;
    };
    // At 90 degrees the card is edge-on and has no width, and at 180 it has its full width again
    // but mirrored, hence -40. 300 degrees is 60 degrees the other way, so both must look equally
    // wide.
    EXPECT_NEAR(widthAt(0), 40.0f, 1e-3f);
    EXPECT_GT(widthAt(60), 0.0f);
    EXPECT_LT(widthAt(60), 40.0f);
    EXPECT_NEAR(widthAt(90), 0.0f, 1e-3f);
    EXPECT_NEAR(widthAt(180), -40.0f, 1e-3f);
    EXPECT_NEAR(widthAt(300), widthAt(60), 1e-3f);
    EXPECT_NEAR(widthAt(360), 40.0f, 1e-3f);
    // Part way round, perspective makes the two vertical edges differ in height.
    const Vec2* q = drawnCorners(45);
    // Points 2 and 0 bound the left edge, 3 and 1 the right edge. A flat squeeze would leave both
    // heights equal, so a difference proves that perspective is applied.
    EXPECT_GT(std::fabs((q[2].y - q[0].y) - (q[3].y - q[1].y)), 0.1f);
}

TEST_F(SpriteTest, TextureCacheLooksUpByTheGivenPath)
{
    TextureCache* cache = TextureCache::getInstance();
    // A lookup by key never loads: it finds nothing until addImage has read the picture, and the
    // same path then serves as the key.
    EXPECT_EQ(cache->getTextureForKey("sheet/mini.png"), nullptr);
    Texture2D* texture = cache->addImage("sheet/mini.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 8);
    EXPECT_EQ(texture->getPixelsHigh(), 4);
    // Index 0 is the first texel of the top row and index 4 the first of its right half, as the
    // picture is 8 wide. The alpha of 128 must come through loading unchanged.
    EXPECT_EQ(Texture2D::unpackPixel(texture->getPixels()[0]), (Color4B{255, 0, 0, 255}));
    EXPECT_EQ(Texture2D::unpackPixel(texture->getPixels()[4]), (Color4B{0, 0, 255, 128}));
    EXPECT_EQ(cache->getTextureForKey("sheet/mini.png"), texture);
    // Asking for the same path again returns the same object and leaves the count at one. Creating
    // a sprite from the file below goes through this cache as well and shares the texture.
    EXPECT_EQ(cache->addImage("sheet/mini.png"), texture);
    EXPECT_EQ(cache->getTextureCount(), 1u);
    EXPECT_TRUE(cache->reloadAllTextures());

    RefPtr<Sprite> fromFile = Sprite::create("sheet/mini.png");
    ASSERT_TRUE(fromFile);
    EXPECT_EQ(fromFile->getTexture(), texture);

    // A picture that can't be found gives null from the cache and from the sprite factory, and the
    // path is named in the log.
    LogCapture capture;
    EXPECT_EQ(cache->addImage("sheet/missing.png"), nullptr);
    EXPECT_EQ(Sprite::create("sheet/missing.png"), nullptr);
    EXPECT_TRUE(capture.contains("sheet/missing.png"));
    cache->removeAllTextures();
    EXPECT_EQ(cache->getTextureForKey("sheet/mini.png"), nullptr);
}

TEST_F(SpriteTest, SheetFramesBecomeTrimmedSprites)
{
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    ASSERT_TRUE(frames->addSpriteFramesWithFile("sheet/mini.plist"));
    EXPECT_EQ(frames->getSpriteFrameCount(), 2u);
    SpriteFrame* blue = frames->getSpriteFrameByName("icons/blue.png");
    ASSERT_NE(blue, nullptr);
    // The sheet names its picture as mini.png, and the key used here carries the sheet's own
    // folder in front, so the picture is looked for beside the sheet.
    EXPECT_EQ(blue->getTexture(), TextureCache::getInstance()->getTextureForKey("sheet/mini.png"));
    EXPECT_EQ(blue->getRect(), Rect(4, 0, 4, 4));
    EXPECT_EQ(blue->getOffset(), Vec2(1, -0.5f));
    EXPECT_EQ(blue->getOriginalSize(), Size(6, 5));

    RefPtr<Sprite> s = Sprite::createWithSpriteFrameName("icons/blue.png");
    ASSERT_TRUE(s);
    // The size is that of the picture before trimming, 6x5, so anchors and layout behave as if the
    // clear border were still there.
    EXPECT_EQ(s->getContentSize(), Size(6, 5));
    // Trimmed 4x4 inside 6x5, centre moved by (1, -0.5): local (2,0)-(6,4), anchor at (3, 2.5).
    expectCorners(quadOf(*s), {{-1, -2.5f}, {3, -2.5f}, {-1, 1.5f}, {3, 1.5f}});
    EXPECT_TRUE(s->isFrameDisplayed(blue));
    SpriteFrame* red = frames->getSpriteFrameByName("red.png");
    EXPECT_FALSE(s->isFrameDisplayed(red));
    // Switching the frame also replaces the trim and the size. Red isn't trimmed, so the content
    // size falls from 6x5 to 4x4.
    s->setSpriteFrame(red);
    EXPECT_TRUE(s->isFrameDisplayed(red));
    EXPECT_EQ(s->getContentSize(), Size(4, 4));
    EXPECT_EQ(s->getSpriteFrame(), red);
    s->setTextureRect(red->getRect());
    EXPECT_TRUE(s->isFrameDisplayed(red));  // same pixels, same place
}

TEST_F(SpriteTest, MissingFramesAndSheetsAreReportedOnce)
{
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    LogCapture capture;
    // The same missing name is asked for twice, once from the cache and once through the sprite
    // factory. Both must give null, and the second request must add nothing to the log.
    EXPECT_EQ(frames->getSpriteFrameByName("nope.png"), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("nope.png"), nullptr);
    std::size_t mentions = 0;
    // Counts the places in the log where the name occurs, moving one character on after each hit.
    // One message that repeated the name would count as two.
    for (std::size_t at = capture.text().find("nope.png"); at != std::string::npos;
         at = capture.text().find("nope.png", at + 1)) {
        ++mentions;
    }
    EXPECT_EQ(mentions, 1u);
    EXPECT_FALSE(frames->addSpriteFramesWithFile("sheet/absent.plist"));
    EXPECT_TRUE(capture.contains("sheet/absent.plist"));
}

TEST_F(SpriteTest, SheetWhosePictureHasAnotherSizeLoadsNoFrames)
{
    const std::string folder = ::testing::TempDir() + "sheet_size_check/";
    const FileUtils* files = FileUtils::getInstance();
    // Full fixture paths are used for reading, and the edited copies go to a temporary folder, so
    // the fixtures themselves stay untouched.
    const std::string plist = *files->readFile(std::string(ZORVANEL_TEST_FIXTURES) + "/sheet/mini.plist");
    const std::string png = *files->readFile(std::string(ZORVANEL_TEST_FIXTURES) + "/sheet/mini.png");
    std::string wrong = plist;
    // The sheet now claims a picture 16 wide and places a frame at x 12 to 16. That is consistent
    // within the text, so parsing alone can't refuse it, yet the real picture is 8 wide. Only a
    // comparison with the loaded picture finds the mismatch. The lengths 5 and 13 are those of the
    // two replaced strings.
    wrong.replace(wrong.find("{8,4}"), 5, "{16,4}");
    wrong.replace(wrong.find("{{4,0},{4,4}}"), 13, "{{12,0},{4,4}}");
    std::filesystem::create_directories(folder);
    // The picture has to lie beside the edited sheet, because that is where its name is resolved.
    ASSERT_TRUE(files->writeFileAtomically(folder + "mini.png", png));
    ASSERT_TRUE(files->writeFileAtomically(folder + "wrong.plist", wrong));
    LogCapture capture;
    EXPECT_FALSE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(folder + "wrong.plist"));
    EXPECT_TRUE(capture.contains("expects a 16x4 picture")) << capture.text();
    // Not even the first frame, which would fit the real picture, is kept: a sheet loads whole or
    // not at all.
    EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameCount(), 0u);
}

TEST_F(SpriteTest, FrameAnimationDataAndCache)
{
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet/mini.plist"));
    std::vector<SpriteFrame*> frames;
    for (const char* name : {"red.png", "icons/blue.png", "red.png"}) {
        frames.push_back(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
    }
    RefPtr<Animation> animation = Animation::createWithSpriteFrames(frames, 0.08f);
    animation->setRestoreOriginalFrame(true);
    EXPECT_EQ(animation->getFrameCount(), 3u);
    // Three frames of 0.08 s each make 0.24 s. The same frame may appear more than once in the
    // list and counts each time.
    EXPECT_FLOAT_EQ(animation->getDuration(), 0.24f);
    EXPECT_EQ(animation->getLoops(), 1u);
    EXPECT_TRUE(animation->getRestoreOriginalFrame());

    // Advanced by whole frames of 1/60 s: 0.08 s is 4.8 frames.
    struct { int frame; std::size_t shown; } cases[] = {{0, 0}, {4, 0}, {5, 1}, {9, 1}, {10, 2}, {14, 2}, {15, 2}, {60, 2}};
    // Frame 9 is 0.15 s, or 1.875 delays, so index 1 still shows; frame 10 is 2.08 delays, so
    // index 2 shows. Frame 15 is past the end at 3.1 delays, and the last index stays. Elapsed
    // time is summed in steps, as a running game would do it, to include the rounding.
    for (const auto& c : cases) {
        float elapsed = 0.0f;
        for (int i = 0; i < c.frame; ++i) elapsed += 1.0f / 60.0f;
        EXPECT_EQ(animation->frameIndexAt(elapsed), c.shown) << "frame " << c.frame;
    }
    // Exactly on a boundary reached by summing steps: 24 steps of 1/60 s are 0.4 s = 5 delays of 0.08.
    RefPtr<Animation> five = Animation::createWithSpriteFrames(
        std::vector<SpriteFrame*>(6, frames[0]), 0.08f);
    // Summed floats may end a hair below 0.4, and plain truncation would then give index 4. The
    // expected 5 requires the index calculation to tolerate that rounding. Six frames are supplied
    // so that index 5 exists.
    float elapsed = 0.0f;
    for (int i = 0; i < 24; ++i) elapsed += 1.0f / 60.0f;
    EXPECT_EQ(five->frameIndexAt(elapsed), 5u);

    AnimationCache::getInstance()->addAnimation(animation.get(), "yan");
    // The cache hands back the very object that was added. An unknown name gives null and is named
    // in the log.
    EXPECT_EQ(AnimationCache::getInstance()->getAnimation("yan"), animation.get());
    LogCapture capture;
    EXPECT_EQ(AnimationCache::getInstance()->getAnimation("ss"), nullptr);
    EXPECT_TRUE(capture.contains("'ss'"));
}

TEST_F(SpriteTest, RadialProgressGrowsClockwiseFromTwelve)
{
    RefPtr<ProgressTimer> timer = ProgressTimer::create(Sprite::createWithTexture(m_texture.get()));
    // Points are in the unit square of the picture with y up, whatever its size in pixels. The
    // centre comes first, then twelve o'clock, then the corners passed, then the point where the
    // sweep ends.
    auto expectOutline = [&](float percentage, std::vector<Vec2> expected) {
        timer->setPercentage(percentage);
        const std::vector<Vec2> outline = timer->radialOutline();
        // ASSERT leaves only this lambda, which is enough to keep the loop from reading past the
        // shorter list.
        ASSERT_EQ(outline.size(), expected.size()) << percentage << " %";
        for (std::size_t i = 0; i < outline.size(); ++i) {
            EXPECT_NEAR(outline[i].x, expected[i].x, 1e-5f) << percentage << " % point " << i;
            EXPECT_NEAR(outline[i].y, expected[i].y, 1e-5f) << percentage << " % point " << i;
        }
    };
    expectOutline(25, {{0.5f, 0.5f}, {0.5f, 1}, {1, 1}, {1, 0.5f}});
    expectOutline(50, {{0.5f, 0.5f}, {0.5f, 1}, {1, 1}, {1, 0}, {0.5f, 0}});
    // 87.5 % is 315 degrees, which ends exactly on the top-left corner. That corner must appear
    // once, as the end point, and not a second time as a corner passed.
    expectOutline(87.5f, {{0.5f, 0.5f}, {0.5f, 1}, {1, 1}, {1, 0}, {0, 0}, {0, 1}});
    // Percentages are limited to 0 to 100 when they are set, so the outline code need not handle
    // other values.
    timer->setPercentage(130);
    EXPECT_EQ(timer->getPercentage(), 100.0f);
    timer->setPercentage(-4);
    EXPECT_EQ(timer->getPercentage(), 0.0f);

    NullRenderer renderer;
    timer->setPosition(100, 100);
    timer->visit(renderer, AffineTransform{}, true);
    EXPECT_EQ(renderer.getCounts().triangleBatches, 0);  // 0 % shows nothing
    timer->setPercentage(60);
    timer->visit(renderer, AffineTransform{}, true);
    EXPECT_EQ(renderer.getCounts().triangleBatches, 1);
    // The outline has five points: centre, top, two corners and the end. A fan round the centre
    // over five points has three triangles.
    EXPECT_EQ(renderer.getCounts().triangles, 3);  // 216 degrees: past the top-right and bottom-right corners
    timer->setPercentage(100);
    timer->visit(renderer, AffineTransform{}, true);
    EXPECT_EQ(renderer.getCounts().plainCopies, 1);  // the whole picture is one plain copy
}

TEST_F(SpriteTest, BarProgressShowsAPartOfThePicture)
{
    RefPtr<ProgressTimer> timer = ProgressTimer::create(Sprite::createWithTexture(m_texture.get()));
    timer->setType(ProgressTimer::Type::Bar);
    // The midpoint is the side the bar grows from, here the left edge, and the change rate says
    // which axes shrink. With (1, 0) the height stays full and 30 % gives x from 0 to 0.3.
    timer->setMidpoint(Vec2(0, 0.5f));
    timer->setBarChangeRate(Vec2(1, 0));
    timer->setPercentage(30);
    const Rect portion = timer->barPortion();
    EXPECT_NEAR(portion.getMinX(), 0.0f, 1e-6f);
    EXPECT_NEAR(portion.getMaxX(), 0.3f, 1e-6f);
    EXPECT_NEAR(portion.getMinY(), 0.0f, 1e-6f);
    EXPECT_NEAR(portion.getMaxY(), 1.0f, 1e-6f);
    timer->setMidpoint(Vec2(1, 0));
    // With the midpoint on the right edge the same 30 % is measured from there, so it starts at 1
    // - 0.3 = 0.7.
    EXPECT_NEAR(timer->barPortion().getMinX(), 0.7f, 1e-6f);

    // The portion was taken before the midpoint moved and still holds the left part. Source
    // rectangle and corners must shrink together, or the picture would be squeezed instead of cut.
    const QuadCommand quad = timer->getSprite()->buildQuad(AffineTransform{}, portion);
    EXPECT_NEAR(quad.sourceRect.size.width, 12.0f, 1e-4f);  // 30 % of 40 pixels
    EXPECT_NEAR(quad.corners[1].x - quad.corners[0].x, 12.0f, 1e-4f);
}

} // namespace
