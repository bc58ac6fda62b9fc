/*
 * Builds a software renderer over a memory surface and reads results straight from that surface.
 * Creation makes the surface first, since the renderer draws into it, and passes both to the base
 * class. Screenshots and pixel reads share the same surface.
 */
#include "engine/renderer/OffscreenRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/base/Log.h"

namespace engine {

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::create(int width, int height)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        log("OffscreenRenderer: cannot make a %dx%d surface: %s", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        log("OffscreenRenderer: cannot make the software renderer: %s", SDL_GetError());
        // The surface has no owner yet, so this path must free it.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<OffscreenRenderer>(new OffscreenRenderer(renderer, surface));
}

bool OffscreenRenderer::saveScreenshot(const std::string& path)
{
    if (IMG_SavePNG(getSurface(), path.c_str()) != 0) {
        log("OffscreenRenderer: cannot write the screenshot '%s': %s", path.c_str(), IMG_GetError());
        return false;
    }
    return true;
}

Color4B OffscreenRenderer::readPixel(int x, int y) const
{
    SDL_Surface* surface = getSurface();
    // Outside the surface the answer is transparent black, the same as a pixel that really holds
    // it.
    if (x < 0 || y < 0 || x >= surface->w || y >= surface->h) return Color4B{0, 0, 0, 0};
    // The pitch is in bytes and may exceed four times the width, so the row is found in bytes
    // before indexing 32-bit pixels.
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
    const std::uint32_t pixel = reinterpret_cast<const std::uint32_t*>(row)[x];
    Color4B color;
    SDL_GetRGBA(pixel, surface->format, &color.r, &color.g, &color.b, &color.a);
    return color;
}

} // namespace engine
