#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Types.h"
#include "engine/renderer/Renderer.h"

struct SDL_Rect;
struct SDL_Surface;

namespace engine {

class Texture2D;

// Draws textured parallelograms straight into a 32-bit ARGB surface in memory, with nearest
// sampling and the blend formulas of SDL's software blitters. SDL's software renderer turns a
// picture by making, filling and turning a whole intermediate surface for every call; walking the
// covered output pixels and mapping each centre back into the picture costs a fraction of that.
class SurfacePainter {
public:
    // Pictures too large for the 16.16 fixed-point walk are left to SDL.
    static bool canPaint(const Texture2D& texture);
    // `corners` are bl, br, tl, tr in output pixels (y down); `texels` are the picture's RGBA
    // pixels (its colour or gray copy); nothing outside `clip` is touched.
    static void drawQuad(SDL_Surface* surface, const SDL_Rect& clip, const Texture2D& texture,
                         const std::vector<std::uint32_t>& texels, const Rect& source, const Vec2 corners[4],
                         const Color4B& color, BlendMode blend);
};

} // namespace engine
