// A picture is kept decoded once: a renderer's own texture is its copy once made, pixels let go are
// read again from the file when something needs them, and a picture no scene draws any more lets
// its memory go after the next scene's first frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "CoreTestSupport.h"
#include "engine/2d/Scene.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/TextureCache.h"
#include "engine/base/LogCapture.h"
#include "engine/base/RefPtr.h"
#include "engine/renderer/OffscreenRenderer.h"
#include "engine/renderer/Texture2D.h"
#include "support/TestFolder.h"

using namespace engine;

namespace {

// Tests run on real PNG files in a folder of their own, because a released picture is read again
// from its path.
class PictureMemoryTest : public coretest::CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override
    {
        // The cached pictures go before the folder that holds their files, and the folder goes
        // last, when no test needs to read from it any more.
        TextureCache::getInstance()->removeAllTextures();
        CoreTest::TearDown();
        std::filesystem::remove_all(m_folder);
    }

    // A picture file of 4x2 pixels: a red left half, a half-transparent blue right half.
    std::string writePicture(const std::string& name)
    {
        std::vector<std::uint32_t> pixels(8);
        for (int i = 0; i < 8; ++i) {
            // The index runs row by row over a width of 4: 0, 1, 4 and 5 are red, while 2, 3, 6
            // and 7 are blue.
            pixels[static_cast<std::size_t>(i)] = i % 4 < 2 ? Texture2D::packPixel(255, 0, 0, 255)
                                                           : Texture2D::packPixel(0, 0, 255, 128);
        }
        // The surface borrows the vector's memory instead of copying it, so the vector has to live
        // until the surface is freed. The pitch of 16 is 4 pixels of 4 bytes.
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), 4, 2, 32, 16, SDL_PIXELFORMAT_RGBA8888);
        const std::string path = (m_folder / name).string();
        // An EXPECT, because a fatal ASSERT can't be used in a function that returns a value.
        EXPECT_EQ(IMG_SavePNG(surface, path.c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(surface);
        return path;
    }

    // Returns by value, so the expected pixels stay intact when the picture lets its own go.
    static std::vector<std::uint32_t> copyOf(const std::vector<std::uint32_t>& pixels) { return pixels; }

    std::filesystem::path m_folder = testFolder("picture-memory");
};

TEST_F(PictureMemoryTest, ReleasedPixelsAreReadAgainFromTheFileAsTheyWere)
{
    RefPtr<Texture2D> picture(Texture2D::createWithFile(writePicture("two.png")));
    ASSERT_TRUE(picture);
    const std::vector<std::uint32_t> read = copyOf(picture->getPixels());
    const std::vector<std::uint32_t> gray = copyOf(picture->getGrayPixels());
    // The colour and the gray pixels are both held now: 2 copies of 8 pixels at 4 bytes each, 64
    // bytes.
    EXPECT_EQ(picture->bytesInMemory(), 2 * 8 * sizeof(std::uint32_t));

    picture->releasePixels();
    EXPECT_EQ(picture->bytesInMemory(), 0u);
    EXPECT_EQ(picture->getPixelsWide(), 4) << "the size stays known";
    // Gray is asked for first, while nothing is in memory, so it has to be rebuilt from the file
    // and not from colour pixels that are already back.
    EXPECT_EQ(picture->getGrayPixels(), gray);
    EXPECT_EQ(picture->getPixels(), read);
}

// One case of the release rule: where the pixels came from, whether keepPixels() was called, and
// whether releasePixels() is then expected to drop them.
struct Keeping {
    const char* what;
    bool fromFile;
    bool keptForPainting;
    bool released;
};

class PictureKeeping : public PictureMemoryTest, public ::testing::WithParamInterface<Keeping> {};

TEST_P(PictureKeeping, OnlyPixelsTheFileCanGiveBackAndNobodyPaintsFromAreLetGo)
{
    const Keeping& c = GetParam();
    RefPtr<Texture2D> picture(c.fromFile ? Texture2D::createWithFile(writePicture("kept.png"))
                                         : Texture2D::createWithPixels(4, 2, std::vector<std::uint32_t>(8, 0xff0000ffu)));
    ASSERT_TRUE(picture);
    // Has to come before the release, which is the call it is meant to hold back.
    if (c.keptForPainting) picture->keepPixels();
    picture->releasePixels();
    EXPECT_EQ(picture->hasPixelsInMemory(), !c.released) << c.what;
}

