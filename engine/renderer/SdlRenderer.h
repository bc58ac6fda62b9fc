#pragma once

#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/renderer/Renderer.h"
#include "engine/renderer/ViewState.h"
#include "engine/renderer/WindowRendererChoice.h"

struct SDL_FRect;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
struct SDL_Vertex;

namespace engine {

// Draws through an SDL_Renderer: on a window (the accelerated renderer where the machine has one)
// or, with SDL's software renderer, on a surface in memory. Every quad goes through the cheapest
// call that draws it exactly (see QuadCall); device textures are made from a texture's pixels on
// first use and dropped by invalidateTextures or when the texture goes away.
class SdlRenderer : public Renderer {
public:
    // Null (with a log line) when SDL cannot make a renderer for the window. `kind` says which of
    // SDL's renderers (see WindowRendererChoice); SDL_RENDER_DRIVER in the environment still wins.
    static std::unique_ptr<SdlRenderer> createForWindow(SDL_Window* window, bool vsync,
                                                        WindowRendererKind kind = WindowRendererKind::Auto);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void setDesignSize(const Size& designSize) override { m_view.setDesignSize(designSize); }
    Size getDesignSize() const override { return m_view.getDesignSize(); }
    Size getOutputSize() const override { return m_view.getOutputSize(); }

    void beginFrame(const Color4F& clearColor) override;
    void endFrame() override;

    void drawQuad(const QuadCommand& quad) override;
    void fillQuad(const Vec2 corners[4], const Color4B& color, BlendMode blend = BlendMode::Alpha) override;
    void drawLine(const Vec2& from, const Vec2& to, float width, const Color4B& color,
                  BlendMode blend = BlendMode::Alpha) override;
    void drawTriangles(Texture2D* texture, const ColoredVertex* vertices, int count,
                       BlendMode blend = BlendMode::Alpha) override;

    void pushClip(const Rect& worldRect) override;
    void popClip() override;

    // A window's frame cannot be read back reliably after it is shown; the offscreen renderer can.
    bool saveScreenshot(const std::string& path) override;
    void invalidateTextures() override;

    SDL_Renderer* getSdlRenderer() const { return m_renderer; }
    // How many engine textures hold device textures made by this renderer.
    std::size_t getDeviceTextureCount() const { return m_textures.size(); }

protected:
    // Takes over `renderer` and, when given, the surface it draws on (freed after the renderer).
    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* ownedSurface);
    SDL_Surface* getSurface() const { return m_surface; }

private:
    SDL_Texture* deviceTextureFor(Texture2D* texture, bool gray);
    void forgetTexture(Texture2D* texture);
    static void releaseDeviceTexture(Texture2D* texture);
    // On a surface in memory (the offscreen renderer's, or the window's under SDL's software
    // renderer) turned and skewed pictures are painted by SurfacePainter, far cheaper than SDL's
    // software rotation and triangle filler. Null when SDL draws somewhere we cannot paint.
    SDL_Surface* paintableSurface() const;
    // Turned, mirrored or skewed pictures; projected ones (the orbit camera) stay SDL's triangles.
    static bool isPaintable(const QuadPlan& plan);
    // The visible rectangle in whole pixels of `surface`, as SDL's clip rectangle has it.
    SDL_Rect paintClip(const SDL_Surface* surface) const;
    void paintQuad(const QuadCommand& quad, const QuadPlan& plan, SDL_Surface* surface);
    // Blended and added fills of upright rectangles on a surface in memory, pixel for pixel SDL's.
    void paintBlendedFill(const SDL_FRect& rect, const Color4B& color, BlendMode blend, SDL_Surface* surface);
    void fillPixelQuad(const Vec2 pixels[4], const Color4B& color, BlendMode blend);
    void applyClip(const PixelRect* clip);
    void refreshOutputSize();

    SDL_Renderer* m_renderer = nullptr;
    SDL_Surface* m_surface = nullptr;
    SDL_Window* m_softwareWindow = nullptr;  // the window SDL's software renderer draws into
    ViewState m_view;
    std::unordered_set<Texture2D*> m_textures;  // textures holding a device texture of ours
    std::vector<SDL_Vertex> m_vertexScratch;     // reused so that drawing allocates nothing
};

} // namespace engine
