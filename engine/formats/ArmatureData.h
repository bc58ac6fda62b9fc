#pragma once

#include "engine/base/Types.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The contents of an armature export (docs/formats/armature.md) as plain data: no nodes.

// How keyed values move from one keyframe to the next.
enum class TweenEasing {
    None = -1,  // values jump at the next keyframe
    Linear = 0,
    SineIn = 1,
    SineOut = 2,
    SineInOut = 3,
    QuadIn = 4,
    QuadOut = 5,
    QuadInOut = 6,
};

// Passed when playing a movement: keep the easing the file gives.
inline constexpr int kTweenEasingFromFile = 10000;

struct ArmatureDisplay {
    std::string frame;  // a sprite frame of the file's sheets, or
    std::string file;   // a picture file
    Vec2 anchor{0.5f, 0.5f};
    Vec2 offset;
};

struct ArmatureBone {
    std::string name;
    int parent = -1;  // index of an earlier bone, -1 for a root bone
    float x = 0.0f, y = 0.0f;
    float rotation = 0.0f;  // degrees, clockwise
    float scaleX = 1.0f, scaleY = 1.0f;
    int z = 0;
    std::vector<ArmatureDisplay> displays;
};

// Relative to the bone's bind values: position and rotation are added, scale multiplies.
struct ArmatureKeyframe {
    int frame = 0;
    float x = 0.0f, y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f, scaleY = 1.0f;
    int opacity = 255;
    int display = 0;  // -1 shows nothing
    TweenEasing easing = TweenEasing::Linear;
};

struct ArmatureBoneTrack {
    int bone = 0;
    std::vector<ArmatureKeyframe> frames;  // the first at frame 0, strictly increasing
};

struct ArmatureFrameEvent {
    std::string name;
    int bone = 0;
    int frame = 0;
};

struct ArmatureMovement {
    std::string name;
    int duration = 1;  // frames
    bool loop = false;
    float speed = 1.0f;
    std::vector<ArmatureBoneTrack> tracks;
    std::vector<ArmatureFrameEvent> events;

    // The track of `bone` (an index), or null when the movement does not key it.
    const ArmatureBoneTrack* trackOf(int bone) const;
};

struct ArmatureData {
    std::string name;
    std::vector<ArmatureBone> bones;
    std::vector<ArmatureMovement> movements;

    const ArmatureMovement* movement(std::string_view movementName) const;
    int boneIndex(std::string_view boneName) const;  // -1 when there is no such bone
};

struct ArmatureFileData {
    int frameRate = 60;
    std::vector<std::string> sheets;
    std::vector<ArmatureData> armatures;

    bool empty() const { return armatures.empty(); }
    const ArmatureData* armature(std::string_view armatureName) const;
};

} // namespace engine
