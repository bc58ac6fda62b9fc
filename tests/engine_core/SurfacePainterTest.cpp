/*
 * Paints textured quads onto 64x64 off-screen surfaces and reads the pixels back, so no window is
 * needed. A painting test builds a texture from packed pixels, works out four corners, fills a
 * target with a known background and draws over it. The result is held against fixed colours,
 * against SDL's software renderer drawing the same shape, or against a second painting that must
 * come out identical. Where an empty picture could pass, the painted pixels are counted as well.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include <SDL.h>

#include "engine/renderer/SurfacePainter.h"
#include "engine/renderer/Texture2D.h"
#include "engine/base/RefPtr.h"

using namespace engine;

namespace {

constexpr int kSize = 64;

// Owns one SDL surface for the length of a scope. Copying is deleted because two owners would both
// free the same surface.
struct Surface {
    Surface() : surface(SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888)) {}
    ~Surface() { SDL_FreeSurface(surface); }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    void fill(Color4B c) { SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, c.r, c.g, c.b, c.a)); }
    Color4B at(int x, int y) const
    {
        // The pitch is in bytes and may exceed width times four, so the row is found on a byte
        // pointer before it is read as 32-bit pixels. Both x and y must lie in 0 to kSize - 1.
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        Color4B c;
        SDL_GetRGBA(reinterpret_cast<const std::uint32_t*>(row)[x], surface->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }
    SDL_Surface* surface;
};

RefPtr<Texture2D> solid(int width, int height, Color4B c)
{
    // With one colour everywhere, the sampled texel does not matter and a test sees the blending
    // alone.
    return Texture2D::createWithPixels(width, height, std::vector<std::uint32_t>(std::size_t(width) * std::size_t(height),
                                                                                 Texture2D::packPixel(c.r, c.g, c.b, c.a)));
}

// The corners bl, br, tl, tr (pixels, y down) of a w x h picture centred on (cx, cy), turned
// clockwise on screen by `degrees`.
void turnedCorners(float cx, float cy, float w, float h, float degrees, Vec2 out[4])
{
    // With y pointing down, the usual rotation formula turns clockwise on screen. For a 40 x 40
    // picture at (32, 32) turned by 90 degrees, the top-left offset (-20, -20) gives x = 32 + 20 =
    // 52 and y = 32 - 20 = 12, which is the top right.
    const float r = degrees * 3.14159265f / 180.0f, c = std::cos(r), s = std::sin(r);
    const Vec2 local[4] = {{-w / 2, h / 2}, {w / 2, h / 2}, {-w / 2, -h / 2}, {w / 2, -h / 2}};
    for (int i = 0; i < 4; ++i) {
        out[i] = Vec2(cx + local[i].x * c - local[i].y * s, cy + local[i].x * s + local[i].y * c);
    }
}

void paint(Surface& target, Texture2D& texture, const Rect& source, const Vec2 corners[4], Color4B color,
           BlendMode blend, SDL_Rect clip = SDL_Rect{0, 0, kSize, kSize})
{
    SurfacePainter::drawQuad(target.surface, clip, texture, texture.getPixels(), source, corners, color, blend);
}

bool near(Color4B a, Color4B b, int tolerance)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
           std::abs(a.a - b.a) <= tolerance;
}

// The picture's gradient moves red by 16 and green by 10 a texel: two pixels that show
// neighbouring texels differ by no more than that.
bool withinATexel(Color4B a, Color4B b)
{
    // The allowance is one gradient step plus 2 for rounding: 16 + 2 for red, 10 + 2 for green.
    // Blue gets just the 2 because texels and background both hold 90 there, so mixing them at any
    // alpha leaves 90.
    return std::abs(a.r - b.r) <= 18 && std::abs(a.g - b.g) <= 12 && std::abs(a.b - b.b) <= 2 &&
           std::abs(a.a - b.a) <= 2;
}

} // namespace

// Quadrants red, green / blue, white; turned by whole quarters and mirrored, the picture's
// top-left quadrant lands where the turn takes it.
TEST(SurfacePainterTest, TurnsAndMirrorsAsTheCornersSay)
{
    std::vector<std::uint32_t> pixels = {Texture2D::packPixel(255, 0, 0, 255), Texture2D::packPixel(0, 255, 0, 255),
                                         Texture2D::packPixel(0, 0, 255, 255), Texture2D::packPixel(255, 255, 255, 255)};
    RefPtr<Texture2D> texture = Texture2D::createWithPixels(2, 2, pixels);
    struct Case {
        float degrees;
        bool mirrored;
        int topLeftX, topLeftY;  // where the red quadrant's middle lands
    };
    // The 40 x 40 quad spans 12 to 52, so the quadrant middles lie at 22 and 42 on both axes. A
    // quarter turn clockwise carries red from (22, 22) to (42, 22), and mirroring puts it at the
    // same place.
    const Case cases[] = {{0, false, 22, 22}, {90, false, 42, 22}, {180, false, 42, 42}, {270, false, 22, 42},
                          {0, true, 42, 22}};
    for (const Case& c : cases) {
        Surface target;
        target.fill(Color4B{0, 0, 0, 255});
        Vec2 corners[4];
        turnedCorners(32, 32, 40, 40, c.degrees, corners);
        // Exchanging left and right in both pairs mirrors the picture within the same outline;
        // swapping one pair alone would cross the edges.
        if (c.mirrored) {
            std::swap(corners[0], corners[1]);
            std::swap(corners[2], corners[3]);
        }
        paint(target, *texture, Rect(0, 0, 2, 2), corners, Color4B{255, 255, 255, 255}, BlendMode::Alpha);
        EXPECT_EQ(target.at(c.topLeftX, c.topLeftY), (Color4B{255, 0, 0, 255})) << c.degrees << " " << c.mirrored;
        // White sits diagonally opposite red, so its middle is the red one reflected through the
        // centre: red at (42, 22) puts white at (22, 42).
        EXPECT_EQ(target.at(64 - c.topLeftX, 64 - c.topLeftY), (Color4B{255, 255, 255, 255})) << c.degrees;
        EXPECT_EQ(target.at(2, 2), (Color4B{0, 0, 0, 255})) << "outside the quad";
    }
}

struct BlendCase {
    // Becomes part of the test's name at the instantiation, so it must be unique there and made of
    // letters, digits or underscores.
    const char* name;
    Color4B texel;
    Color4B color;
    BlendMode blend;
    Color4B expected;  // over opaque (100, 50, 0)
};

class SurfacePainterBlendTest : public ::testing::TestWithParam<BlendCase> {};

// The turn by 30 degrees gives the painter slanted edges while the centre still shows a known
// colour. (1, 1) lies about 44 pixels from the centre, well beyond the corners at about 21.
TEST_P(SurfacePainterBlendTest, MixesAsSdlDoes)
{
    const BlendCase& c = GetParam();
    RefPtr<Texture2D> texture = solid(8, 8, c.texel);
    Surface target;
    target.fill(Color4B{100, 50, 0, 255});
    Vec2 corners[4];
    turnedCorners(32, 32, 30, 30, 30, corners);
    paint(target, *texture, Rect(0, 0, 8, 8), corners, c.color, c.blend);
    EXPECT_TRUE(near(target.at(32, 32), c.expected, 1)) << c.name;
    EXPECT_EQ(target.at(1, 1), (Color4B{100, 50, 0, 255})) << c.name;
}

// "half" gives red (200 * 128 + 100 * 127) / 255 = 150, and "faded" gets there too because a texel
// alpha of 255 scaled by 128 / 255 is 128 again. "tinted" has blue 200 * 128 / 255 = 100. "added"
// has green 50 + 250 = 300, held at 255. "replaced" writes even its alpha of 40 over the
// background's 255.
INSTANTIATE_TEST_SUITE_P(
    Modes, SurfacePainterBlendTest,
    ::testing::Values(BlendCase{"opaque", {10, 20, 30, 255}, {255, 255, 255, 255}, BlendMode::Alpha, {10, 20, 30, 255}},
                      BlendCase{"half", {200, 200, 200, 128}, {255, 255, 255, 255}, BlendMode::Alpha, {150, 125, 100, 255}},
                      BlendCase{"clear", {200, 200, 200, 0}, {255, 255, 255, 255}, BlendMode::Alpha, {100, 50, 0, 255}},
                      BlendCase{"faded", {200, 200, 200, 255}, {255, 255, 255, 128}, BlendMode::Alpha, {150, 125, 100, 255}},
                      BlendCase{"tinted", {200, 200, 200, 255}, {255, 0, 128, 255}, BlendMode::Alpha, {200, 0, 100, 255}},
                      BlendCase{"added", {100, 250, 100, 255}, {255, 255, 255, 255}, BlendMode::Additive, {200, 255, 100, 255}},
                      BlendCase{"replaced", {1, 2, 3, 40}, {255, 255, 255, 255}, BlendMode::None, {1, 2, 3, 40}}),
    [](const ::testing::TestParamInfo<BlendCase>& param) { return std::string(param.param.name); });

// A frame of a sheet: its neighbours never bleed in, and nothing outside the clip is touched.
TEST(SurfacePainterTest, KeepsToTheSourceRectangleAndTheClip)
{
    // Three 10 x 10 frames, red, blue, red. A sample taken one texel too far shows in the red
    // channel, which is zero in the frame and in the background.
    std::vector<std::uint32_t> pixels(30 * 10, Texture2D::packPixel(255, 0, 0, 255));
    for (int y = 0; y < 10; ++y) {
        for (int x = 10; x < 20; ++x) pixels[std::size_t(y * 30 + x)] = Texture2D::packPixel(0, 0, 255, 255);
    }
    RefPtr<Texture2D> sheet = Texture2D::createWithPixels(30, 10, pixels);
    for (float degrees : {0.0f, 17.0f, 45.0f, 133.0f}) {
        Surface target;
        target.fill(Color4B{0, 0, 0, 255});
        Vec2 corners[4];
        turnedCorners(32, 32, 37, 37, degrees, corners);
        paint(target, *sheet, Rect(10, 0, 10, 10), corners, Color4B{255, 255, 255, 255}, BlendMode::Alpha,
              SDL_Rect{0, 0, 32, 64});
        int blue = 0;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                const Color4B c = target.at(x, y);
                EXPECT_EQ(c.r, 0) << degrees << " at " << x << "," << y;
                if (x >= 32) {
                    EXPECT_EQ(c.b, 0) << degrees << " outside the clip at " << x << "," << y;
                }
                blue += c.b == 255 ? 1 : 0;
            }
        }
        // The clip's edge runs through the centre of the quad, so about half of 37 x 37, some 684
        // pixels, remains. The bound stops the checks above from passing because nothing was
        // drawn.
        EXPECT_GT(blue, 500) << degrees;
    }
}

// Against SDL's own software rotation: every pixel but a few at the corners is one that SDL draws
// there or next to it (SDL rounds its rectangles to whole pixels, the painter samples pixel
// centres). A picture half a texel off would miss the gradient on hundreds of pixels.
TEST(SurfacePainterTest, DrawsWhatSdlDrawsToWithinAPixel)
{
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 16; ++x) pixels.push_back(Texture2D::packPixel(std::uint8_t(x * 16), std::uint8_t(y * 10), 90, 255));
    }
    RefPtr<Texture2D> texture = Texture2D::createWithPixels(16, 24, pixels);
    std::vector<std::uint32_t> argb(pixels.size());
    for (float degrees : {12.0f, 75.0f, 200.0f, 333.0f}) {
        Surface mine, sdl;
        mine.fill(Color4B{0, 0, 0, 255});
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(sdl.surface);
        ASSERT_NE(renderer, nullptr);
        // The packed pixels are read as SDL's RGBA8888 and rearranged for the ARGB8888 texture
        // below. The pitch of 64 is 16 texels of 4 bytes, not kSize.
        SDL_ConvertPixels(16, 24, SDL_PIXELFORMAT_RGBA8888, pixels.data(), 64, SDL_PIXELFORMAT_ARGB8888, argb.data(), 64);
        SDL_Texture* device = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 16, 24);
        SDL_UpdateTexture(device, nullptr, argb.data(), 64);
        SDL_SetTextureBlendMode(device, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        // Spans x 16 to 48 and y 8 to 56, so its middle is (32, 32), the centre given to
        // turnedCorners below. SDL turns about that middle when no centre is passed.
        const SDL_FRect destination{16, 8, 32, 48};
        SDL_RenderCopyExF(renderer, device, nullptr, &destination, degrees, nullptr, SDL_FLIP_NONE);
        // SDL may queue drawing commands; presenting carries them out, so the surface must not be
        // read before this.
        SDL_RenderPresent(renderer);
        Vec2 corners[4];
        turnedCorners(32, 32, 32, 48, degrees, corners);
        paint(mine, *texture, Rect(0, 0, 16, 24), corners, Color4B{255, 255, 255, 255}, BlendMode::Alpha);
        int unmatched = 0;
        // The border is left out because the search looks one pixel to each side, and at() must
        // not be asked for -1 or 64.
        for (int y = 1; y < kSize - 1; ++y) {
            for (int x = 1; x < kSize - 1; ++x) {
                bool matched = false;
                for (int dy = -1; dy <= 1 && !matched; ++dy) {
                    for (int dx = -1; dx <= 1 && !matched; ++dx) matched = near(mine.at(x, y), sdl.at(x + dx, y + dy), 2);
                }
                unmatched += matched ? 0 : 1;
            }
        }
        EXPECT_LE(unmatched, 4) << degrees;
        // The texture goes first because destroying a renderer also frees its textures. The
        // surface outlives both, as sdl is destroyed at the end of the pass.
        SDL_DestroyTexture(device);
        SDL_DestroyRenderer(renderer);
    }
}

namespace {

// A 30x20 sheet of two frames whose margins are clear texels of all colours round a picture of
// soft and solid texels.
RefPtr<Texture2D> sheetWithClearMargins()
{
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 30; ++x) {
            const int frameX = x % 15;
            const bool inside = frameX >= 3 && frameX <= 10 && y >= 5 && y <= 16;
            // About a third of the picture is soft: frame column 4, row 5 sums to 9 and gets 90,
            // while column 3, row 5 sums to 8 and gets 255.
            const std::uint8_t alpha = !inside ? 0 : (frameX + y) % 3 == 0 ? 90 : 255;
            // Clear texels keep a colour, so ignoring their alpha would show. x * y reaches 551,
            // of which the cast keeps the low byte, 39.
            pixels.push_back(Texture2D::packPixel(static_cast<std::uint8_t>(x * 8), static_cast<std::uint8_t>(y * 12),
                                                  static_cast<std::uint8_t>(x * y), alpha));
        }
    }
    return Texture2D::createWithPixels(30, 20, pixels);
}

} // namespace

TEST(SurfacePainterTest, KnowsTheBoxOfTexelsThatAreNotClear)
{
    RefPtr<Texture2D> sheet = sheetWithClearMargins();
    struct Case {
        TexelBox within, expected;
    };
    // The answer is one bounding box with its last texel included, so for both frames it runs from
    // 3 to 25 and takes in the clear gap between them. In the second frame the first visible
    // column is 15 + 3 = 18. A region without visible texels gives a default box.
    const Case cases[] = {
        {{0, 0, 29, 19}, {3, 5, 25, 16}},   // both frames
        {{15, 0, 29, 19}, {18, 5, 25, 16}},  // the second frame
        {{0, 0, 2, 19}, {}},                 // a clear strip
        {{5, 6, 7, 8}, {5, 6, 7, 8}},        // all inside the picture
        {{-4, -4, 40, 40}, {3, 5, 25, 16}},  // cut to the picture
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sheet->visibleTexels(c.within), c.expected) << c.within.x0 << "," << c.within.y0;
    }
    std::vector<std::uint32_t> one(4, 0);
    one[3] = Texture2D::packPixel(1, 1, 1, 1);
    // A box remembered from the old sheet would be wrong here, so replacing the pixels has to
    // replace it as well.
    sheet->initWithPixels(2, 2, one);
    EXPECT_EQ(sheet->visibleTexels(TexelBox{0, 0, 1, 1}), (TexelBox{1, 1, 1, 1})) << "new pixels, new box";
}

// Blended pictures skip the output pixels that show clear texels: the frame is the same, pixel
// for pixel, as when every texel of the source is visited.
TEST(SurfacePainterTest, SkippingClearTexelsChangesNoPixel)
{
    RefPtr<Texture2D> sheet = sheetWithClearMargins();
    struct Case {
        Rect source;
        Color4B color;
        BlendMode blend;
    };
    const Case cases[] = {{Rect(0, 0, 15, 20), {255, 255, 255, 255}, BlendMode::Alpha},
                          {Rect(15, 0, 15, 20), {255, 255, 255, 255}, BlendMode::Alpha},
                          {Rect(0.5f, 0.25f, 29, 19.5f), {200, 100, 255, 180}, BlendMode::Alpha},
                          {Rect(15, 0, 15, 20), {255, 255, 255, 255}, BlendMode::Additive},
                          {Rect(0, 0, 30, 20), {90, 255, 30, 128}, BlendMode::Additive}};
    // Counts over 5 sources, 6 angles and 2 mirrorings, 60 frames, so the bound at the end asks
    // for about 170 painted pixels a frame on average.
    int painted = 0;
    for (const Case& c : cases) {
        for (float degrees : {0.0f, 9.0f, 90.0f, 143.0f, 180.0f, 271.0f}) {
            for (const bool mirrored : {false, true}) {
                Surface skipping, visiting;
                skipping.fill(Color4B{40, 80, 120, 200});
                visiting.fill(Color4B{40, 80, 120, 200});
                Vec2 corners[4];
                // The fractional centre and scales keep edges off the pixel grid. A source 30
                // texels wide becomes 81 pixels, more than the surface holds, so the clip is at
                // work too.
                turnedCorners(31.3f, 32.6f, c.source.size.width * 2.7f, c.source.size.height * 2.1f, degrees, corners);
                if (mirrored) {
                    std::swap(corners[0], corners[1]);
                    std::swap(corners[2], corners[3]);
                }
                const SDL_Rect clip{0, 0, kSize, kSize};
                SurfacePainter::drawQuad(skipping.surface, clip, *sheet, sheet->getPixels(), c.source, corners, c.color,
                                         c.blend);
                // Takes the box of texels to visit as an argument. Given the whole source and not
                // just its visible part, it serves as the reference for drawQuad.
                SurfacePainter::drawQuadWithin(visiting.surface, clip, *sheet, sheet->getPixels(), c.source, corners,
                                               c.color, c.blend, SurfacePainter::sourceTexels(*sheet, c.source));
                int differing = 0;
                for (int y = 0; y < kSize; ++y) {
                    for (int x = 0; x < kSize; ++x) {
                        differing += skipping.at(x, y) == visiting.at(x, y) ? 0 : 1;
                        painted += skipping.at(x, y) == Color4B{40, 80, 120, 200} ? 0 : 1;
                    }
                }
                EXPECT_EQ(differing, 0) << c.source.origin.x << " " << degrees << " " << mirrored;
            }
        }
    }
    EXPECT_GT(painted, 10000) << "the pictures are drawn";
}

// Bones leaning under a scaled parent are parallelograms: against SDL's own triangles for the
// same corners, every pixel shows what SDL shows there or next to it, give or take one texel
// (SDL's triangles spread a picture over one texel fewer than it has).
TEST(SurfacePainterTest, DrawsSkewedPicturesAsSdlTrianglesDoWithinATexel)
{
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 16; ++x) {
            const std::uint8_t alpha = y < 4 ? 140 : 255;
            pixels.push_back(Texture2D::packPixel(std::uint8_t(x * 16), std::uint8_t(y * 10), 90, alpha));
        }
    }
    RefPtr<Texture2D> texture = Texture2D::createWithPixels(16, 24, pixels);
    std::vector<std::uint32_t> argb(pixels.size());
    SDL_ConvertPixels(16, 24, SDL_PIXELFORMAT_RGBA8888, pixels.data(), 64, SDL_PIXELFORMAT_ARGB8888, argb.data(), 64);
    struct Case {
        // The fourth corner is bottomLeft + across + up, so the shape is a parallelogram whatever
        // the values are. The second case runs leftwards and the third has its up vector pointing
        // down the screen, so both show the picture mirrored.
        Vec2 bottomLeft, across, up;  // pixels, y down
        Color4B color;
    };
    const Case cases[] = {
        {{14.3f, 52.1f}, {30.0f, 0.0f}, {12.5f, -40.0f}, {255, 255, 255, 255}},
        {{40.0f, 50.0f}, {-26.0f, -9.0f}, {5.0f, -36.0f}, {255, 255, 255, 255}},
        {{10.6f, 20.2f}, {38.0f, 21.0f}, {-4.0f, 22.7f}, {255, 255, 255, 255}},
        {{20.0f, 58.0f}, {27.0f, -6.5f}, {-9.0f, -44.0f}, {200, 120, 255, 170}},
    };
    for (const Case& c : cases) {
        const Vec2 corners[4] = {c.bottomLeft, c.bottomLeft + c.across, c.bottomLeft + c.up,
                                 c.bottomLeft + c.across + c.up};
        Surface mine, sdl;
        mine.fill(Color4B{30, 60, 90, 255});
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(sdl.surface);
        ASSERT_NE(renderer, nullptr);
        SDL_Texture* device = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 16, 24);
        SDL_UpdateTexture(device, nullptr, argb.data(), 64);
        SDL_SetTextureBlendMode(device, SDL_BLENDMODE_BLEND);
        // The clear colour has to equal the fill of mine, or the soft texels and the surroundings
        // would differ from the start.
        SDL_SetRenderDrawColor(renderer, 30, 60, 90, 255);
        SDL_RenderClear(renderer);
        const SDL_Color tint{c.color.r, c.color.g, c.color.b, c.color.a};
        // Texture coordinates start at the top row, so the two bottom corners get 1 and the two
        // top corners 0.
        const SDL_Vertex vertices[4] = {{{corners[0].x, corners[0].y}, tint, {0, 1}},
                                        {{corners[1].x, corners[1].y}, tint, {1, 1}},
                                        {{corners[2].x, corners[2].y}, tint, {0, 0}},
                                        {{corners[3].x, corners[3].y}, tint, {1, 0}}};
        // The triangles bl, br, tl and tl, br, tr share one diagonal and together cover the quad.
        const int indices[6] = {0, 1, 2, 2, 1, 3};
        SDL_RenderGeometry(renderer, device, vertices, 4, indices, 6);
        SDL_RenderPresent(renderer);
        paint(mine, *texture, Rect(0, 0, 16, 24), corners, c.color, BlendMode::Alpha);
        int unmatched = 0, painted = 0;
        for (int y = 1; y < kSize - 1; ++y) {
            for (int x = 1; x < kSize - 1; ++x) {
                bool matched = false;
                for (int dy = -1; dy <= 1 && !matched; ++dy) {
                    for (int dx = -1; dx <= 1 && !matched; ++dx) matched = withinATexel(mine.at(x, y), sdl.at(x + dx, y + dy));
                }
                unmatched += matched ? 0 : 1;
                painted += mine.at(x, y) == Color4B{30, 60, 90, 255} ? 0 : 1;
            }
        }
        EXPECT_LE(unmatched, 6) << c.bottomLeft.x;
        EXPECT_GT(painted, 600) << c.bottomLeft.x;
        SDL_DestroyTexture(device);
        SDL_DestroyRenderer(renderer);
    }
}

// Faded and tinted pictures are blended four pixels at a time where a row is long enough: every
// pixel comes out as when the rows are one pixel long, for clear, soft and opaque texels over
// any output.
TEST(SurfacePainterTest, FadedAndTintedRowsBlendAsSinglePixelsDo)
{
    std::vector<std::uint32_t> pixels;
    // Seven alphas against 40 columns: a row starts 5 places further in the list than the one
    // above, so neighbouring texels mix clear, soft and opaque in changing order.
    const std::uint8_t alphas[] = {0, 1, 77, 128, 200, 254, 255};
    for (int i = 0; i < 40 * 9; ++i) {
        pixels.push_back(Texture2D::packPixel(static_cast<std::uint8_t>(i * 37), static_cast<std::uint8_t>(i * 91),
                                              static_cast<std::uint8_t>(i * 53), alphas[i % 7]));
    }
    RefPtr<Texture2D> texture = Texture2D::createWithPixels(40, 9, pixels);
    const auto fillVaried = [](Surface& target) {
        for (int y = 0; y < kSize; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target.surface->pixels) + y * target.surface->pitch);
            for (int x = 0; x < kSize; ++x) row[x] = 0x01000193u * static_cast<std::uint32_t>(x * 131 + y * 7 + 11);
        }
    };
    // Upright at one texel a pixel: the walk lands on texel centres however the rows are cut.
    const Vec2 corners[4] = {{10, 40}, {50, 40}, {10, 31}, {50, 31}};
    for (const Color4B color : {Color4B{255, 255, 255, 128}, Color4B{200, 40, 255, 255}, Color4B{90, 255, 10, 60},
                                Color4B{255, 255, 255, 254}}) {
        Surface rows, singles;
        fillVaried(rows);
        fillVaried(singles);
        paint(rows, *texture, Rect(0, 0, 40, 9), corners, color, BlendMode::Alpha);
        for (int x = 0; x < kSize; ++x) {
            // A clip one pixel wide leaves no room for groups of four. The 64 clips do not
            // overlap, so a pixel is still blended at most once, as in the single paint above.
            paint(singles, *texture, Rect(0, 0, 40, 9), corners, color, BlendMode::Alpha, SDL_Rect{x, 0, 1, kSize});
        }
        int differing = 0, changed = 0;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                differing += rows.at(x, y) == singles.at(x, y) ? 0 : 1;
            }
        }
        Surface untouched;
        fillVaried(untouched);
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) changed += rows.at(x, y) == untouched.at(x, y) ? 0 : 1;
        }
        EXPECT_EQ(differing, 0) << int(color.r) << "," << int(color.a);
        // The quad covers 40 x 9 = 360 pixels. 52 of its texels are clear and another 52 have an
        // alpha of 1 that may round away, which leaves 256, above the bound.
        EXPECT_GT(changed, 200) << int(color.r) << "," << int(color.a);
    }
}
