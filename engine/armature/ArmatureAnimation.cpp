/*
 * Plays one movement at a time on an armature, one step per update. play resets the state and
 * either shows frame 0 or saves the current poses for a blend. The first update reports START;
 * updates then work through the blend, and after it through the movement, reporting events on the
 * way. Callbacks may call play again, so m_playCount is compared around them, and a change
 * abandons the rest of the old step.
 */
#include "engine/armature/ArmatureAnimation.h"

#include <utility>

#include "engine/armature/Armature.h"
#include "engine/armature/Bone.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

// An empty result means the easing in the file applies. That covers values from
// kTweenEasingFromFile up and, with a log line, values outside None to QuadInOut.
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
    // Static, so that a reference can be returned when nothing has been played.
    static const std::string none;
    return m_movement ? m_movement->name : none;
}

void ArmatureAnimation::play(const std::string& movementName, int durationTo, int loop, int tweenEasing)
{
    // An unknown name returns before any state changes, so the current movement carries on.
    const AnimationMovement* movement = m_data->getMovement(movementName);
    if (!movement) {
        log("ArmatureAnimation: armature \"%s\" has no movement \"%s\"; nothing is played", m_data->getName().c_str(),
            movementName.c_str());
        return;
    }
    // Needs its own copy, because each blend step overwrites the armature's current poses.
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
    // Tells a report function further up the call stack that its movement has been replaced.
    ++m_playCount;
    if (m_blendFrames == 0) {
        showFrame(0.0);
    }
}

void ArmatureAnimation::playWithIndex(int index, int durationTo, int loop)
{
    const AnimationMovement* movement = m_data->getMovementAt(index);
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
    // A negative request defers to the movement's own flag, 0 plays once and a positive value
    // loops. The flag is read at each end, so a change during play counts from the next end on.
    return m_loopRequest < 0 ? m_movement->loop : m_loopRequest > 0;
}

std::span<const BonePlacement> ArmatureAnimation::placementsAt(double frame)
{
    return m_data->poses().placementsAt(m_movement->index, frame, m_easingOverride, m_scratch);
}

void ArmatureAnimation::showFrame(double frame) { m_armature->applyPlacements(placementsAt(frame)); }

bool ArmatureAnimation::reportMovementEvent(MovementEventType type)
{
    const unsigned playing = m_playCount;
    if (m_onMovement) {
        // A copy: the callback may set another one, which would destroy this one mid-call.
        const MovementEventCallback callback = m_onMovement;
        callback(m_armature, type, m_movement->name);
    }
    // False when the callback started another movement; the caller must then leave the new state
    // alone.
    return playing == m_playCount;
}

bool ArmatureAnimation::reportFrameEvents(double from, double to, bool includeFrom)
{
    const unsigned playing = m_playCount;
    for (const ArmatureFrameEvent& event : m_movement->source->events) {
        // The range excludes from and includes to, so an event on a step boundary fires once: with
        // steps 0 to 2 and 2 to 4, an event at frame 2 belongs to the first. includeFrom adds
        // frame 0 at the start of play and after a loop.
        const bool reached = (event.frame > from || (includeFrom && event.frame == from)) && event.frame <= to;
        if (!reached || !m_onFrame) {
            continue;
        }
        // Puts the bones at the event's own frame, so the callback sees them there and not where
        // the last step ended.
        showFrame(event.frame);
        const FrameEventCallback callback = m_onFrame;  // it may set another one
        callback(m_armature->getBones()[static_cast<std::size_t>(event.bone)], event.name, event.frame,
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
    const std::span<const BonePlacement> target = placementsAt(0.0);
    std::vector<BonePose> poses;
    // Counted after the increment, so a blend of 4 frames uses 0.25, 0.5, 0.75 and 1 and ends
    // exactly on frame 0 of the movement.
    const float t = static_cast<float>(m_blendDone) / static_cast<float>(m_blendFrames);
    for (std::size_t i = 0; i < target.size(); ++i) {
        // A bone without a saved pose takes the target pose at once.
        poses.push_back(i < m_blendFrom.size() ? BonePose::blend(m_blendFrom[i], target[i].pose, t) : target[i].pose);
    }
    m_armature->applyPoses(poses);
    if (m_blendDone >= m_blendFrames) {
        // Zero sends the next update on to advanceMovement.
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
        // Set before the callback: a play call inside it clears the flag again, so the new
        // movement gets its own START.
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
    const double duration = m_movement->source->duration;
    double from = m_time;
    // Cleared as it is read, so events at frame 0 are included only in the first step after play.
    bool includeFrom = std::exchange(m_frameZeroDue, false);
    double to = m_time + static_cast<double>(m_movement->source->speed);
    // With duration 10, time 9 and speed 3, to is 12: events up to 10 fire, LOOP_COMPLETE is
    // reported, and the rest runs from 0 to 2.
    while (to >= duration) {
        if (!reportFrameEvents(from, duration, includeFrom)) {
            return;
        }
        if (!loops()) {
            m_time = duration;
            showFrame(duration);
            // The finished state is set before COMPLETE is reported, so a play call in that
            // callback is not undone afterwards.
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
    // Time is stored only if no callback started another movement, since it would overwrite the
    // new one's m_time.
    if (reportFrameEvents(from, to, includeFrom)) {
        m_time = to;
        showFrame(to);
    }
}

} // namespace engine
