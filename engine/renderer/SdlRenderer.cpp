/*
 * Draws quads, lines and triangles through SDL after a ViewState has turned design coordinates
 * into output pixels and named the SDL call for a quad. Pictures take one of two paths: SDL draws
 * a device texture made on first use, or, on a surface in memory, SurfacePainter writes the pixels
 * straight into it. SDL queues its draws, so the direct path flushes that queue first to keep
 * drawing order. Device textures hang on the engine texture by an untyped handle and a release
 * hook, while the renderer keeps a set of those textures so that either side can free them.
 */
#include "engine/renderer/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/renderer/SurfacePainter.h"
#include "engine/renderer/Texture2D.h"

namespace engine {

namespace {

// The device textures of one engine texture, owned by the renderer that made them.
struct DeviceTexture {
    // Lets the static release hook, which is handed nothing but the texture, find the renderer
    // that must free this.
    SdlRenderer* owner = nullptr;
    // Both stay null until a draw first needs that variant, so a picture drawn only in colour
    // makes no gray copy.
    SDL_Texture* color = nullptr;
    SDL_Texture* gray = nullptr;
    bool opaque = false;  // every pixel has full alpha
};

// RGBA8888 keeps alpha in the lowest byte: 0x102030ff passes, and one 0x10203080 anywhere makes
// the whole picture count as not opaque.
bool hasOnlyOpaquePixels(const Texture2D& texture)
{
    return std::all_of(texture.getPixels().begin(), texture.getPixels().end(),
                       [](std::uint32_t rgba) { return (rgba & 0xffu) == 0xffu; });
}

SDL_BlendMode toSdl(BlendMode blend)
{
    switch (blend) {
    case BlendMode::Additive: return SDL_BLENDMODE_ADD;
    case BlendMode::None: return SDL_BLENDMODE_NONE;
    case BlendMode::Alpha: break;
    }
    return SDL_BLENDMODE_BLEND;
}

SDL_Color toSdl(const Color4B& c)
{
    return SDL_Color{c.r, c.g, c.b, c.a};
}

// The software renderer blends fastest between surfaces of one format, and ARGB8888 is also what
// every accelerated renderer accepts, so device textures are made in it.
SDL_Texture* makeSdlTexture(SDL_Renderer* renderer, int width, int height, const std::vector<std::uint32_t>& rgba)
{
    std::vector<std::uint32_t> argb(rgba.size());
    // The pitch is in bytes, so a row of 100 pixels gives 400; rows are packed without padding,
    // and `rgba` must hold width times height values.
    const int pitch = width * static_cast<int>(sizeof(std::uint32_t));
    // Moves alpha from the lowest byte to the highest: 0x11223344 becomes 0x44112233.
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA8888, rgba.data(), pitch, SDL_PIXELFORMAT_ARGB8888,
                      argb.data(), pitch);
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) {
        log("SdlRenderer: cannot make a %dx%d device texture: %s", width, height, SDL_GetError());
        return nullptr;
    }
    // SDL copies the pixels during this call, so `argb` may go when the function returns.
    SDL_UpdateTexture(texture, nullptr, argb.data(), pitch);
    return texture;
}

// SDL's renderer of that kind for the window (Auto: SDL's own choice), named to SDL by the hint so
// that SDL_RENDER_DRIVER in the environment keeps its say.
SDL_Renderer* makeRenderer(SDL_Window* window, Uint32 flags, WindowRendererKind kind)
{
    if (kind == WindowRendererKind::Auto) {
        return SDL_CreateRenderer(window, -1, flags);
    }
    const char* before = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    // SDL owns the string behind `before` and may free it when the hint is set below, so the value
    // is copied first.
    const std::string asked = before ? before : "";
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, kind == WindowRendererKind::Software ? "software" : "opengl");
    // SDL looks for a driver named by the hint before it matches flags, which is how "software"
    // can be chosen although the caller's flags ask for an accelerated renderer.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    // The hint is global to SDL; left in place it would also steer renderers made later, such as
    // the fallback in createForWindow.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, asked.c_str());
    return renderer;
}

