#include "engine/armature/ArmatureAnimation.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/armature/Armature.h"
#include "engine/armature/Bone.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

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

std::optional<TweenEasing> easingOverrideFor(int tweenEasing, const std::string& movementName)
{
    if (tweenEasing >= kTweenEasingFromFile) {
        return std::nullopt;
    }
    if (tweenEasing < static_cast<int>(TweenEasing::None) || tweenEasing > static_cast<int>(TweenEasing::QuadInOut)) {
        log("ArmatureAnimation: unknown tween easing %d for \"%s\"; the file's easing is used", tweenEasing,
            movementName.c_str());
        return std::nullopt;
    }
    return static_cast<TweenEasing>(tweenEasing);
}

// The keyframes' change to the bind pose at `frame`, as a pose relative to the bind values.
ArmatureKeyframe keyedAt(const ArmatureBoneTrack& track, double frame, std::optional<TweenEasing> easingOverride)
{
    const std::vector<ArmatureKeyframe>& keys = track.frames;
    std::size_t k = 0;
    while (k + 1 < keys.size() && keys[k + 1].frame <= frame) {
        ++k;
    }
    const ArmatureKeyframe& from = keys[k];
    if (k + 1 == keys.size()) {
        return from;
    }
    const ArmatureKeyframe& to = keys[k + 1];
    const float p = static_cast<float>((frame - from.frame) / static_cast<double>(to.frame - from.frame));
    const float q = eased(easingOverride.value_or(from.easing), p);
    const auto mix = [q](float a, float b) { return a + (b - a) * q; };
    ArmatureKeyframe keyed = from;
    keyed.x = mix(from.x, to.x);
    keyed.y = mix(from.y, to.y);
    keyed.rotation = mix(from.rotation, to.rotation);
    keyed.scaleX = mix(from.scaleX, to.scaleX);
    keyed.scaleY = mix(from.scaleY, to.scaleY);
    keyed.opacity = static_cast<int>(std::lround(mix(static_cast<float>(from.opacity), static_cast<float>(to.opacity))));
    return keyed;
}

} // namespace

ArmatureAnimation* ArmatureAnimation::create(Armature* armature, AnimationData* data)
{
    return createAutoreleased<ArmatureAnimation>(armature, data);
}

bool ArmatureAnimation::init(Armature* armature, AnimationData* data)
{
    if (!armature || !data) {
        return false;
    }
    m_armature = armature;
    m_data = data;
    return true;
}

const std::string& ArmatureAnimation::getCurrentMovementID() const
{
    static const std::string none;
    return m_movement ? m_movement->name : none;
}

std::vector<BonePose> ArmatureAnimation::sampleMovement(const ArmatureMovement& movement, double frame) const
{
    std::vector<BonePose> poses;
    for (const Bone* bone : m_armature->getBones()) {
        BonePose pose = BonePose::fromBind(bone->getBoneData());
        if (const ArmatureBoneTrack* track = movement.trackOf(bone->getBoneIndex())) {
            const ArmatureKeyframe keyed = keyedAt(*track, frame, m_easingOverride);
            pose.x += keyed.x;
            pose.y += keyed.y;
            pose.rotation += keyed.rotation;
            pose.scaleX *= keyed.scaleX;
            pose.scaleY *= keyed.scaleY;
            pose.opacity = keyed.opacity;
            pose.display = keyed.display;
        }
        poses.push_back(pose);
    }
    return poses;
}

void ArmatureAnimation::play(const std::string& movementName, int durationTo, int loop, int tweenEasing)
{
    const ArmatureMovement* movement = m_data->getMovement(movementName);
    if (!movement) {
        log("ArmatureAnimation: armature \"%s\" has no movement \"%s\"; nothing is played", m_data->getName().c_str(),
            movementName.c_str());
        return;
    }
    m_blendFrom = durationTo > 0 ? m_armature->currentPoses() : std::vector<BonePose>{};
    m_blendFrames = durationTo > 0 ? durationTo : 0;
    m_blendDone = 0;
    m_movement = movement;
    m_easingOverride = easingOverrideFor(tweenEasing, movementName);
    m_loopRequest = loop;
    m_time = 0.0;
    m_playing = true;
    m_paused = false;
    m_complete = false;
    m_startReported = false;
    m_frameZeroDue = true;
    ++m_playCount;
    if (m_blendFrames == 0) {
        showFrame(0.0);
    }
}