// Only the first case can let go. The second has a file but is marked as painted from, and the
// third has no file to get its pixels back from.
INSTANTIATE_TEST_SUITE_P(Kinds, PictureKeeping,
                         ::testing::Values(Keeping{"read from a file", true, false, true},
                                           Keeping{"read from a file, painted from", true, true, false},
                                           Keeping{"made from pixels", false, false, false}));

TEST_F(PictureMemoryTest, TheRenderersTextureIsThePicturesOnlyCopyOnceMade)
{
    std::unique_ptr<OffscreenRenderer> renderer = OffscreenRenderer::create(8, 4);
    ASSERT_TRUE(renderer);
    // The output is twice the design size, so the 4x2 picture centred at (2, 1) fills all 8x4
    // pixels. Its red half covers columns 0 to 3, where the pixel read below lies.
    renderer->setDesignSize(Size(4, 2));
    RefPtr<Texture2D> picture(Texture2D::createWithFile(writePicture("drawn.png")));
    ASSERT_TRUE(picture);
    RefPtr<Sprite> sprite(Sprite::createWithTexture(picture.get()));
    sprite->setPosition(2, 1);
    // The first frame makes the renderer's texture; the second has to draw from that texture
    // without bringing the decoded pixels back.
    for (int frame = 0; frame < 2; ++frame) {
        renderer->beginFrame(Color4F{0, 0, 0, 1});
        sprite->visit(*renderer, AffineTransform{}, true);
        renderer->endFrame();
        EXPECT_EQ(picture->bytesInMemory(), 0u) << "frame " << frame;
        EXPECT_EQ(renderer->readPixel(1, 1), (Color4B{255, 0, 0, 255})) << "frame " << frame;
    }
}

TEST_F(PictureMemoryTest, APictureTurnedOnTheOffscreenRendererKeepsItsPixelsForThePainter)
{
    std::unique_ptr<OffscreenRenderer> renderer = OffscreenRenderer::create(16, 16);
    ASSERT_TRUE(renderer);
    renderer->setDesignSize(Size(16, 16));
    RefPtr<Texture2D> picture(Texture2D::createWithFile(writePicture("turned.png")));
    ASSERT_TRUE(picture);
    RefPtr<Sprite> sprite(Sprite::createWithTexture(picture.get()));
    sprite->setPosition(8, 8);
    // The turn is what matters here: the upright sprite of the test above leaves no pixels in
    // memory, while a turned one is painted from them. After that releasePixels() has no effect,
    // as if keepPixels() had been called.
    sprite->setRotation(30.0f);
    renderer->beginFrame(Color4F{0, 0, 0, 1});
    sprite->visit(*renderer, AffineTransform{}, true);
    renderer->endFrame();
    EXPECT_TRUE(picture->hasPixelsInMemory());
    picture->releasePixels();
    EXPECT_TRUE(picture->hasPixelsInMemory()) << "painted every frame it turns: not read again and again";
}

TEST_F(PictureMemoryTest, AfterASceneChangeWhatTheNewSceneDoesNotDrawLetsItsMemoryGo)
{
    auto* cache = TextureCache::getInstance();
    const std::string leftPath = writePicture("left.png");
    // The cache owns both pictures and these are plain pointers, so the checks after the scene
    // change rely on the cache keeping the objects while their memory goes.
    Texture2D* drawn = cache->addImage(writePicture("drawn.png"));
    Texture2D* left = cache->addImage(leftPath);
    ASSERT_TRUE(drawn && left);
    std::unique_ptr<OffscreenRenderer> renderer = OffscreenRenderer::create(960, 720);
    ASSERT_TRUE(renderer);
    // The director is given a plain pointer to a renderer this test owns. It is set back to null
    // at the end, before the renderer is destroyed and TearDown resets the director. The checks in
    // between are EXPECTs, so a failing one doesn't skip that step.
    director()->setRenderer(renderer.get());
    auto inTheMiddle = [](Texture2D* picture) {
        Sprite* sprite = Sprite::createWithTexture(picture);
        sprite->setPosition(480, 360);
        return sprite;
    };

    Scene* first = Scene::create();
    first->addChild(inTheMiddle(left));
    director()->runWithScene(first);
    frames(1);
    EXPECT_NE(left->backendHandle, nullptr) << "drawn by the scene in front";
    EXPECT_FALSE(drawn->hasPixelsInMemory()) << "not drawn by the first scene";

    Scene* second = Scene::create();
    second->addChild(inTheMiddle(drawn));
    director()->replaceScene(second);
    // The change happens at the start of the first of these frames, and the release follows the
    // new scene's first frame, so both are over after two.
    frames(2);
    EXPECT_EQ(left->backendHandle, nullptr) << "no scene draws it any more: its device texture went";
    EXPECT_FALSE(left->hasPixelsInMemory());
    EXPECT_NE(drawn->backendHandle, nullptr);
    EXPECT_EQ(renderer->getDeviceTextureCount(), 1u);
    EXPECT_EQ(cache->getTextureForKey(leftPath), left) << "still cached by its name";
    EXPECT_EQ(left->getPixelsWide(), 4);
    // Asking for the pixels loads them again, so this has to follow the check that they are not in
    // memory.
    EXPECT_EQ(Texture2D::unpackPixel(left->getPixels()[0]), (Color4B{255, 0, 0, 255})) << "read again on demand";
    director()->setRenderer(nullptr);
}