// The GL_RENDERER string of an OpenGL renderer's context; empty for any other renderer.
std::string openGlRendererName(SDL_Renderer* renderer)
{
    SDL_RendererInfo info;
    // Only the first six characters are compared, so the OpenGL ES drivers ("opengles2") are asked
    // for their name as well.
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) {
        return {};
    }
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    // The function is looked up at run time through SDL, which spares linking against OpenGL.
    // glGetString answers for the current context, so this belongs right after the renderer is
    // made.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name ? std::string(reinterpret_cast<const char*>(name)) : std::string();
}

SDL_Rect sourceRectOf(const QuadCommand& quad)
{
    // Corner and size are each rounded to the nearest texel, since SDL's copy calls take whole
    // source pixels: an origin of 15.6 becomes 16.
    const Rect& r = quad.sourceRect;
    return SDL_Rect{static_cast<int>(std::lround(r.origin.x)), static_cast<int>(std::lround(r.origin.y)),
                    static_cast<int>(std::lround(r.size.width)), static_cast<int>(std::lround(r.size.height))};
}

} // namespace

// Tries the kind asked for, swaps it for SDL's software renderer when OpenGL turns out to run on
// the processor, and falls back to the software renderer when nothing could be made. The hints are
// set first because SDL reads them while it sets up a renderer or the window's framebuffer.
std::unique_ptr<SdlRenderer> SdlRenderer::createForWindow(SDL_Window* window, bool vsync, WindowRendererKind kind)
{
    // SDL merges consecutive draws of one texture into one device call when it may batch; the
    // node tree keeps draws of a sheet together, so this is where batching by texture pays.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // On X11 a software renderer presents through the window system's own framebuffer (shared
    // memory). Where there is OpenGL SDL would present it through a texture instead, which costs a
    // whole-window upload and draw more every frame: 1.7 ms of a frame under a software OpenGL.
    // Other window systems keep SDL's choice: some (Wayland) have no framebuffer of their own.
    const char* videoDriver = SDL_GetCurrentVideoDriver();
    if (videoDriver && std::strcmp(videoDriver, "x11") == 0) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    const Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
#ifdef __linux__
    // Settled before any renderer exists, so no OpenGL context is made only to be thrown away. An
    // explicit kind is left as asked.
    if (kind == WindowRendererKind::Auto && !WindowRendererChoice::hasGraphicsDevice("/dev/dri")) {
        log("SdlRenderer: no graphics device in /dev/dri, so OpenGL would draw on the processor; "
            "SDL's software renderer draws faster");
        kind = WindowRendererKind::Software;
    }
#endif
    SDL_Renderer* renderer = makeRenderer(window, flags, kind);
    const std::string openGl = openGlRendererName(renderer);
    if (!openGl.empty() && WindowRendererChoice::takesSoftware(kind, openGl)) {
        log("SdlRenderer: OpenGL is drawn by the processor here (%s); SDL's software renderer draws faster",
            openGl.c_str());
        // A window can hold one SDL renderer at a time, so the first must be gone before the
        // second is made.
        SDL_DestroyRenderer(renderer);
        renderer = makeRenderer(window, flags, WindowRendererKind::Software);
    }
    if (!renderer) {
        log("SdlRenderer: no accelerated renderer (%s); using the software one", SDL_GetError());
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        log("SdlRenderer: cannot make a renderer for the window: %s", SDL_GetError());
        return nullptr;
    }
    // No surface is handed over: a window's surface belongs to SDL and must not be freed by the
    // destructor.
    std::unique_ptr<SdlRenderer> result(new SdlRenderer(renderer, nullptr));
    SDL_RendererInfo info;
    // Asks SDL what it really made, since the hint, the environment or the fallback may have led
    // to another renderer than `kind` names. Under an accelerated renderer m_softwareWindow stays
    // null, which turns direct painting off.
    if (SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
        result->m_softwareWindow = window;
    }
    return result;
}

