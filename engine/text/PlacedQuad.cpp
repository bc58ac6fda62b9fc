/*
 * Builds the draw command for one picture rectangle, transforming each corner separately so that
 * rotation and skew carry through. Corners go bottom-left, bottom-right, top-left, top-right with
 * y up; TMXLayer::drawTile() relies on this order when it replaces them for flipped tiles.
 */
#include "engine/text/PlacedQuad.h"

namespace engine {

QuadCommand PlacedQuad::make(Texture2D* texture, const Rect& source, const Rect& placed,
                           const AffineTransform& transform, const Color4B& tint)
{
    QuadCommand quad;
    quad.texture = texture;
    quad.sourceRect = source;
    quad.corners[0] = transform.apply(Vec2(placed.getMinX(), placed.getMinY()));
    quad.corners[1] = transform.apply(Vec2(placed.getMaxX(), placed.getMinY()));
    quad.corners[2] = transform.apply(Vec2(placed.getMinX(), placed.getMaxY()));
    quad.corners[3] = transform.apply(Vec2(placed.getMaxX(), placed.getMaxY()));
    quad.color = tint;
    return quad;
}

Color4B PlacedQuad::tintOf(const Node& node)
{
    const Color3B& color = node.getDisplayedColor();
    return Color4B{color.r, color.g, color.b, node.getDisplayedOpacity()};
}

} // namespace engine
