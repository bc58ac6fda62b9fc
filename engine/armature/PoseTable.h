#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/2d/Node.h"
#include "engine/armature/BonePose.h"
#include "engine/formats/ArmatureData.h"

namespace engine {

// Where one bone stands: its pose in the parent bone's space and the transform that takes the
// bone's space into the armature's (unmirrored).
struct BonePlacement {
    BonePose pose;
    AffineTransform armatureTransform;
};

// The bones of one armature as its movements place them, shared by every node made from it.
// Units of one kind walk, swing and shoot through the same few hundred frames all battle long,
// so a whole frame of a movement is worked out the first time any node shows it and read back
// from then on; every node still sees exactly the values a fresh sampling gives.
class PoseTable {
public:
    explicit PoseTable(std::shared_ptr<const ArmatureData> armature);

    const ArmatureData& armature() const { return *m_armature; }

    // Every bone, in the armature's order, at `frame` of the movement at `movementIndex`, each
    // keyframe eased by `easingOverride` when there is one. A frame between whole frames (a
    // movement played at a speed other than 1) is sampled into `scratch`, which is returned.
    std::span<const BonePlacement> placementsAt(int movementIndex, double frame,
                                                std::optional<TweenEasing> easingOverride,
                                                std::vector<BonePlacement>& scratch);

    // The nodes that show the armature count themselves in (AnimationData). When the last one
    // goes, the frames worked out for them are let go: the table then holds what the armatures in
    // play use, not every movement of every kind a long campaign has ever shown.
    void addUser() { ++m_users; }
    void dropUser();
    // How many whole frames of its movements the table keeps worked out now.
    std::size_t framesKept() const;

    // The placements of `poses` (one per bone, in order; extra poses are ignored): a bone's
    // transform is its own pose followed by its parent bone's.
    void place(std::span<const BonePose> poses, std::vector<BonePlacement>& placements) const;

private:
    // The whole frames 0..duration of one movement under one easing, filled as they are asked for.
    struct Frames {
        std::vector<BonePlacement> placements;  // frame-major, one row of every bone per frame
        std::vector<bool> filled;
    };

    Frames& framesOf(int movementIndex, std::optional<TweenEasing> easingOverride);
    void sample(const ArmatureMovement& movement, double frame, std::optional<TweenEasing> easingOverride,
                std::span<BonePlacement> placements) const;

    std::shared_ptr<const ArmatureData> m_armature;
    std::size_t m_boneCount = 0;
    // By movement, then by easing: the file's own first, then the overrides None..QuadInOut.
    std::vector<std::vector<Frames>> m_frames;
    int m_users = 0;
};

} // namespace engine
