// Draws one scene of N sprites (a mix of plain, rotated, faded and tinted ones, 64x96 with soft
// edges) on the offscreen 960x720 software renderer two ways: through the engine (node tree
// visit, Sprite::draw, SdlRenderer) and through the cheapest raw SDL calls written by hand for the
// same sprites. Prints the cost per frame of both, their ratio (the engine should stay within
// 1.3 x raw), the engine's own share (the same walk on the null backend) and the share of pixels
// in which the two pictures differ (rotated sprites may land a pixel apart).
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/2d/Director.h"
#include "engine/2d/Node.h"
#include "engine/2d/Sprite.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/renderer/NullRenderer.h"
#include "engine/renderer/OffscreenRenderer.h"
#include "engine/renderer/Texture2D.h"

using namespace engine;

namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 720;
constexpr int kSpriteWidth = 64;
constexpr int kSpriteHeight = 96;

enum class Kind { Plain, Rotated, Faded, Tinted };

struct SpriteSpec {
    Kind kind;
    float x, y;       // centre, design coordinates (y up)
    float rotation;   // degrees clockwise
    std::uint8_t opacity;
    Color3B color;
};

// An opaque ellipse with a soft, half-transparent rim on a transparent ground: every quad really
// has to blend.
std::vector<std::uint32_t> spritePixels()
{
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < kSpriteHeight; ++y) {
        for (int x = 0; x < kSpriteWidth; ++x) {
            const float dx = (x + 0.5f) / kSpriteWidth * 2.0f - 1.0f;
            const float dy = (y + 0.5f) / kSpriteHeight * 2.0f - 1.0f;
            const float r = std::sqrt(dx * dx + dy * dy);
            const auto alpha = static_cast<std::uint8_t>(std::clamp((1.0f - r) * 4.0f, 0.0f, 1.0f) * 255.0f);
            pixels.push_back(Texture2D::packPixel(static_cast<std::uint8_t>(60 + x * 3), static_cast<std::uint8_t>(200 - y),
                                                  120, alpha));
        }
    }
    return pixels;
}

// Whole-unit positions, so that both paths land each upright sprite on the same pixels.
std::vector<SpriteSpec> makeScene(int count, int onlyKind)
{
    std::srand(7);
    auto uniform = [](float lo, float hi) { return lo + (hi - lo) * float(std::rand()) / float(RAND_MAX); };
    std::vector<SpriteSpec> scene;
    for (int i = 0; i < count; ++i) {
        const Kind kind = static_cast<Kind>(onlyKind >= 0 ? onlyKind : i % 4);
        SpriteSpec s{kind, std::floor(uniform(40, kWidth - 40)), std::floor(uniform(50, kHeight - 50)), 0.0f, 255,
                     Color3B{255, 255, 255}};
        if (kind == Kind::Rotated) s.rotation = uniform(5, 355);
        if (kind == Kind::Faded) s.opacity = static_cast<std::uint8_t>(uniform(60, 200));
        if (kind == Kind::Tinted) s.color = Color3B{255, static_cast<std::uint8_t>(uniform(80, 200)), 90};
        scene.push_back(s);
    }
    return scene;
}

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The engine path: a scene root with one sprite node per spec.
class EngineScene {
public:
    EngineScene(const std::vector<SpriteSpec>& specs, Texture2D* texture)
        : m_renderer(OffscreenRenderer::create(kWidth, kHeight))
        , m_root(Node::create())
    {
        for (const SpriteSpec& s : specs) {
            Sprite* sprite = Sprite::createWithTexture(texture);
            sprite->setPosition(s.x, s.y);
            sprite->setRotation(s.rotation);
            sprite->setOpacity(s.opacity);
            sprite->setColor(s.color);
            m_root->addChild(sprite);
        }
    }

    void drawFrame() { drawFrameOn(*m_renderer); }
    // The same walk on any backend; on the null one it measures the engine's own work alone.
    void drawFrameOn(Renderer& renderer)
    {
        renderer.beginFrame(Color4F{0.1f, 0.1f, 0.15f, 1.0f});
        m_root->visit(renderer, AffineTransform{}, false);
        renderer.endFrame();
    }
    OffscreenRenderer& renderer() { return *m_renderer; }

private:
    std::unique_ptr<OffscreenRenderer> m_renderer;
    RefPtr<Node> m_root;
};

