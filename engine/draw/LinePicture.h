#pragma once

#include <vector>

#include "engine/2d/Node.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"

namespace engine {

// Thick straight lines of one colour painted once into pictures, for line work that stays the
// same from frame to frame (the finished roads of a map). A diagonal line costs the renderer a
// geometry call every frame; the painted pictures are plain upright copies. Pixels are covered
// exactly where the renderer's own line quads cover them (pixel centre inside the quad, at one
// design unit per pixel) and overlapping lines blend over each other as they would on screen.
// Only the small tiles the lines pass through are kept, so a sparse network stays cheap to draw.
class LinePicture {
public:
    static constexpr int kTileSize = 64;

    struct Segment {
        Vec2 from;
        Vec2 to;
    };

    // A painted tile and the rectangle it covers in the drawing node's coordinates.
    struct Tile {
        RefPtr<Texture2D> texture;
        Rect rect;
    };

    // Segments of zero length or with a point that is not a number paint nothing.
    static std::vector<Tile> paint(const std::vector<Segment>& segments, float width, const Color4B& color);
    // Draws the tiles through `transform` (the node's world transform) with alpha blending.
    static void draw(Renderer& renderer, const AffineTransform& transform, const std::vector<Tile>& tiles);
};

} // namespace engine