TEST_F(PictureMemoryTest, ASceneToComeHasTheReleasedPicturesOfItsShownSpritesDecodedAheadToTheSamePixels)
{
    RefPtr<Texture2D> shown(Texture2D::createWithFile(writePicture("shown.png")));
    RefPtr<Texture2D> hidden(Texture2D::createWithFile(writePicture("hidden.png")));
    ASSERT_TRUE(shown && hidden);
    const std::vector<std::uint32_t> read = copyOf(shown->getPixels());
    // Both are emptied first, because a picture with its pixels in memory is passed over by
    // decodeAheadFor(), as the end of this test shows.
    shown->releaseMemory();
    hidden->releaseMemory();
    RefPtr<Scene> coming(Scene::create());
    Sprite* panel = Sprite::create();
    // Only the parent is hidden; the sprite under it is visible itself. The search for pictures
    // therefore has to stop at a hidden node and not just look at each sprite.
    panel->setVisible(false);
    panel->addChild(Sprite::createWithTexture(hidden.get()));
    coming->addChild(panel);
    coming->addChild(Sprite::createWithTexture(shown.get()));

    TextureCache::getInstance()->decodeAheadFor(coming.get());
    EXPECT_TRUE(shown->isDecodingAhead());
    EXPECT_FALSE(hidden->isDecodingAhead()) << "a hidden panel is decoded when it opens, not ahead";
    // getPixels() takes the result of the pending decode and ends it, so the checks that a decode
    // is under way come before this line.
    EXPECT_EQ(shown->getPixels(), read);
    EXPECT_FALSE(shown->isDecodingAhead()) << "the decoded pixels were taken";
    TextureCache::getInstance()->decodeAheadFor(coming.get());
    EXPECT_FALSE(shown->isDecodingAhead()) << "pixels in memory are not decoded again";
}

TEST_F(PictureMemoryTest, APictureDecodedAheadForASceneToComeOutlivesOneSceneChangeNotTwo)
{
    auto* cache = TextureCache::getInstance();
    Texture2D* coming = cache->addImage(writePicture("coming.png"));
    ASSERT_TRUE(coming);
    coming->releaseMemory();
    std::unique_ptr<OffscreenRenderer> renderer = OffscreenRenderer::create(960, 720);
    ASSERT_TRUE(renderer);
    director()->setRenderer(renderer.get());
    // Built while a loading screen comes in, as the map's layout is.
    RefPtr<Sprite> laidOut(Sprite::createWithTexture(coming));
    // The sprite belongs to no scene and neither scene below draws it, so what keeps or drops the
    // picture is the number of scene changes alone: the first spares the decode, the second ends
    // it.
    TextureCache::getInstance()->decodeAheadFor(laidOut.get());
    director()->runWithScene(Scene::create());
    frames(2);
    EXPECT_TRUE(coming->isDecodingAhead()) << "spared by the loading screen's first frame";

    director()->replaceScene(Scene::create());
    frames(2);
    EXPECT_FALSE(coming->isDecodingAhead()) << "not drawn by the scene it was meant for either: let go";
    EXPECT_FALSE(coming->hasPixelsInMemory());
    director()->setRenderer(nullptr);
}

