#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Types.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"

struct SDL_Rect;
struct SDL_Surface;

namespace engine {

// Draws textured parallelograms and blended solid rectangles straight into a 32-bit ARGB surface
// in memory, with nearest sampling and the blend formulas of SDL's software blitters. SDL's
// software renderer turns a picture by making, filling and turning a whole intermediate surface
// for every call; walking the covered output pixels and mapping each centre back into the
// picture costs a fraction of that. Its blended fill divides every channel of every pixel on its
// own; four pixels at a time, the full-screen dims cost a tenth.
class SurfacePainter {
public:
    // Pictures too large for the 16.16 fixed-point walk are left to SDL.
    static bool canPaint(const Texture2D& texture);
    // `corners` are bl, br, tl, tr in output pixels (y down); `texels` are the picture's RGBA
    // pixels (its colour or gray copy); nothing outside `clip` is touched.
    static void drawQuad(SDL_Surface* surface, const SDL_Rect& clip, const Texture2D& texture,
                         const std::vector<std::uint32_t>& texels, const Rect& source, const Vec2 corners[4],
                         const Color4B& color, BlendMode blend);
    // The same with the output pixels that show texels outside `visible` left alone, which
    // changes nothing when those are fully transparent and the blend is Alpha or Additive
    // (drawQuad passes the texture's visibleTexels for those). A larger box than needed is
    // only slower.
    static void drawQuadWithin(SDL_Surface* surface, const SDL_Rect& clip, const Texture2D& texture,
                               const std::vector<std::uint32_t>& texels, const Rect& source, const Vec2 corners[4],
                               const Color4B& color, BlendMode blend, const TexelBox& visible);
    // The rectangle `rect` (output pixels, cut to `clip`) blended (Alpha) or added (Additive)
    // with `color`, to the bit what SDL's software renderer's fill gives. BlendMode::None is a
    // plain fill and SDL's own is as fast: it is not handled here.
    // The texels a source rectangle reads: every one it touches, within the picture.
    static TexelBox sourceTexels(const Texture2D& texture, const Rect& source);
    static void fillRect(SDL_Surface* surface, const SDL_Rect& clip, const SDL_Rect& rect, const Color4B& color,
                         BlendMode blend);
};

} // namespace engine
