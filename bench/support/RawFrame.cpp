/*
 * Turns recorded quads into a prepared list of SDL calls and replays it. The constructor does the
 * costly part: it measures the renderer's output, lets a ViewState place each quad and uploads
 * each distinct picture once. draw() then only sets state and issues the calls in recorded order.
 * The calls point at textures held in m_pictures, which the destructor frees, so the SDL renderer
 * must outlive this object.
 */
#include "RawFrame.h"

#include <algorithm>
#include <cmath>

#include "engine/renderer/Texture2D.h"

namespace {

SDL_BlendMode toSdl(engine::BlendMode blend)
{
    switch (blend) {
    case engine::BlendMode::Additive: return SDL_BLENDMODE_ADD;
    case engine::BlendMode::None: return SDL_BLENDMODE_NONE;
    case engine::BlendMode::Alpha: break;
    }
    return SDL_BLENDMODE_BLEND;
}

// Clamping keeps the cast within 0 to 255; 0.5 becomes 127.5 and rounds to 128.
Uint8 channel(float value)
{
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

} // namespace

RawFrame::RawFrame(const std::vector<engine::QuadCommand>& quads, const engine::Size& designSize,
                   SDL_Renderer* renderer, const engine::Color4F& clearColor)
    : m_renderer(renderer)
    , m_clear{channel(clearColor.r), channel(clearColor.g), channel(clearColor.b), channel(clearColor.a)}
{
    int width = 0;
    int height = 0;
    // Output pixels can differ from the window's size on high-density displays.
    SDL_GetRendererOutputSize(renderer, &width, &height);
    engine::ViewState view;
    view.setDesignSize(designSize);
    view.setOutputSize(engine::Size(static_cast<float>(width), static_cast<float>(height)));
    for (const engine::QuadCommand& quad : quads) {
        const engine::QuadPlan where = view.planQuad(quad);
        // Quads planned as None get neither a call nor a texture, so callCount() can be lower than
        // the number of quads.
        if (where.call != engine::QuadCall::None) {
            m_calls.push_back(plan(quad, where));
        }
    }
}

RawFrame::~RawFrame()
{
    for (auto& [key, picture] : m_pictures) {
        SDL_DestroyTexture(picture.texture);
    }
}

SDL_Texture* RawFrame::textureFor(engine::Texture2D* picture, bool gray, bool& opaque)
{
    // The gray pixels' own address is the key for the gray copy, so a picture drawn both ways gets
    // two textures.
    const void* key = gray ? static_cast<const void*>(&picture->getGrayPixels()) : picture;
    auto found = m_pictures.find(key);
    if (found == m_pictures.end()) {
        const std::vector<std::uint32_t>& rgba = gray ? picture->getGrayPixels() : picture->getPixels();
        const int w = picture->getPixelsWide();
        const int h = picture->getPixelsHigh();
        std::vector<std::uint32_t> argb(rgba.size());
        // Moves alpha from the lowest byte to the highest: 0x11223344 becomes 0x44112233. The
        // pitch is in bytes, four per pixel.
        SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA8888, rgba.data(), w * 4, SDL_PIXELFORMAT_ARGB8888, argb.data(),
                          w * 4);
        SDL_Texture* texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
        SDL_UpdateTexture(texture, nullptr, argb.data(), w * 4);
        // Alpha is the low byte of the RGBA pixel. One pixel below 255 makes the whole picture
        // count as not opaque, even if a quad's source rectangle leaves it out.
        const bool allOpaque =
            std::all_of(rgba.begin(), rgba.end(), [](std::uint32_t pixel) { return (pixel & 0xff) == 0xff; });
        found = m_pictures.emplace(key, Picture{texture, allOpaque}).first;
    }
    opaque = found->second.opaque;
    return found->second.texture;
}

RawFrame::Call RawFrame::plan(const engine::QuadCommand& quad, const engine::QuadPlan& where)
{
    bool opaque = false;
    Call call{};
    call.kind = where.call;
    call.texture = textureFor(quad.texture, quad.gray, opaque);
    // With alpha 255 throughout, blending would give the source colour anyway, so a plain copy
    // looks the same. Additive quads are excluded because they need what is already drawn.
    const bool covers = quad.blend == engine::BlendMode::Alpha && quad.color.a == 255 && opaque;
    call.blend = toSdl(covers ? engine::BlendMode::None : quad.blend);
    call.color = SDL_Color{quad.color.r, quad.color.g, quad.color.b, quad.color.a};
    const engine::Rect& r = quad.sourceRect;
    // Rounding keeps a float such as 31.9999 at 32, where a bare cast would cut it to 31.
    call.source = SDL_Rect{static_cast<int>(std::lround(r.origin.x)), static_cast<int>(std::lround(r.origin.y)),
                           static_cast<int>(std::lround(r.size.width)), static_cast<int>(std::lround(r.size.height))};
    call.destination = SDL_FRect{where.x, where.y, where.width, where.height};
    call.angle = where.angle;
    call.flip = where.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    const float w = static_cast<float>(quad.texture->getPixelsWide());
    const float h = static_cast<float>(quad.texture->getPixelsHigh());
    // Texture coordinates are fractions of the picture: a rectangle from x 16 to 48 in a 64 pixel
    // wide picture runs from 0.25 to 0.75. Their order has to match that of where.pixels.
    const SDL_FPoint uv[4] = {{r.getMinX() / w, r.getMaxY() / h},
                              {r.getMaxX() / w, r.getMaxY() / h},
                              {r.getMinX() / w, r.getMinY() / h},
                              {r.getMaxX() / w, r.getMinY() / h}};
    for (int i = 0; i < 4; ++i) {
        call.vertices[i] = SDL_Vertex{{where.pixels[i].x, where.pixels[i].y}, call.color, uv[i]};
    }
    return call;
}

void RawFrame::draw()
{
    // Two triangles that share the edge between corners 1 and 2.
    static const int kIndices[6] = {0, 1, 2, 2, 1, 3};
    SDL_SetRenderDrawColor(m_renderer, m_clear.r, m_clear.g, m_clear.b, m_clear.a);
    SDL_RenderClear(m_renderer);
    for (const Call& call : m_calls) {
        // Blend mode and modulation belong to the texture, which several calls may share, so they
        // are set again for each call.
        SDL_SetTextureBlendMode(call.texture, call.blend);
        if (call.kind == engine::QuadCall::Geometry) {
            // The vertices already carry the colour; a tint left on the texture by an earlier copy
            // would be multiplied in as well.
            SDL_SetTextureColorMod(call.texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(call.texture, 255);
            SDL_RenderGeometry(m_renderer, call.texture, call.vertices, 4, kIndices, 6);
            continue;
        }
        SDL_SetTextureColorMod(call.texture, call.color.r, call.color.g, call.color.b);
        SDL_SetTextureAlphaMod(call.texture, call.color.a);
        if (call.kind == engine::QuadCall::Copy) {
            SDL_RenderCopyF(m_renderer, call.texture, &call.source, &call.destination);
        } else {
            // A null centre makes SDL rotate around the middle of the destination.
            SDL_RenderCopyExF(m_renderer, call.texture, &call.source, &call.destination, call.angle, nullptr, call.flip);
        }
    }
    SDL_RenderPresent(m_renderer);
}
