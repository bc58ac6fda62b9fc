#pragma once

#include <cstddef>

#include "engine/2d/Node.h"
#include "engine/base/Types.h"

namespace engine {

// Upright bounding boxes of points and of transformed rectangles (culling, armature boxes).
class PointBounds {
public:
    static Rect of(const Vec2* points, std::size_t count);
    // The box of `rect`'s four corners taken through `transform`.
    static Rect ofTransformed(const Rect& rect, const AffineTransform& transform);
};

} // namespace engine
