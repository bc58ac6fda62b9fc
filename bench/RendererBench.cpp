// Draws one scene of N sprites of the game's shipped pictures (unit sheets, projectiles, hit
// signs and shadows; a mix of plain, rotated, faded and tinted ones) two ways on each renderer a
// player's frame can go through: through the engine (node tree visit, Sprite::draw, SdlRenderer)
// and through the cheapest raw SDL calls written by hand for the same sprites, on the same kind of
// SDL renderer. The renderers are the offscreen software one and, where there is a display (run
// under xvfb-run on a server), SDL's software renderer on a window and the window's default one,
// each measured by a run of its own.
// Prints the cost per frame of both, their ratio judged against the engine's goal over raw SDL, the
// engine's own share (the same walk on the null backend) and, offscreen, the share of pixels in
// which the two pictures differ (rotated sprites may land a pixel apart).
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "BenchOutput.h"
#include "Goals.h"
#include "RendererRuns.h"
#include "Report.h"
#include "Timing.h"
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

// What a battle puts on the screen, as shipped.
const char* const kPictures[] = {
    "Animation/human/archer/archer0.png", "Animation/human/solider/solider3.png",
    "Animation/far/archer0.png",          "Animation/far/wizard5.png",
    "shanbi.png",                          "baoji.png",
    "Animation/shadow.png",
};

enum class Kind { Plain, Rotated, Faded, Tinted };

struct SpriteSpec {
    Kind kind;
    std::size_t picture;  // index into kPictures
    float x, y;           // centre, design coordinates (y up)
    float rotation;       // degrees clockwise
    std::uint8_t opacity;
    Color3B color;
};

std::vector<RefPtr<Texture2D>> loadPictures()
{
    std::vector<RefPtr<Texture2D>> pictures;
    for (const char* name : kPictures) {
        Texture2D* picture = Texture2D::createWithFile(std::string(ZORVANEL_ASSET_DIR) + "/" + name);
        if (!picture) {
            std::fprintf(stderr, "no shipped picture %s in %s: build the assets first\n", name, ZORVANEL_ASSET_DIR);
            std::exit(2);
        }
        pictures.emplace_back(picture);
    }
    return pictures;
}

// Whole-unit corners, so that both paths land each upright sprite on the same pixels.
std::vector<SpriteSpec> makeScene(int count, int onlyKind, const std::vector<RefPtr<Texture2D>>& pictures)
{
    std::srand(7);
    auto uniform = [](float lo, float hi) { return lo + (hi - lo) * float(std::rand()) / float(RAND_MAX); };
    std::vector<SpriteSpec> scene;
    for (int i = 0; i < count; ++i) {
        const Kind kind = static_cast<Kind>(onlyKind >= 0 ? onlyKind : i % 4);
        const std::size_t picture = static_cast<std::size_t>(i / 4) % pictures.size();
        const Size size = pictures[picture]->getContentSize();
        const float x = std::floor(uniform(size.width / 2, kWidth - size.width / 2)) + std::fmod(size.width, 2.0f) / 2;
        const float y = std::floor(uniform(size.height / 2, kHeight - size.height / 2)) + std::fmod(size.height, 2.0f) / 2;
        SpriteSpec s{kind, picture, x, y, 0.0f, 255, Color3B{255, 255, 255}};
        if (kind == Kind::Rotated) s.rotation = uniform(5, 355);
        if (kind == Kind::Faded) s.opacity = static_cast<std::uint8_t>(uniform(60, 200));
        if (kind == Kind::Tinted) s.color = Color3B{255, static_cast<std::uint8_t>(uniform(80, 200)), 90};
        scene.push_back(s);
    }
    return scene;
}

// The engine path: a scene root with one sprite node per spec.
class EngineScene {
public:
    EngineScene(const std::vector<SpriteSpec>& specs, const std::vector<RefPtr<Texture2D>>& pictures,
                SdlRenderer& renderer)
        : m_renderer(renderer)
        , m_root(Node::create())
    {
        for (const SpriteSpec& s : specs) {
            Sprite* sprite = Sprite::createWithTexture(pictures[s.picture].get());
            sprite->setPosition(s.x, s.y);
            sprite->setRotation(s.rotation);
            sprite->setOpacity(s.opacity);
            sprite->setColor(s.color);
            m_root->addChild(sprite);
        }
    }

