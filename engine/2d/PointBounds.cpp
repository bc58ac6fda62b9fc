/*
 * Folds points into the smallest upright rectangle around them, and handles a transformed
 * rectangle by mapping its corners first.
 */
#include "engine/2d/PointBounds.h"

#include <algorithm>

namespace engine {

Rect PointBounds::of(const Vec2* points, std::size_t count)
{
    // No points give a default Rect, and points[0] below is never read.
    if (count == 0) {
        return Rect();
    }
    float minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
    for (std::size_t i = 1; i < count; ++i) {
        minX = std::min(minX, points[i].x);
        maxX = std::max(maxX, points[i].x);
        minY = std::min(minY, points[i].y);
        maxY = std::max(maxY, points[i].y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

Rect PointBounds::ofTransformed(const Rect& rect, const AffineTransform& transform)
{
    // All four corners are needed, because under rotation or skew a different one can become the
    // extreme on each side.
    const Vec2 corners[4] = {transform.apply(Vec2(rect.getMinX(), rect.getMinY())),
                             transform.apply(Vec2(rect.getMaxX(), rect.getMinY())),
                             transform.apply(Vec2(rect.getMinX(), rect.getMaxY())),
                             transform.apply(Vec2(rect.getMaxX(), rect.getMaxY()))};
    return of(corners, 4);
}

} // namespace engine