TEST_F(PictureMemoryTest, APictureDamagedBeforeItsDecodeAheadIsReadAsClearPixelsWithALogLine)
{
    const std::string path = writePicture("damaged.png");
    RefPtr<Texture2D> picture(Texture2D::createWithFile(path));
    ASSERT_TRUE(picture);
    // Without this the good pixels would still be in memory and the damaged file would not be
    // read.
    picture->releaseMemory();
    {
        // The inner block closes the stream, so the new content is written out before the decode
        // starts.
        std::ofstream damaged(path, std::ios::binary | std::ios::trunc);
        damaged << "not a picture";
    }
    picture->decodeAhead();
    ASSERT_TRUE(picture->isDecodingAhead());
    // Capturing starts after the decode was begun, so both lines are expected when getPixels()
    // takes the result, not while the decode is running.
    engine::LogCapture captured;
    // The size outlives the failed read: 4 x 2 gives 8 pixels, all zero.
    EXPECT_EQ(picture->getPixels(), std::vector<std::uint32_t>(8, 0u));
    EXPECT_TRUE(captured.contains("'" + path + "': it is not a PNG file")) << captured.text();
    EXPECT_TRUE(captured.contains("'" + path + "' could not be read again")) << captured.text();
}

TEST_F(PictureMemoryTest, AListOfPicturesDecodedSideBySideIsCachedAsOneByOneWithTheUnreadableLeftOut)
{
    auto* cache = TextureCache::getInstance();
    std::vector<std::string> readable;
    for (int i = 0; i < 8; ++i) readable.push_back(writePicture("listed" + std::to_string(i) + ".png"));
    const std::string damaged = (m_folder / "damaged.png").string();
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // list is read.
    std::ofstream(damaged, std::ios::binary) << "not a picture";
    const std::string missing = (m_folder / "missing.png").string();
    std::vector<std::string> list = readable;
    // The list ends up with 11 entries: 8 readable ones, the damaged one at index 3, the missing
    // one, and the first path a second time. The cache should hold 8, so a failure in the middle
    // must not shift later pictures to wrong names, and a repeat must not add an entry.
    list.insert(list.begin() + 3, damaged);
    list.push_back(missing);
    list.push_back(readable.front());

    engine::LogCapture captured;
    cache->addImages(list);
    EXPECT_EQ(cache->getTextureCount(), readable.size());
    EXPECT_EQ(cache->getTextureForKey(damaged), nullptr);
    EXPECT_EQ(cache->getTextureForKey(missing), nullptr);
    EXPECT_TRUE(captured.contains("'" + damaged + "': it is not a PNG file")) << captured.text();
    EXPECT_TRUE(captured.contains("'" + missing + "' is not in any search path")) << captured.text();
    // Made outside the cache as the reference. One is enough, because writePicture() puts the same
    // pixels in every file.
    RefPtr<Texture2D> oneByOne(Texture2D::createWithFile(readable.back()));
    for (const std::string& path : readable) {
        Texture2D* listed = cache->getTextureForKey(path);
        ASSERT_NE(listed, nullptr) << path;
        EXPECT_EQ(listed->getPixels(), oneByOne->getPixels()) << path;
    }
    Texture2D* first = cache->getTextureForKey(readable.front());
    // The same pointer afterwards shows that the cached object was kept and not replaced, so
    // pointers handed out earlier stay valid.
    cache->addImages(readable);
    EXPECT_EQ(cache->getTextureForKey(readable.front()), first) << "a cached picture is not read again";
}

TEST_F(PictureMemoryTest, APictureWhoseFileWentAwayIsReadAsClearPixelsOfItsSize)
{
    const std::string path = writePicture("gone.png");
    RefPtr<Texture2D> picture(Texture2D::createWithFile(path));
    ASSERT_TRUE(picture);
    // The pixels have to go before the file does; otherwise getPixels() would answer from memory
    // and the missing file would go unnoticed.
    picture->releasePixels();
    std::filesystem::remove(path);
    engine::LogCapture captured;
    EXPECT_EQ(picture->getPixels(), std::vector<std::uint32_t>(8, 0u));
    EXPECT_TRUE(captured.contains("'" + path + "' could not be read again")) << captured.text();
}

} // namespace