void ArmatureAnimation::playWithIndex(int index, int durationTo, int loop)
{
    const ArmatureMovement* movement = m_data->getMovementAt(index);
    if (!movement) {
        log("ArmatureAnimation: armature \"%s\" has no movement number %d (it has %d); nothing is played",
            m_data->getName().c_str(), index, m_data->getMovementCount());
        return;
    }
    play(movement->name, durationTo, loop);
}

void ArmatureAnimation::stop() { m_playing = false; }

bool ArmatureAnimation::loops() const
{
    return m_loopRequest < 0 ? m_movement->loop : m_loopRequest > 0;
}

void ArmatureAnimation::showFrame(double frame) { m_armature->applyPoses(sampleMovement(*m_movement, frame)); }

bool ArmatureAnimation::reportMovementEvent(MovementEventType type)
{
    const unsigned playing = m_playCount;
    if (m_onMovement) {
        m_onMovement(m_armature, type, m_movement->name);
    }
    return playing == m_playCount;
}

bool ArmatureAnimation::reportFrameEvents(double from, double to, bool includeFrom)
{
    const unsigned playing = m_playCount;
    for (const ArmatureFrameEvent& event : m_movement->events) {
        const bool reached = (event.frame > from || (includeFrom && event.frame == from)) && event.frame <= to;
        if (!reached || !m_onFrame) {
            continue;
        }
        showFrame(event.frame);
        m_onFrame(m_armature->getBones()[static_cast<std::size_t>(event.bone)], event.name, event.frame,
                  static_cast<int>(to));
        if (playing != m_playCount) {
            return false;
        }
    }
    return true;
}

bool ArmatureAnimation::stepBlend()
{
    ++m_blendDone;
    const std::vector<BonePose> target = sampleMovement(*m_movement, 0.0);
    std::vector<BonePose> poses;
    const float t = static_cast<float>(m_blendDone) / static_cast<float>(m_blendFrames);
    for (std::size_t i = 0; i < target.size(); ++i) {
        poses.push_back(i < m_blendFrom.size() ? BonePose::blend(m_blendFrom[i], target[i], t) : target[i]);
    }
    m_armature->applyPoses(poses);
    if (m_blendDone >= m_blendFrames) {
        m_blendFrames = 0;
        m_blendFrom.clear();
    }
    return true;
}

void ArmatureAnimation::update()
{
    if (!m_movement || !m_playing || m_paused) {
        return;
    }
    // A callback may remove the armature from the tree; it must live until this frame is done.
    const RefPtr<Armature> keepAlive(m_armature);
    const bool firstFrame = !m_startReported;
    if (firstFrame) {
        m_startReported = true;
        if (!reportMovementEvent(MovementEventType::START)) {
            return;
        }
    }
    if (m_blendFrames > 0) {
        stepBlend();
        return;
    }
    advanceMovement();
}

void ArmatureAnimation::advanceMovement()
{
    const double duration = m_movement->duration;
    double from = m_time;
    bool includeFrom = std::exchange(m_frameZeroDue, false);
    double to = m_time + static_cast<double>(m_movement->speed);
    while (to >= duration) {
        if (!reportFrameEvents(from, duration, includeFrom)) {
            return;
        }
        if (!loops()) {
            m_time = duration;
            showFrame(duration);
            m_playing = false;
            m_complete = true;
            reportMovementEvent(MovementEventType::COMPLETE);
            return;
        }
        if (!reportMovementEvent(MovementEventType::LOOP_COMPLETE)) {
            return;
        }
        to -= duration;
        from = 0.0;
        includeFrom = true;
    }
    if (reportFrameEvents(from, to, includeFrom)) {
        m_time = to;
        showFrame(to);
    }
}

} // namespace engine
