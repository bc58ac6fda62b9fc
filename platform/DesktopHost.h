#pragma once

#include <string>
#include <utility>
#include <vector>

#include "TrackEventLog.h"
#include "engine/base/RefPtr.h"

class RewardVideoOverlay;

// The desktop stand-in for the host activity. It offers the game the host methods of a phone
// host through the engine's host bridge and answers through the native entry points, as the
// phone host would, but nothing leaves the machine:
// - tracking events go to events.jsonl in the data folder (TrackEventLog);
// - a reward "video" is ready at most once per kRewardIntervalSeconds of play, counted on a play
//   clock kept in the settings store, so restarting the game does not bring it back sooner;
//   "watching" it shows RewardVideoOverlay over the running scene for kVideoFrames, then the
//   host reports state 3;
// - the advertising wall shows nothing;
// - the close request asks the player in a dialog, or takes the scripted answer when headless.
class DesktopHost {
public:
    enum class CloseAnswer { AskPlayer, Confirm, Cancel };

    static constexpr int kVideoFrames = 180;
    static constexpr int kRewardIntervalSeconds = 600;
    static constexpr const char* kPlaySecondsKey = "host_play_seconds";
    static constexpr const char* kLastRewardKey = "host_last_reward_at";

    static DesktopHost* getInstance();

    // Registers the host methods, opens the event log in the writable folder and reads the play
    // clock from the settings store.
    void install(CloseAnswer closeAnswer);
    void setCloseAnswer(CloseAnswer answer) { m_closeAnswer = answer; }

    // One frame of play (FrameStep runs it after the director's frame): the play clock and the
    // video that is playing.
    void update();

    bool isVideoReady() const;
    bool isVideoPlaying() const { return m_videoFramesLeft > 0; }
    int getPlaySeconds() const { return m_playSeconds; }
    // The events in the current file of the log, as (name, value), oldest first.
    std::vector<std::pair<std::string, std::string>> trackedEvents() const;

private:
    DesktopHost() = default;
    void registerMethods();
    void startVideo();
    void finishVideo();
    void advancePlayClock();
    void answerCloseRequest();
    bool askPlayerToLeave() const;

    CloseAnswer m_closeAnswer = CloseAnswer::AskPlayer;
    TrackEventLog m_eventLog;
    int m_videoFramesLeft = 0;
    int m_playFrames = 0;
    int m_playSeconds = 0;
    int m_lastRewardAt = 0;
    engine::RefPtr<RewardVideoOverlay> m_pOverlay;
};