SDL_Surface* SdlRenderer::paintableSurface() const
{
    // An owned surface wins; with neither an owned surface nor a software window this returns
    // null, and callers then draw through SDL.
    if (m_surface || !m_softwareWindow) {
        return m_surface;
    }
    // Asked every time: SDL makes the window's surface anew when the window changes size.
    SDL_Surface* surface = SDL_GetWindowSurface(m_softwareWindow);
    // RGB888 has the same 32-bit layout as ARGB8888 with the top byte unused, so one painter can
    // serve both; other layouts are left to SDL.
    const bool argb = surface && (surface->format->format == SDL_PIXELFORMAT_ARGB8888 ||
                                  surface->format->format == SDL_PIXELFORMAT_RGB888);
    return argb ? surface : nullptr;
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* ownedSurface)
    : m_renderer(renderer)
    , m_surface(ownedSurface)
{
    // The output size must be known before the next line copies it as the design size. Until
    // setDesignSize is called, one world unit is therefore one output pixel.
    refreshOutputSize();
    m_view.setDesignSize(m_view.getOutputSize());
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(m_renderer, &info) == 0) {
        // A picture has to fit both limits, so the smaller counts: 8192 by 4096 gives 4096.
        Texture2D::setRendererLargestSide(std::min(info.max_texture_width, info.max_texture_height));
    }
}

SdlRenderer::~SdlRenderer()
{
    // The order matters: device textures belong to the renderer and must go while it lives, and
    // the renderer draws on the surface, so the surface goes last. Forgetting the textures also
    // clears their hooks, which would otherwise lead back to a destroyed owner.
    invalidateTextures();
    SDL_DestroyRenderer(m_renderer);
    if (m_surface) SDL_FreeSurface(m_surface);
}

// Runs in the constructor and at the start of a frame, so a resized window is picked up between
// frames and not in the middle of one.
void SdlRenderer::refreshOutputSize()
{
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(m_renderer, &width, &height);
    const Size output(static_cast<float>(width), static_cast<float>(height));
    if (!(output == m_view.getOutputSize())) m_view.setOutputSize(output);
}

void SdlRenderer::beginFrame(const Color4F& clearColor)
{
    refreshOutputSize();
    // Drops clips a previous frame pushed without popping, in the view and then in SDL, so that
    // the two agree.
    m_view.clearClips();
    applyClip(nullptr);
    // Clamped before scaling so that the cast to eight bits cannot wrap: 1.2 gives 255, and 0.5
    // gives 128.
    auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    SDL_SetRenderDrawColor(m_renderer, channel(clearColor.r), channel(clearColor.g), channel(clearColor.b),
                           channel(clearColor.a));
    SDL_RenderClear(m_renderer);
}

void SdlRenderer::endFrame()
{
    // Presenting also runs the draws SDL still has queued, so no flush is needed before it.
    SDL_RenderPresent(m_renderer);
}

