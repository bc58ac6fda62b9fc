/*
 * Draws through a LetterboxRenderer into an offscreen output and reads single pixels back to see
 * where the drawing landed. The wrapper owns the backend, while the tests keep a plain pointer to
 * it for reading. Drawing uses design points with y upwards and reading uses output pixels with
 * rows counted from the top, so the checks convert between the two. Captures are requested before
 * a frame and are finished once endFrame returns.
 */
#include <filesystem>
#include <string>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "LetterboxRenderer.h"
#include "engine/base/LogCapture.h"
#include "engine/renderer/OffscreenRenderer.h"

namespace fs = std::filesystem;

namespace {

constexpr engine::Color4B kBlack{0, 0, 0, 255};
constexpr engine::Color4B kGreen{0, 255, 0, 255};
constexpr engine::Color4B kRed{255, 0, 0, 255};

// Alpha is left out, so only the visible colour decides.
bool same(const engine::Color4B& a, const engine::Color4B& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

// A 960x720 game drawn into a 1920x720 output: scale 1, bars of 480 pixels at the sides.
class LetterboxRendererTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto backend = engine::OffscreenRenderer::create(1920, 720);
        ASSERT_TRUE(backend);
        // Taken before the move, which empties the local pointer; it stays valid as long as
        // m_renderer keeps the backend.
        m_output = backend.get();
        m_renderer = std::make_unique<LetterboxRenderer>(std::move(backend));
        m_renderer->setDesignSize({960, 720});
    }

    // The output pixel under a design point.
    engine::Color4B at(float designX, float designY) const
    {
        // Adds the left bar and turns y over: design point (10, 50) is read at column 490, row
        // 669.
        return m_output->readPixel(480 + static_cast<int>(designX), 719 - static_cast<int>(designY));
    }

    engine::OffscreenRenderer* m_output = nullptr;
    std::unique_ptr<LetterboxRenderer> m_renderer;
};

TEST_F(LetterboxRendererTest, TheGameFillsItsPictureAndTheBarsStayBlack)
{
    m_renderer->beginFrame({1, 0, 0, 1});
    m_renderer->endFrame();
    // The picture covers columns 480 to 1439, so these four reads sit on both sides of each edge
    // and would catch a shift of one pixel.
    EXPECT_TRUE(same(m_output->readPixel(479, 360), kBlack));
    EXPECT_TRUE(same(m_output->readPixel(480, 360), kRed));
    EXPECT_TRUE(same(m_output->readPixel(1439, 360), kRed));
    EXPECT_TRUE(same(m_output->readPixel(1440, 360), kBlack));
}

TEST_F(LetterboxRendererTest, EveryKindOfDrawingLandsAtItsDesignPlaceAndNothingSpillsOntoABar)
{
    m_renderer->beginFrame({1, 0, 0, 1});
    // Output columns 430 to 530, of which 430 to 479 lie on the left bar. Column 470, checked
    // below, is design x -10 and must stay black.
    const engine::Vec2 square[4] = {{-50, 0}, {50, 0}, {-50, 100}, {50, 100}};  // half off the left edge
    m_renderer->fillQuad(square, kGreen);
    m_renderer->drawLine({900, 600}, {950, 600}, 4, kGreen);
    const engine::ColoredVertex triangle[3] = {{{400, 400}, kGreen, {}}, {{500, 400}, kGreen, {}}, {{450, 500}, kGreen, {}}};
    m_renderer->drawTriangles(nullptr, triangle, 3);
    // The clip is given in design points too. Left unshifted, it would cover output columns 600 to
    // 650, which is design x 120 to 170, and the point at x 620 would stay red.
    m_renderer->pushClip(engine::Rect(600, 100, 50, 50));
    const engine::Vec2 clipped[4] = {{550, 50}, {700, 50}, {550, 200}, {700, 200}};
    m_renderer->fillQuad(clipped, kGreen);
    m_renderer->popClip();
    m_renderer->endFrame();

    EXPECT_TRUE(same(at(10, 50), kGreen));
    EXPECT_TRUE(same(m_output->readPixel(470, 670), kBlack)) << "the part left of the picture is not drawn";
    EXPECT_TRUE(same(at(925, 600), kGreen));
    EXPECT_TRUE(same(at(450, 420), kGreen));
    EXPECT_TRUE(same(at(620, 120), kGreen));
    EXPECT_TRUE(same(at(580, 120), kRed)) << "the clip moved with the picture";
}

TEST(LetterboxRendererTallTest, InATallWindowTheBarsAreAboveAndBelow)
{
    auto backend = engine::OffscreenRenderer::create(480, 720);  // scale 0.5: the picture is 480x360 from row 180
    ASSERT_TRUE(backend);
    engine::OffscreenRenderer* output = backend.get();
    LetterboxRenderer renderer(std::move(backend));
    renderer.setDesignSize({960, 720});
    renderer.beginFrame({1, 0, 0, 1});
    // At scale 0.5 this strip of 20 points becomes 10 rows, 530 to 539, the last ones before the
    // lower bar.
    const engine::Vec2 bottom[4] = {{0, 0}, {960, 0}, {0, 20}, {960, 20}};
    renderer.fillQuad(bottom, kGreen);
    renderer.endFrame();
    EXPECT_TRUE(same(output->readPixel(240, 179), kBlack));
    EXPECT_TRUE(same(output->readPixel(240, 180), kRed));
    EXPECT_TRUE(same(output->readPixel(240, 535), kGreen)) << "the design's bottom edge is the picture's";
    EXPECT_TRUE(same(output->readPixel(240, 539), kGreen));
    EXPECT_TRUE(same(output->readPixel(240, 540), kBlack));
}

TEST_F(LetterboxRendererTest, ACaptureWritesThePictureWithoutTheBarsAndNamesTheFile)
{
    const fs::path file = fs::temp_directory_path() / ("zorvanel-capture-" + std::to_string(::getpid()) + ".png");
    fs::remove(file);
    engine::LogCapture log;
    m_renderer->captureNextFrame(file.string());
    EXPECT_TRUE(m_renderer->isCapturePending());
    m_renderer->beginFrame({1, 0, 0, 1});
    m_renderer->endFrame();
    EXPECT_FALSE(m_renderer->isCapturePending());

    SDL_Surface* picture = IMG_Load(file.string().c_str());
    ASSERT_NE(picture, nullptr) << log.text();
    EXPECT_EQ(picture->w, 960);
    EXPECT_EQ(picture->h, 720);
    Uint8 r = 0, g = 0, b = 0;
    // The first pixel in memory is the top-left one. In a capture of the whole output it would
    // belong to the left bar, and red would be 0.
    SDL_GetRGB(*static_cast<const Uint32*>(picture->pixels), picture->format, &r, &g, &b);
    EXPECT_EQ(r, 255) << "the picture's corner, not a bar";
    SDL_FreeSurface(picture);
    EXPECT_TRUE(log.contains("Screenshot saved to " + file.string()));
    fs::remove(file);
}

TEST_F(LetterboxRendererTest, ACaptureThatCannotBeWrittenSaysSo)
{
    engine::LogCapture log;
    m_renderer->captureNextFrame("/nonexistent-folder/shot.png");
    m_renderer->beginFrame({1, 0, 0, 1});
    m_renderer->endFrame();
    EXPECT_TRUE(log.contains("Screenshot not saved to /nonexistent-folder/shot.png"));
    EXPECT_FALSE(log.contains("Screenshot saved"));
}

} // namespace
