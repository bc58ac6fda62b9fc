#pragma once

#include "engine/2d/Node.h"
#include "engine/formats/ArmatureData.h"

namespace engine {

// Where a bone stands at one moment of a movement, in its parent bone's space: the bind values
// with the keyframes' changes applied.
struct BonePose {
    float x = 0.0f, y = 0.0f;
    float rotation = 0.0f;  // degrees, clockwise
    float scaleX = 1.0f, scaleY = 1.0f;
    int opacity = 255;
    int display = 0;  // -1 shows nothing

    // The bone as the export binds it, before any movement.
    static BonePose fromBind(const ArmatureBone& bone);
    // Translate, then rotate, then scale, as a transform into the parent bone's space.
    AffineTransform toTransform() const;
    // Part way from `from` to `to` (display and everything at t = 1 taken from `to`).
    static BonePose blend(const BonePose& from, const BonePose& to, float t);
};

} // namespace engine