// The same sprites drawn with the cheapest SDL call each needs, everything precomputed.
class RawScene {
public:
    RawScene(const std::vector<SpriteSpec>& specs, const std::vector<std::uint32_t>& rgba)
        : m_specs(specs)
    {
        m_surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        m_renderer = SDL_CreateSoftwareRenderer(m_surface);
        std::vector<std::uint32_t> argb(rgba.size());
        const int pitch = kSpriteWidth * 4;
        SDL_ConvertPixels(kSpriteWidth, kSpriteHeight, SDL_PIXELFORMAT_RGBA8888, rgba.data(), pitch,
                          SDL_PIXELFORMAT_ARGB8888, argb.data(), pitch);
        m_texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kSpriteWidth,
                                      kSpriteHeight);
        SDL_UpdateTexture(m_texture, nullptr, argb.data(), pitch);
        SDL_SetTextureBlendMode(m_texture, SDL_BLENDMODE_BLEND);
        for (const SpriteSpec& s : specs) {
            m_rects.push_back(SDL_FRect{s.x - kSpriteWidth / 2.0f, float(kHeight) - s.y - kSpriteHeight / 2.0f,
                                        float(kSpriteWidth), float(kSpriteHeight)});
        }
    }
    ~RawScene()
    {
        SDL_DestroyTexture(m_texture);
        SDL_DestroyRenderer(m_renderer);
        SDL_FreeSurface(m_surface);
    }
    RawScene(const RawScene&) = delete;
    RawScene& operator=(const RawScene&) = delete;

    void drawFrame()
    {
        SDL_SetRenderDrawColor(m_renderer, 26, 26, 38, 255);
        SDL_RenderClear(m_renderer);
        for (std::size_t i = 0; i < m_specs.size(); ++i) {
            const SpriteSpec& s = m_specs[i];
            switch (s.kind) {
            case Kind::Plain: SDL_RenderCopyF(m_renderer, m_texture, nullptr, &m_rects[i]); break;
            case Kind::Rotated:
                SDL_RenderCopyExF(m_renderer, m_texture, nullptr, &m_rects[i], s.rotation, nullptr, SDL_FLIP_NONE);
                break;
            case Kind::Faded:
                SDL_SetTextureAlphaMod(m_texture, s.opacity);
                SDL_RenderCopyF(m_renderer, m_texture, nullptr, &m_rects[i]);
                SDL_SetTextureAlphaMod(m_texture, 255);
                break;
            case Kind::Tinted:
                SDL_SetTextureColorMod(m_texture, s.color.r, s.color.g, s.color.b);
                SDL_RenderCopyF(m_renderer, m_texture, nullptr, &m_rects[i]);
                SDL_SetTextureColorMod(m_texture, 255, 255, 255);
                break;
            }
        }
        SDL_RenderPresent(m_renderer);
    }
    SDL_Surface* surface() const { return m_surface; }

private:
    std::vector<SpriteSpec> m_specs;
    std::vector<SDL_FRect> m_rects;
    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    SDL_Texture* m_texture = nullptr;
};

template <typename Scene>
double secondsPerFrame(Scene& scene, int frames)
{
    scene.drawFrame();  // device textures made, caches warm
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) scene.drawFrame();
    return secondsSince(start) / frames;
}

// Share of output pixels that differ by more than a rounding step between the two paths: both
// must draw the same picture for the comparison to mean anything.
double differingShare(OffscreenRenderer& engine, SDL_Surface* raw)
{
    int differing = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Color4B a = engine.readPixel(x, y);
            const auto* row = static_cast<const std::uint8_t*>(raw->pixels) + y * raw->pitch;
            Color4B b;
            SDL_GetRGBA(reinterpret_cast<const std::uint32_t*>(row)[x], raw->format, &b.r, &b.g, &b.b, &b.a);
            if (std::abs(a.r - b.r) > 2 || std::abs(a.g - b.g) > 2 || std::abs(a.b - b.b) > 2) ++differing;
        }
    }
    return double(differing) / (kWidth * kHeight);
}

int kindByName(const char* name)
{
    const char* names[] = {"plain", "rotated", "faded", "tinted"};
    for (int i = 0; i < 4; ++i) {
        if (std::strcmp(name, names[i]) == 0) return i;
    }
    return -1;
}

} // namespace

// bench_RendererBench [frames per measurement] [plain|rotated|faded|tinted: that kind only]
int main(int argc, char** argv)
{
    const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const int onlyKind = argc > 2 ? kindByName(argv[2]) : -1;
    const std::vector<std::uint32_t> pixels = spritePixels();
    RefPtr<Texture2D> texture = Texture2D::createWithPixels(kSpriteWidth, kSpriteHeight, pixels);
    constexpr int kRepeats = 5;  // alternate the two paths and keep the best of each: the machine is shared

    std::printf("offscreen %dx%d software renderer, %dx%d alpha-blended sprites (%s)\n", kWidth, kHeight, kSpriteWidth,
                kSpriteHeight, onlyKind >= 0 ? argv[2] : "1/4 each plain, rotated, faded, tinted");
    std::printf("%6s %12s %12s %7s %11s %14s %9s\n", "N", "engine ms", "raw ms", "ratio", "us/sprite",
                "walk-only us", "differ");
    bool withinTarget = true;
    for (int count : {100, 400, 1000}) {
        const std::vector<SpriteSpec> specs = makeScene(count, onlyKind);
        EngineScene engineScene(specs, texture.get());
        RawScene rawScene(specs, pixels);
        NullRenderer null(Size(kWidth, kHeight));
        double engineBest = 1e9, rawBest = 1e9, walkBest = 1e9;
        for (int r = 0; r < kRepeats; ++r) {
            rawBest = std::min(rawBest, secondsPerFrame(rawScene, frames));
            engineBest = std::min(engineBest, secondsPerFrame(engineScene, frames));
            const auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < 100; ++i) engineScene.drawFrameOn(null);
            walkBest = std::min(walkBest, secondsSince(start) / 100);
        }
        const double ratio = engineBest / rawBest;
        withinTarget = withinTarget && ratio <= 1.3;
        std::printf("%6d %12.3f %12.3f %7.3f %11.2f %14.1f %8.3f%%\n", count, engineBest * 1e3, rawBest * 1e3, ratio,
                    engineBest * 1e6 / count, walkBest * 1e6,
                    100.0 * differingShare(engineScene.renderer(), rawScene.surface()));
        AutoreleasePool::current().drain();
    }
    std::printf("engine within 1.3 x raw: %s\n", withinTarget ? "yes" : "NO");
    Director::getInstance()->reset();
    AutoreleasePool::current().drain();
    return withinTarget ? 0 : 1;
}