    void drawFrame() { drawFrameOn(m_renderer); }
    void finish() { BenchOutput::finish(m_renderer.getSdlRenderer()); }
    // The same walk on any backend; on the null one it measures the engine's own work alone.
    void drawFrameOn(Renderer& renderer)
    {
        renderer.beginFrame(Color4F{0.1f, 0.1f, 0.15f, 1.0f});
        m_root->visit(renderer, AffineTransform{}, false);
        renderer.endFrame();
    }

private:
    SdlRenderer& m_renderer;
    RefPtr<Node> m_root;
};

// The same sprites drawn with the cheapest SDL call each needs, everything precomputed.
class RawScene {
public:
    RawScene(const std::vector<SpriteSpec>& specs, const std::vector<RefPtr<Texture2D>>& pictures,
             SDL_Renderer* renderer)
        : m_specs(specs)
        , m_renderer(renderer)
    {
        for (const auto& picture : pictures) {
            const int w = picture->getPixelsWide();
            const int h = picture->getPixelsHigh();
            // The surfaces' own layout, so that SDL's blitters take their fastest path.
            std::vector<std::uint32_t> argb(picture->getPixels().size());
            SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA8888, picture->getPixels().data(), w * 4,
                              SDL_PIXELFORMAT_ARGB8888, argb.data(), w * 4);
            SDL_Texture* texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
            SDL_UpdateTexture(texture, nullptr, argb.data(), w * 4);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            m_textures.push_back(texture);
        }
        for (const SpriteSpec& s : specs) {
            const Size size = pictures[s.picture]->getContentSize();
            m_rects.push_back(SDL_FRect{s.x - size.width / 2.0f, float(kHeight) - s.y - size.height / 2.0f, size.width,
                                        size.height});
        }
    }
    ~RawScene()
    {
        for (SDL_Texture* texture : m_textures) SDL_DestroyTexture(texture);
    }
    RawScene(const RawScene&) = delete;
    RawScene& operator=(const RawScene&) = delete;

    void drawFrame()
    {
        SDL_SetRenderDrawColor(m_renderer, 26, 26, 38, 255);
        SDL_RenderClear(m_renderer);
        for (std::size_t i = 0; i < m_specs.size(); ++i) {
            const SpriteSpec& s = m_specs[i];
            SDL_Texture* texture = m_textures[s.picture];
            switch (s.kind) {
            case Kind::Plain: SDL_RenderCopyF(m_renderer, texture, nullptr, &m_rects[i]); break;
            case Kind::Rotated:
                SDL_RenderCopyExF(m_renderer, texture, nullptr, &m_rects[i], s.rotation, nullptr, SDL_FLIP_NONE);
                break;
            case Kind::Faded:
                SDL_SetTextureAlphaMod(texture, s.opacity);
                SDL_RenderCopyF(m_renderer, texture, nullptr, &m_rects[i]);
                SDL_SetTextureAlphaMod(texture, 255);
                break;
            case Kind::Tinted:
                SDL_SetTextureColorMod(texture, s.color.r, s.color.g, s.color.b);
                SDL_RenderCopyF(m_renderer, texture, nullptr, &m_rects[i]);
                SDL_SetTextureColorMod(texture, 255, 255, 255);
                break;
            }
        }
        SDL_RenderPresent(m_renderer);
    }
    void finish() { BenchOutput::finish(m_renderer); }

private:
    std::vector<SpriteSpec> m_specs;
    std::vector<SDL_FRect> m_rects;
    SDL_Renderer* m_renderer = nullptr;
    std::vector<SDL_Texture*> m_textures;
};

template <typename Scene>
double secondsPerFrame(Scene& scene, int frames)
{
    scene.drawFrame();  // device textures made, caches warm
    scene.finish();
    const double ms = bench::timeMs([&] {
        for (int i = 0; i < frames; ++i) scene.drawFrame();
        scene.finish();
    });
    return ms / 1000.0 / frames;
}

