/*
 * Turns a bone's pose into numbers that can be drawn: it starts from the bind values, mixes two
 * poses and converts one to an affine transform. The functions keep no state, and a pose stays in
 * its parent bone's space throughout.
 */
#include "engine/armature/BonePose.h"

#include <cmath>
#include <numbers>

namespace engine {

BonePose BonePose::fromBind(const ArmatureBone& bone)
{
    BonePose pose;
    pose.x = bone.x;
    pose.y = bone.y;
    pose.rotation = bone.rotation;
    pose.scaleX = bone.scaleX;
    pose.scaleY = bone.scaleY;
    return pose;
}

AffineTransform BonePose::toTransform() const
{
    // With rotation 90 and scale 1 this gives a = 0, b = -1, so the bone's x axis points down.
    const float radians = -rotation * std::numbers::pi_v<float> / 180.0f;  // clockwise in a y-up world
    const float cosR = std::cos(radians);
    const float sinR = std::sin(radians);
    AffineTransform t;
    t.a = cosR * scaleX;
    t.b = sinR * scaleX;
    t.c = -sinR * scaleY;
    t.d = cosR * scaleY;
    t.tx = x;
    t.ty = y;
    return t;
}

BonePose BonePose::blend(const BonePose& from, const BonePose& to, float t)
{
    const auto mix = [t](float a, float b) { return a + (b - a) * t; };
    BonePose pose;
    pose.x = mix(from.x, to.x);
    pose.y = mix(from.y, to.y);
    // Mixed as a plain number, not the shorter way round: from 350 to 10 the halfway value is 180.
    pose.rotation = mix(from.rotation, to.rotation);
    pose.scaleX = mix(from.scaleX, to.scaleX);
    pose.scaleY = mix(from.scaleY, to.scaleY);
    pose.opacity = static_cast<int>(std::lround(mix(static_cast<float>(from.opacity), static_cast<float>(to.opacity))));
    // A display index cannot be mixed, so the old picture stays until the blend is complete.
    pose.display = t >= 1.0f ? to.display : from.display;
    return pose;
}

} // namespace engine
