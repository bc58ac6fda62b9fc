// The desktop's letterbox costs one copy of every drawing command: measured on the offscreen
// renderer, 400 textured quads a frame drawn straight to the backend and through
// LetterboxRenderer at the launch size (no bars) and in a wider window (bars at the sides, the
// picture scaled up). The letterbox should add well under 5 % to a frame at the same size.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "LetterboxRenderer.h"
#include "engine/base/RefPtr.h"
#include "engine/renderer/OffscreenRenderer.h"
#include "engine/renderer/Texture2D.h"

namespace {

constexpr int kQuads = 400;

engine::RefPtr<engine::Texture2D> checkerTexture()
{
    std::vector<std::uint32_t> pixels(32 * 32);
    for (int i = 0; i < 32 * 32; ++i) {
        pixels[static_cast<std::size_t>(i)] = ((i / 32 + i % 32) % 2) ? 0xd04030ffu : 0x30a0d080u;
    }
    return engine::RefPtr<engine::Texture2D>(engine::Texture2D::createWithPixels(32, 32, std::move(pixels)));
}

void drawFrame(engine::Renderer& renderer, engine::Texture2D* texture)
{
    renderer.beginFrame({0.1f, 0.1f, 0.1f, 1});
    for (int i = 0; i < kQuads; ++i) {
        engine::QuadCommand quad;
        quad.texture = texture;
        quad.sourceRect = engine::Rect(0, 0, 32, 32);
        const float x = static_cast<float>((i * 37) % 900);
        const float y = static_cast<float>((i * 53) % 660);
        quad.corners[0] = {x, y};
        quad.corners[1] = {x + 48, y};
        quad.corners[2] = {x, y + 48};
        quad.corners[3] = {x + 48, y + 48};
        renderer.drawQuad(quad);
    }
    renderer.endFrame();
}

void BM_Straight(benchmark::State& state)
{
    auto renderer = engine::OffscreenRenderer::create(960, 720);
    renderer->setDesignSize({960, 720});
    const auto texture = checkerTexture();
    for (auto _ : state) {
        drawFrame(*renderer, texture.get());
    }
}

void BM_Letterboxed(benchmark::State& state)
{
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    LetterboxRenderer renderer(engine::OffscreenRenderer::create(width, height));
    renderer.setDesignSize({960, 720});
    const auto texture = checkerTexture();
    for (auto _ : state) {
        drawFrame(renderer, texture.get());
    }
}

} // namespace

BENCHMARK(BM_Straight)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Letterboxed)->Args({960, 720})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
