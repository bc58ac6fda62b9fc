#pragma once

#include "engine/2d/Node.h"
#include "engine/renderer/Renderer.h"

namespace engine {

// The quad of one glyph or cell of a label: a rectangle of a picture placed at a rectangle of the
// label, through the label's world transform. Shared by the text labels and the tile layers.
class PlacedQuad {
public:
    static QuadCommand make(Texture2D* texture, const Rect& source, const Rect& placed,
                            const AffineTransform& transform, const Color4B& tint);
    // The node's displayed colour with its displayed opacity.
    static Color4B tintOf(const Node& node);
};

} // namespace engine
