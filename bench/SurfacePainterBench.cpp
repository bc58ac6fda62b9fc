// The painter's drawing paths on a 960x720 surface in memory, one at a time, so that a change to
// one of them is measured apart from the rest of a frame: the victory's 520x520 light turned
// behind the result panel, a full-screen dim, a bone-sized picture turned, and the same dim by
// SDL's own software fill for comparison.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>

#include <SDL.h>

#include "engine/base/RefPtr.h"
#include "engine/renderer/SurfacePainter.h"
#include "engine/renderer/Texture2D.h"

using namespace engine;

namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 720;

struct Target {
    Target() : surface(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888))
    {
        SDL_FillRect(surface, nullptr, 0xff336699u);
    }
    ~Target() { SDL_FreeSurface(surface); }
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;
    SDL_Surface* surface;
    SDL_Rect clip{0, 0, kWidth, kHeight};
};

// Bl, br, tl, tr (pixels, y down) of a w x h picture centred on (cx, cy), turned by `degrees`.
void turnedCorners(float cx, float cy, float w, float h, float degrees, Vec2 out[4])
{
    const float r = degrees * 3.14159265f / 180.0f, c = std::cos(r), s = std::sin(r);
    const Vec2 local[4] = {{-w / 2, h / 2}, {w / 2, h / 2}, {-w / 2, -h / 2}, {w / 2, -h / 2}};
    for (int i = 0; i < 4; ++i) out[i] = Vec2(cx + local[i].x * c - local[i].y * s, cy + local[i].x * s + local[i].y * c);
}

// Turned a little further every frame, as the light turns, so that every angle's reading order counts.
void paintTurning(benchmark::State& state, Texture2D& picture, float centreX, float centreY)
{
    Target target;
    const float w = static_cast<float>(picture.getPixelsWide()), h = static_cast<float>(picture.getPixelsHigh());
    float degrees = 0.0f;
    for (auto _ : state) {
        Vec2 corners[4];
        turnedCorners(centreX, centreY, w, h, degrees, corners);
        SurfacePainter::drawQuad(target.surface, target.clip, picture, picture.getPixels(), Rect(0, 0, w, h), corners,
                                 Color4B{255, 255, 255, 255}, BlendMode::Alpha);
        degrees = std::fmod(degrees + 7.3f, 360.0f);
        benchmark::ClobberMemory();
    }
}

void BM_TurnedLight(benchmark::State& state)
{
    const std::string path = std::string(ZORVANEL_ASSET_DIR) + "/UI/light.png";
    RefPtr<Texture2D> light = Texture2D::createWithFile(path);
    if (!light) {
        state.SkipWithError(("no picture " + path).c_str());
        return;
    }
    paintTurning(state, *light, 480, 400);
}
BENCHMARK(BM_TurnedLight)->Unit(benchmark::kMicrosecond);

// A 40x60 bone: clear margins round a solid middle with soft edges.
void BM_TurnedBone(benchmark::State& state)
{
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 40; ++x) {
            const int edge = std::min(std::min(x, 39 - x), std::min(y, 59 - y));
            const std::uint8_t alpha = edge < 4 ? 0 : edge < 7 ? 120 : 255;
            pixels.push_back(Texture2D::packPixel(180, static_cast<std::uint8_t>(x * 6), 40, alpha));
        }
    }
    RefPtr<Texture2D> bone = Texture2D::createWithPixels(40, 60, pixels);
    paintTurning(state, *bone, 300, 300);
}
BENCHMARK(BM_TurnedBone)->Unit(benchmark::kMicrosecond);

void BM_PaintedDim(benchmark::State& state)
{
    Target target;
    for (auto _ : state) {
        SurfacePainter::fillRect(target.surface, target.clip, target.clip, Color4B{0, 0, 0, 111}, BlendMode::Alpha);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PaintedDim)->Unit(benchmark::kMicrosecond);

void BM_SdlDim(benchmark::State& state)
{
    Target target;
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.surface);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 111);
    for (auto _ : state) {
        SDL_RenderFillRect(renderer, nullptr);
        SDL_RenderFlush(renderer);
        benchmark::ClobberMemory();
    }
    SDL_DestroyRenderer(renderer);
}
BENCHMARK(BM_SdlDim)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