// Share of output pixels that differ by more than a rounding step between the two paths: both
// must draw the same picture for the comparison to mean anything.
double differingShare(const OffscreenRenderer& engine, SDL_Surface* raw)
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

// Every sprite count on one output; false when the engine missed the target on it.
bool measureOn(BenchOutput& output, const std::vector<RefPtr<Texture2D>>& pictures, int frames, int onlyKind)
{
    constexpr int kRepeats = 5;  // alternate the two paths and keep the best of each: the machine is shared
    std::printf("\n%s, %dx%d\n", output.name().c_str(), kWidth, kHeight);
    std::printf("%6s %12s %12s %7s %11s %14s %9s\n", "N", "engine ms", "raw ms", "ratio", "us/sprite", "walk-only us",
                "differ");
    output.engineRenderer().setDesignSize(Size(kWidth, kHeight));
    bool withinTarget = true;
    for (int count : {100, 400, 1000}) {
        const std::vector<SpriteSpec> specs = makeScene(count, onlyKind, pictures);
        EngineScene engineScene(specs, pictures, output.engineRenderer());
        RawScene rawScene(specs, pictures, output.rawRenderer());
        NullRenderer null(Size(kWidth, kHeight));
        double engineBest = 1e9, rawBest = 1e9, walkBest = 1e9;
        for (int r = 0; r < kRepeats; ++r) {
            rawBest = std::min(rawBest, secondsPerFrame(rawScene, frames));
            engineBest = std::min(engineBest, secondsPerFrame(engineScene, frames));
            const double walkMs = bench::timeMs([&] {
                for (int i = 0; i < 100; ++i) engineScene.drawFrameOn(null);
            });
            walkBest = std::min(walkBest, walkMs / 1000.0 / 100);
        }
        const double ratio = engineBest / rawBest;
        withinTarget = withinTarget && bench::goals::kEngineOverRaw.metBy(ratio);
        char differ[16] = "-";
        if (const auto* offscreen = dynamic_cast<const OffscreenRenderer*>(&output.engineRenderer())) {
            std::snprintf(differ, sizeof differ, "%.3f%%", 100.0 * differingShare(*offscreen, output.rawSurface()));
        }
        std::printf("%6d %12.3f %12.3f %7.3f %11.2f %14.1f %9s\n", count, engineBest * 1e3, rawBest * 1e3, ratio,
                    engineBest * 1e6 / count, walkBest * 1e6, differ);
        AutoreleasePool::current().drain();
    }
    std::printf("engine over raw SDL %s at every count on %s: %s\n", bench::goals::kEngineOverRaw.describe().c_str(),
                output.name().c_str(), bench::verdict(withinTarget));
    return withinTarget;
}

} // namespace

// bench_RendererBench [frames per measurement] [all|plain|rotated|faded|tinted]
//                     [--renderer offscreen|window-software|window-default: that renderer only]
// Without a renderer, every available one is measured, each by a run of this program of its own.
int main(int argc, char** argv)
{
    return bench::runOnEveryRenderer(
        argc, argv,
        [] { std::printf("sprites of %zu shipped pictures, each renderer in a process of its own\n", std::size(kPictures)); },
        [](BenchOutput::Kind renderer, const std::vector<std::string>& args) {
            const int frames = std::max(1, bench::intArgument(args, 0, 20));
            const std::string kindArg = args.size() > 1 ? args[1] : "all";
            const int onlyKind = kindByName(kindArg.c_str());
            std::printf("\n%s\n", onlyKind >= 0 ? kindArg.c_str() : "1/4 each plain, rotated, faded, tinted");
            const std::vector<RefPtr<Texture2D>> pictures = loadPictures();
            std::unique_ptr<BenchOutput> output = BenchOutput::create(renderer, kWidth, kHeight, BenchOutput::Raw::Beside);
            if (!output) {
                return 2;
            }
            const bool withinTarget = measureOn(*output, pictures, frames, onlyKind);
            output.reset();
            Director::getInstance()->reset();
            AutoreleasePool::current().drain();
            return withinTarget ? 0 : 1;
        });
}
