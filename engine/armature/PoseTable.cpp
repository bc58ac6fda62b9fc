/*
 * Samples an armature's movements into bone placements and keeps the whole frames for reuse. For
 * one bone, the keyframes around the requested frame are mixed, applied to the bind pose and
 * chained to the parent's transform. Results are stored by movement, easing slot and frame, and a
 * request that fits no slot or whole frame goes to the caller's scratch buffer. Parents must come
 * before children in the bone order, since each bone reads its parent's finished placement.
 */
#include "engine/armature/PoseTable.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// The file's own easing, then every override from None to QuadInOut.
constexpr std::size_t kEasingSlots =
    1 + static_cast<std::size_t>(static_cast<int>(TweenEasing::QuadInOut) - static_cast<int>(TweenEasing::None) + 1);

// Maps progress p between two keyframes to the share of the change applied. None holds the earlier
// keyframe until the next one is reached; at p = 0.5 QuadIn gives 0.25 and QuadOut 0.75. A value
// matching no case falls through to linear.
float eased(TweenEasing easing, float p)
{
    constexpr float pi = std::numbers::pi_v<float>;
    switch (easing) {
    case TweenEasing::None: return 0.0f;
    case TweenEasing::Linear: return p;
    case TweenEasing::SineIn: return 1.0f - std::cos(p * pi * 0.5f);
    case TweenEasing::SineOut: return std::sin(p * pi * 0.5f);
    case TweenEasing::SineInOut: return 0.5f * (1.0f - std::cos(p * pi));
    case TweenEasing::QuadIn: return p * p;
    case TweenEasing::QuadOut: return p * (2.0f - p);
    case TweenEasing::QuadInOut: return p < 0.5f ? 2.0f * p * p : 1.0f - 2.0f * (1.0f - p) * (1.0f - p);
    }
    return p;
}

// The keyframes' change to the bind pose at `frame`, as a pose relative to the bind values.
ArmatureKeyframe keyedAt(const ArmatureBoneTrack& track, double frame, std::optional<TweenEasing> easingOverride)
{
    const std::vector<ArmatureKeyframe>& keys = track.frames;
    std::size_t k = 0;
    // Stops at the last keyframe at or before the frame, so the next one lies strictly after it;
    // of several keyframes on the same frame the last wins.
    while (k + 1 < keys.size() && keys[k + 1].frame <= frame) {
        ++k;
    }
    const ArmatureKeyframe& from = keys[k];
    // Past the last keyframe its values hold, with no easing.
    if (k + 1 == keys.size()) {
        return from;
    }
    const ArmatureKeyframe& to = keys[k + 1];
    // With keyframes at 10 and 20, frame 15 gives p = 0.5; under QuadIn q is 0.25, so x going from
    // 0 to 8 stands at 2.
    const float p = static_cast<float>((frame - from.frame) / static_cast<double>(to.frame - from.frame));
    const float q = eased(easingOverride.value_or(from.easing), p);
    const auto mix = [q](float a, float b) { return a + (b - a) * q; };
    // Copying the earlier keyframe first keeps its display, which is never mixed and so switches
    // exactly on a keyframe.
    ArmatureKeyframe keyed = from;
    keyed.x = mix(from.x, to.x);
    keyed.y = mix(from.y, to.y);
    keyed.rotation = mix(from.rotation, to.rotation);
    keyed.scaleX = mix(from.scaleX, to.scaleX);
    keyed.scaleY = mix(from.scaleY, to.scaleY);
    keyed.opacity = static_cast<int>(std::lround(mix(static_cast<float>(from.opacity), static_cast<float>(to.opacity))));
    return keyed;
}

// Position and rotation add to the bind values and scale multiplies them, while opacity and
// display replace them: bind x 10 with keyed x 3 gives 13, bind scale 2 with keyed 0.5 gives 1. A
// bone without a track keeps its bind pose.
BonePose posed(const ArmatureBone& bone, const ArmatureBoneTrack* track, double frame,
               std::optional<TweenEasing> easingOverride)
{
    BonePose pose = BonePose::fromBind(bone);
    if (track) {
        const ArmatureKeyframe keyed = keyedAt(*track, frame, easingOverride);
        pose.x += keyed.x;
        pose.y += keyed.y;
        pose.rotation += keyed.rotation;
        pose.scaleX *= keyed.scaleX;
        pose.scaleY *= keyed.scaleY;
        pose.opacity = keyed.opacity;
        pose.display = keyed.display;
    }
    return pose;
}

