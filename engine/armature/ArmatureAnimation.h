#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/armature/AnimationData.h"
#include "engine/armature/BonePose.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/formats/ArmatureData.h"

namespace engine {

class Armature;
class Bone;

enum class MovementEventType { START = 0, COMPLETE = 1, LOOP_COMPLETE = 2 };

// The movement player of one armature. It advances one frame of the movement (times the
// movement's speed) per engine frame, driven by the armature's per-frame update, so N frames of
// the game are N frames of the animation.
//
// Timeline of a movement of `duration` D: `play` shows frame 0 at once; the first update after it
// reports START and reaches frame 1 (at speed 1). A movement that does not loop reaches D on its
// D-th update, shows frame D, reports COMPLETE and stops there. A looping one reports
// LOOP_COMPLETE each time it passes D and goes on from frame 0. A frame event at frame f is
// reported when the play head reaches f, with the bone placed as at f, in every loop.
class ArmatureAnimation : public Ref {
public:
    using MovementEventCallback = std::function<void(Armature*, MovementEventType, const std::string& movementID)>;
    using FrameEventCallback =
        std::function<void(Bone*, const std::string& eventName, int originFrameIndex, int currentFrameIndex)>;

    static ArmatureAnimation* create(Armature* armature, AnimationData* data);

    // `durationTo`: frames over which the bones move from where they are to the movement's first
    // frame (-1 or 0: at once). `loop`: -1 the movement's own flag (read whenever the end is
    // reached, so changing it takes effect), 0 once, above 0 looping. `tweenEasing`: 10000 or
    // more keeps each keyframe's easing; -1..6 uses that easing for every keyframe of this play.
    // A name the armature lacks is logged and changes nothing.
    void play(const std::string& movementName, int durationTo = -1, int loop = -1,
              int tweenEasing = kTweenEasingFromFile);
    // The movement at `index` in the export's order; out of range is logged and changes nothing.
    void playWithIndex(int index, int durationTo = -1, int loop = -1);
    // Stops where it is; no event is reported.
    void stop();
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }

    bool isPlaying() const { return m_playing && !m_paused; }
    bool isPaused() const { return m_paused; }
    bool isComplete() const { return m_complete; }
    // The movement playing or last played, "" before the first play.
    const std::string& getCurrentMovementID() const;
    int getCurrentFrameIndex() const { return static_cast<int>(m_time); }
    int getMovementCount() const { return m_data->getMovementCount(); }
    AnimationData* getAnimationData() const { return m_data.get(); }

    void setMovementEventCallFunc(MovementEventCallback callback) { m_onMovement = std::move(callback); }
    void setFrameEventCallFunc(FrameEventCallback callback) { m_onFrame = std::move(callback); }

    // One engine frame; the armature calls it from its per-frame update.
    void update();

protected:
    ArmatureAnimation() = default;
    template <typename T, typename... Args>
    friend T* createAutoreleased(Args&&...);
    bool init(Armature* armature, AnimationData* data);

private:
    bool loops() const;
    std::span<const BonePlacement> placementsAt(double frame);
    void showFrame(double frame);
    // Reports the frame events in (from, to], or [from, to] when `includeFrom`; false when a
    // callback started another play, which then owns the rest of the frame.
    bool reportFrameEvents(double from, double to, bool includeFrom);
    bool reportMovementEvent(MovementEventType type);
    bool stepBlend();
    void advanceMovement();

    Armature* m_armature = nullptr;  // owns this player
    RefPtr<AnimationData> m_data;
    const AnimationMovement* m_movement = nullptr;
    std::optional<TweenEasing> m_easingOverride;
    int m_loopRequest = -1;
    double m_time = 0.0;
    bool m_playing = false;
    bool m_paused = false;
    bool m_complete = false;
    bool m_startReported = false;
    bool m_frameZeroDue = false;  // the events of frame 0 are still to be reported
    unsigned m_playCount = 0;  // tells a callback's new play apart from the one being advanced
    std::vector<BonePose> m_blendFrom;
    int m_blendFrames = 0;
    int m_blendDone = 0;
    std::vector<BonePlacement> m_scratch;  // a frame between whole frames
    MovementEventCallback m_onMovement;
    FrameEventCallback m_onFrame;
};

} // namespace engine
