#pragma once

#include <string>

#include "engine/base/Types.h"

namespace engine {

class Texture2D;

enum class BlendMode {
    Alpha,     // source over, straight alpha
    Additive,  // glows and light
    None,
};

// One textured quad in world (design) coordinates, y up. `corners` are bottom-left,
// bottom-right, top-left, top-right of the source rectangle as placed on screen, so flips,
// rotation, scale and any projection are already applied. The backend chooses the cheapest call
// that draws it exactly: a plain copy when the quad is an upright rectangle and `color` is opaque
// white, a rotated copy when it is a rotated or flipped rectangle, colour/alpha modulation only
// when `color` is not opaque white, and geometry only for other shapes (skew, orbit camera).
struct QuadCommand {
    Texture2D* texture = nullptr;
    Rect sourceRect;       // in texture pixels, origin at the top-left of the picture
    Vec2 corners[4];       // bl, br, tl, tr
    Color4B color{255, 255, 255, 255};
    bool gray = false;     // drawn with the gray shader: the texture's grayscale copy
    BlendMode blend = BlendMode::Alpha;
};

struct ColoredVertex {
    Vec2 position;  // world (design) coordinates
    Color4B color;
    Vec2 texCoord;  // 0..1 over the texture; ignored without a texture
};

// Everything the node tree draws goes through this interface. Three backends: the SDL window,
// an offscreen software renderer that can save PNG screenshots, and a null renderer that only
// counts calls (for logic tests).
class Renderer {
public:
    virtual ~Renderer() = default;

    // Design resolution: world coordinates (0,0)-(width,height) map onto the whole output.
    virtual void setDesignSize(const Size& designSize) = 0;
    virtual Size getDesignSize() const = 0;
    virtual Size getOutputSize() const = 0;  // pixels

    virtual void beginFrame(const Color4F& clearColor) = 0;
    virtual void endFrame() = 0;  // presents (window) or finishes (offscreen)

    virtual void drawQuad(const QuadCommand& quad) = 0;
    // A solid convex quad (bl, br, tl, tr), e.g. a colour layer.
    virtual void fillQuad(const Vec2 corners[4], const Color4B& color, BlendMode blend = BlendMode::Alpha) = 0;
    virtual void drawLine(const Vec2& from, const Vec2& to, float width, const Color4B& color,
                          BlendMode blend = BlendMode::Alpha) = 0;
    // Triangles (3 vertices each), textured when `texture` is not null.
    virtual void drawTriangles(Texture2D* texture, const ColoredVertex* vertices, int count,
                               BlendMode blend = BlendMode::Alpha) = 0;

    // Clipping to a world-space rectangle (scroll views); nested clips intersect.
    virtual void pushClip(const Rect& worldRect) = 0;
    virtual void popClip() = 0;

    // Writes the last finished frame as PNG; false (with a log line) when it cannot.
    virtual bool saveScreenshot(const std::string& path) = 0;

    // Drops every backend texture so they are made again from their pixels on next use (the
    // "surface re-created" path).
    virtual void invalidateTextures() = 0;
};

} // namespace engine