// The local transform applies first, then the parent's, which must already be in `placed`. Under
// an unrotated, unscaled parent at (100, 0), a bone at (5, 0) lands at (105, 0). A negative parent
// marks a root.
AffineTransform inArmature(const BonePose& pose, const ArmatureBone& bone, std::span<const BonePlacement> placed)
{
    const AffineTransform local = pose.toTransform();
    return bone.parent >= 0 ? local.concat(placed[static_cast<std::size_t>(bone.parent)].armatureTransform) : local;
}

// Null for an easing outside None..QuadInOut, which the table does not keep.
std::optional<std::size_t> easingSlot(std::optional<TweenEasing> easingOverride)
{
    if (!easingOverride) {
        return 0;
    }
    const int offset = static_cast<int>(*easingOverride) - static_cast<int>(TweenEasing::None);
    if (offset < 0 || static_cast<std::size_t>(offset) + 1 >= kEasingSlots) {
        return std::nullopt;
    }
    // Slot 0 belongs to the file's own easing, so None lands in slot 1 and QuadInOut in the last.
    return static_cast<std::size_t>(offset) + 1;
}

} // namespace

// m_boneCount and m_frames read m_armature, so it has to stay declared before them. The slots
// start empty; no placements are allocated until a frame is asked for.
PoseTable::PoseTable(std::shared_ptr<const ArmatureData> armature)
    : m_armature(std::move(armature))
    , m_boneCount(m_armature->bones.size())
    , m_frames(m_armature->movements.size(), std::vector<Frames>(kEasingSlots))
{
}

// Assigning empty Frames releases the memory, so spans handed out from the table end here. The
// table itself stays usable and fills again on demand.
void PoseTable::dropUser()
{
    if (m_users == 0 || --m_users > 0) return;
    for (std::vector<Frames>& byEasing : m_frames) {
        for (Frames& frames : byEasing) frames = Frames{};
    }
}

std::size_t PoseTable::framesKept() const
{
    std::size_t kept = 0;
    for (const std::vector<Frames>& byEasing : m_frames) {
        for (const Frames& frames : byEasing) kept += static_cast<std::size_t>(std::count(frames.filled.begin(), frames.filled.end(), true));
    }
    return kept;
}

std::span<const BonePlacement> PoseTable::placementsAt(int movementIndex, double frame,
                                                       std::optional<TweenEasing> easingOverride,
                                                       std::vector<BonePlacement>& scratch)
{
    // at() throws for an index outside the movements.
    const ArmatureMovement& movement = m_armature->movements.at(static_cast<std::size_t>(movementIndex));
    const std::optional<std::size_t> slot = easingSlot(easingOverride);
    const bool wholeFrame = frame >= 0.0 && frame <= movement.duration && std::floor(frame) == frame;
    if (!slot || !wholeFrame) {
        scratch.resize(m_boneCount);
        sample(movement, frame, easingOverride, scratch);
        return scratch;
    }
    Frames& frames = m_frames[static_cast<std::size_t>(movementIndex)][*slot];
    if (frames.filled.empty()) {
        // Frame 0 and frame `duration` both count: a duration of 30 needs 31 rows. They are sized
        // once, so filling other frames later does not move rows already returned.
        const auto count = static_cast<std::size_t>(movement.duration) + 1;
        frames.placements.resize(count * m_boneCount);
        frames.filled.assign(count, false);
    }
    const auto whole = static_cast<std::size_t>(frame);
    // With 5 bones, frame 3 starts at element 15.
    const std::span<BonePlacement> row(frames.placements.data() + whole * m_boneCount, m_boneCount);
    if (!frames.filled[whole]) {
        sample(movement, frame, easingOverride, row);
        frames.filled[whole] = true;
    }
    return row;
}

void PoseTable::sample(const ArmatureMovement& movement, double frame, std::optional<TweenEasing> easingOverride,
                       std::span<BonePlacement> placements) const
{
    for (std::size_t i = 0; i < m_boneCount; ++i) {
        const ArmatureBone& bone = m_armature->bones[i];
        placements[i].pose = posed(bone, movement.trackOf(static_cast<int>(i)), frame, easingOverride);
        placements[i].armatureTransform = inArmature(placements[i].pose, bone, placements);
    }
}

void PoseTable::place(std::span<const BonePose> poses, std::vector<BonePlacement>& placements) const
{
    // Fewer poses than bones place just the leading bones, whose parents come before them and so
    // are present too.
    placements.resize(std::min(poses.size(), m_boneCount));
    for (std::size_t i = 0; i < placements.size(); ++i) {
        placements[i].pose = poses[i];
        placements[i].armatureTransform = inArmature(poses[i], m_armature->bones[i], placements);
    }
}

} // namespace engine
