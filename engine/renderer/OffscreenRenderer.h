#pragma once

#include <cstdint>
#include <memory>

#include "engine/renderer/SdlRenderer.h"

namespace engine {

// SDL's software renderer drawing into a surface in memory: needs no display (nor SDL's video
// subsystem) and can write the last frame as a PNG picture.
class OffscreenRenderer : public SdlRenderer {
public:
    // Null (with a log line) when SDL cannot make the surface or the renderer.
    static std::unique_ptr<OffscreenRenderer> create(int width, int height);

    bool saveScreenshot(const std::string& path) override;
    // The colour of one output pixel of the last frame (for checks without a file).
    Color4B readPixel(int x, int y) const;

private:
    OffscreenRenderer(SDL_Renderer* renderer, SDL_Surface* surface) : SdlRenderer(renderer, surface) {}
};

} // namespace engine
