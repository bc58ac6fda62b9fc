#pragma once

#include <cstddef>
#include <vector>

#include "engine/2d/Node.h"
#include "engine/base/Types.h"
#include "engine/renderer/Renderer.h"

namespace engine {

// Immediate-mode line drawing for nodes that draw their own geometry (roads on the map). The
// state (colour, blend function, width) persists between calls and frames, as a graphics
// library's would; lines go to the renderer of the node draw that is under way, bound by a
// `LineDrawer::Scope` at the top of that node's `draw`. A bad call changes nothing and leaves an
// error code that `getError()` hands out once, so callers can check and log.
class LineDrawer {
public:
    // Error codes, numbered as the graphics library's, so logs read the same.
    static constexpr unsigned kNoError = 0;
    static constexpr unsigned kInvalidEnum = 0x0500;       // an unknown blend factor pair
    static constexpr unsigned kInvalidValue = 0x0501;      // width <= 0, a point that is not a number
    static constexpr unsigned kInvalidOperation = 0x0502;  // drawing outside a node's draw

    enum class BlendFactor { Zero, One, SrcAlpha, OneMinusSrcAlpha };

    // Binds the renderer and the node's world transform for the lines drawn while it lives.
    class Scope {
    public:
        Scope(Renderer& renderer, const AffineTransform& transform);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Renderer* m_previousRenderer;
        AffineTransform m_previousTransform;
    };

    static void setDrawColor4B(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
    static void setDrawColor4F(float r, float g, float b, float a);
    static Color4B getDrawColor();
    static void setBlendFunc(BlendFactor source, BlendFactor destination);
    static void setBlendingEnabled(bool enabled);
    static BlendMode getBlendMode();
    static void setLineWidth(float width);
    static float getLineWidth();

    // Points are in the drawing node's own coordinates.
    static void drawLine(const Vec2& from, const Vec2& to);
    static void drawPolyline(const std::vector<Vec2>& points, bool closed);

    // The first error since the last query, then kNoError until the next bad call.
    static unsigned getError();
    // Back to the start state: opaque white, alpha blending, width 1, no error.
    static void resetState();

private:
    static void recordError(unsigned code);
};

} // namespace engine