void SdlRenderer::drawQuad(const QuadCommand& quad)
{
    // Needs a texture: the pointer is used unchecked. The draw is noted before the plan is made,
    // so a quad whose plan is None counts too.
    quad.texture->noteDrawn();
    const QuadPlan plan = m_view.planQuad(quad);
    if (plan.call == QuadCall::None) return;
    // The cheap tests come first, and a painted quad returns before deviceTextureFor, so it makes
    // no device texture. When one condition fails the quad goes on to SDL.
    if (isPaintable(plan) && SurfacePainter::canPaint(*quad.texture)) {
        if (SDL_Surface* surface = paintableSurface()) {
            paintQuad(quad, plan, surface);
            return;
        }
    }
    SDL_Texture* texture = deviceTextureFor(quad.texture, quad.gray);
    if (!texture) return;
    // Blending a fully opaque picture changes nothing but costs a multiply per channel on the
    // software renderer: a full-screen backdrop then costs as much as all the units over it.
    const bool covers = quad.blend == BlendMode::Alpha && quad.color.a == 255 &&
                        static_cast<DeviceTexture*>(quad.texture->backendHandle)->opaque;
    // The blend mode stays on the device texture between draws, so it is set anew here. The cast
    // above relies on deviceTextureFor having just checked or replaced the handle.
    SDL_SetTextureBlendMode(texture, toSdl(covers ? BlendMode::None : quad.blend));
    if (plan.call == QuadCall::Geometry) {
        // Source rectangles count y downwards from the top of the picture, so the smallest y is
        // the top edge. In a texture 128 wide, a source from x 32 to 96 gives u 0.25 to 0.75.
        const float u0 = quad.sourceRect.getMinX() / static_cast<float>(quad.texture->getPixelsWide());
        const float u1 = quad.sourceRect.getMaxX() / static_cast<float>(quad.texture->getPixelsWide());
        const float vTop = quad.sourceRect.getMinY() / static_cast<float>(quad.texture->getPixelsHigh());
        const float vBottom = quad.sourceRect.getMaxY() / static_cast<float>(quad.texture->getPixelsHigh());
        const SDL_Color color = toSdl(quad.color);
        const SDL_Vertex vertices[4] = {
            {{plan.pixels[0].x, plan.pixels[0].y}, color, {u0, vBottom}},
            {{plan.pixels[1].x, plan.pixels[1].y}, color, {u1, vBottom}},
            {{plan.pixels[2].x, plan.pixels[2].y}, color, {u0, vTop}},
            {{plan.pixels[3].x, plan.pixels[3].y}, color, {u1, vTop}},
        };
        // Corners come as bl, br, tl, tr, so the triangles are bl-br-tl and tl-br-tr, sharing the
        // diagonal from br to tl.
        static const int indices[6] = {0, 1, 2, 2, 1, 3};
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        SDL_RenderGeometry(m_renderer, texture, vertices, 4, indices, 6);
        return;
    }
    // The copy calls carry no colour of their own, so the tint goes into the texture's modulation.
    // It persists there, hence it is set even for opaque white.
    SDL_SetTextureColorMod(texture, quad.color.r, quad.color.g, quad.color.b);
    SDL_SetTextureAlphaMod(texture, quad.color.a);
    const SDL_Rect source = sourceRectOf(quad);
    const SDL_FRect destination{plan.x, plan.y, plan.width, plan.height};
    if (plan.call == QuadCall::Copy) {
        SDL_RenderCopyF(m_renderer, texture, &source, &destination);
    } else {
        // The null centre makes SDL turn the picture about the middle of the destination. One flip
        // axis is enough, as a vertical mirror equals a horizontal one turned by 180 degrees.
        SDL_RenderCopyExF(m_renderer, texture, &source, &destination, plan.angle, nullptr,
                          plan.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    }
}

SDL_Rect SdlRenderer::paintClip(const SDL_Surface* surface) const
{
    // Rounds outwards as applyClip does, so painted and SDL-drawn pictures are cut at the same
    // pixels. A visible range beginning at 700 on a surface 640 wide would give -60, which the
    // last line turns into an empty width of 0.
    const PixelRect& visible = m_view.getVisibleRect();
    const int x0 = std::max(0, static_cast<int>(std::floor(visible.x0)));
    const int y0 = std::max(0, static_cast<int>(std::floor(visible.y0)));
    const int x1 = std::min(surface->w, static_cast<int>(std::ceil(visible.x1)));
    const int y1 = std::min(surface->h, static_cast<int>(std::ceil(visible.y1)));
    return SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

bool SdlRenderer::isPaintable(const QuadPlan& plan)
{
    // Upright copies stay with SDL. Planned geometry qualifies only when its corners form a
    // parallelogram, which a perspective view generally breaks.
    return plan.call == QuadCall::RotatedCopy || (plan.call == QuadCall::Geometry && isParallelogram(plan.pixels));
}

void SdlRenderer::paintQuad(const QuadCommand& quad, const QuadPlan& plan, SDL_Surface* surface)
{
    // Without this, a backdrop queued earlier would be run after the direct write and cover the
    // picture.
    SDL_RenderFlush(m_renderer);  // what SDL still holds lands first
    const SDL_Rect clip = paintClip(surface);
    if (clip.w == 0 || clip.h == 0) return;
    quad.texture->keepPixels();  // painted from its pixels every frame it turns
    const std::vector<std::uint32_t>& texels = quad.gray ? quad.texture->getGrayPixels() : quad.texture->getPixels();
    SurfacePainter::drawQuad(surface, clip, *quad.texture, texels, quad.sourceRect, plan.pixels, quad.color,
                             quad.blend);
}

void SdlRenderer::fillQuad(const Vec2 corners[4], const Color4B& color, BlendMode blend)
{
    Vec2 pixels[4];
    m_view.toPixels(corners, pixels);
    fillPixelQuad(pixels, color, blend);
}

void SdlRenderer::drawLine(const Vec2& from, const Vec2& to, float width, const Color4B& color, BlendMode blend)
{
    Vec2 pixels[4];
    // A line is filled as a quad with its width; when the view yields no corners, nothing is
    // drawn.
    if (m_view.lineCorners(from, to, width, pixels)) fillPixelQuad(pixels, color, blend);
}

void SdlRenderer::fillPixelQuad(const Vec2 p[4], const Color4B& color, BlendMode blend)
{
    if (color.a == 0 || !m_view.touchesVisibleRect(p, 4)) return;
    if (isUprightRectangle(p)) {
        // Minimum and absolute difference keep the size positive whichever way the corners run.
        // With bl (10,50), br (40,50) and tl (10,20) the rectangle starts at (10,20) and measures
        // 30 by 30.
        const float x0 = std::min(p[0].x, p[1].x);
        const float y0 = std::min(p[0].y, p[2].y);
        const SDL_FRect rect{x0, y0, std::fabs(p[1].x - p[0].x), std::fabs(p[2].y - p[0].y)};
        // An unblended fill is left to SDL even when a surface could be painted.
        SDL_Surface* surface = blend == BlendMode::None ? nullptr : paintableSurface();
        if (surface) {
            paintBlendedFill(rect, color, blend, surface);
            return;
        }
        SDL_SetRenderDrawBlendMode(m_renderer, toSdl(blend));
        SDL_SetRenderDrawColor(m_renderer, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(m_renderer, &rect);
        return;
    }
    // Geometry without a texture takes its blend mode from the renderer's draw state, while its
    // colours come from the vertices.
    SDL_SetRenderDrawBlendMode(m_renderer, toSdl(blend));
    SDL_SetRenderDrawColor(m_renderer, color.r, color.g, color.b, color.a);
    const SDL_Color c = toSdl(color);
    const SDL_Vertex vertices[4] = {
        {{p[0].x, p[0].y}, c, {0, 0}},
        {{p[1].x, p[1].y}, c, {0, 0}},
        {{p[2].x, p[2].y}, c, {0, 0}},
        {{p[3].x, p[3].y}, c, {0, 0}},
    };
    static const int indices[6] = {0, 1, 2, 2, 1, 3};
    SDL_RenderGeometry(m_renderer, nullptr, vertices, 4, indices, 6);
}

void SdlRenderer::paintBlendedFill(const SDL_FRect& rect, const Color4B& color, BlendMode blend, SDL_Surface* surface)
{
    SDL_RenderFlush(m_renderer);  // what SDL still holds lands first
    // The whole pixels SDL's software renderer fills for this rectangle: corner and size cut
    // towards zero, never narrower than a pixel.
    const SDL_Rect pixels{static_cast<int>(rect.x), static_cast<int>(rect.y), std::max(1, static_cast<int>(rect.w)),
                          std::max(1, static_cast<int>(rect.h))};
    // For example, x 10.7 with width 0.4 fills one pixel column, 10. The clip has to be passed
    // along because SDL's clip rectangle does not bind direct writes.
    SurfacePainter::fillRect(surface, paintClip(surface), pixels, color, blend);
}

void SdlRenderer::drawTriangles(Texture2D* texture, const ColoredVertex* vertices, int count, BlendMode blend)
{
    // Leftover vertices that form no whole triangle are dropped: 7 become 6, and 2 become none.
    count -= count % 3;
    if (count <= 0) return;
    m_vertexScratch.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const ColoredVertex& v = vertices[i];
        const Vec2 pixel = m_view.toPixel(v.position);
        m_vertexScratch[static_cast<std::size_t>(i)] = {{pixel.x, pixel.y}, toSdl(v.color), {v.texCoord.x, v.texCoord.y}};
    }
    if (texture) texture->noteDrawn();
    SDL_Texture* device = texture ? deviceTextureFor(texture, false) : nullptr;
    // A textured batch whose device texture cannot be made is skipped; going on would draw it as
    // plain coloured triangles.
    if (texture && !device) return;
    if (device) {
        SDL_SetTextureBlendMode(device, toSdl(blend));
        SDL_SetTextureColorMod(device, 255, 255, 255);
        SDL_SetTextureAlphaMod(device, 255);
    } else {
        SDL_SetRenderDrawBlendMode(m_renderer, toSdl(blend));
    }
    // Without indices SDL takes the vertices three by three in order. It copies them into its
    // queue, so the scratch buffer can be refilled by the next call.
    SDL_RenderGeometry(m_renderer, device, m_vertexScratch.data(), count, nullptr, 0);
}

void SdlRenderer::pushClip(const Rect& worldRect)
{
    applyClip(m_view.pushClip(worldRect));
}

void SdlRenderer::popClip()
{
    applyClip(m_view.popClip());
}

void SdlRenderer::applyClip(const PixelRect* clip)
{
    // Null means that no clip is in force, so the whole output is open again.
    if (!clip) {
        SDL_RenderSetClipRect(m_renderer, nullptr);
        return;
    }
    // Edges are rounded outwards, and the width is taken between the rounded edges: 10.4 to 20.2
    // gives x 10 and width 11, keeping column 20 that a rounded 9.8 would lose.
    const int x0 = static_cast<int>(std::floor(clip->x0));
    const int y0 = static_cast<int>(std::floor(clip->y0));
    const SDL_Rect rect{x0, y0, static_cast<int>(std::ceil(clip->x1)) - x0, static_cast<int>(std::ceil(clip->y1)) - y0};
    SDL_RenderSetClipRect(m_renderer, &rect);
}

bool SdlRenderer::saveScreenshot(const std::string& path)
{
    log("SdlRenderer: cannot save '%s': the window's frame is not kept; use the offscreen renderer", path.c_str());
    return false;
}

SDL_Texture* SdlRenderer::deviceTextureFor(Texture2D* texture, bool gray)
{
    auto* device = static_cast<DeviceTexture*>(texture->backendHandle);
    // The handle is untyped, so the hook's address is what shows that it points to a
    // DeviceTexture. That test must stand before the owner is read through it.
    if (!device || texture->releaseHook != &SdlRenderer::releaseDeviceTexture || device->owner != this) {
        if (texture->releaseHook) texture->releaseHook(texture);  // made by another renderer
        // Opacity is worked out here, before the pixels are released below, and kept so that the
        // picture is not scanned again on later draws.
        device = new DeviceTexture{this, nullptr, nullptr, hasOnlyOpaquePixels(*texture)};
        texture->backendHandle = device;
        texture->releaseHook = &SdlRenderer::releaseDeviceTexture;
        // Entered before an SDL texture exists, so the record is freed even if making one fails.
        m_textures.insert(texture);
    }
    // A reference to the record's own pointer, so filling it stores the result. After a failure it
    // stays null, and the next draw tries again.
    SDL_Texture*& slot = gray ? device->gray : device->color;
    if (!slot) {
        slot = makeSdlTexture(m_renderer, texture->getPixelsWide(), texture->getPixelsHigh(),
                              gray ? texture->getGrayPixels() : texture->getPixels());
        // The device texture is the picture's copy from now on.
        if (slot) texture->releasePixels();
    }
    return slot;
}

// Static because the hook is a plain function pointer; it finds its renderer through the record's
// owner.
void SdlRenderer::releaseDeviceTexture(Texture2D* texture)
{
    static_cast<DeviceTexture*>(texture->backendHandle)->owner->forgetTexture(texture);
}

void SdlRenderer::forgetTexture(Texture2D* texture)
{
    auto* device = static_cast<DeviceTexture*>(texture->backendHandle);
    // Either variant may be missing: it was not needed yet, or SDL could not make it.
    if (device->color) SDL_DestroyTexture(device->color);
    if (device->gray) SDL_DestroyTexture(device->gray);
    delete device;
    // With handle and hook cleared, the texture looks untouched, and its next draw through
    // deviceTextureFor builds a new record.
    texture->backendHandle = nullptr;
    texture->backendGrayHandle = nullptr;
    texture->releaseHook = nullptr;
    m_textures.erase(texture);
}

// forgetTexture erases the entry it is given, so the loop takes the first one anew until the set
// is empty; an iterator kept across the call would be invalid.
void SdlRenderer::invalidateTextures()
{
    while (!m_textures.empty()) forgetTexture(*m_textures.begin());
}

} // namespace engine
