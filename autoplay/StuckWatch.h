#pragma once

#include <string>

// Tells when the automatic player is stuck: no widget it could use for ten in-game days of frames
// (a day is at most 300 frames), a scene whose picture has not changed for ten seconds of
// frames, or a date on the map that has not moved for an in-game month of frames at the slower
// speed (busy in a loop of taps that get nowhere). Battles are watched for a longer idle spell:
// the player only waits for their end.
class StuckWatch {
public:
    // `monthFrames`: how many frames an in-game month lasts at the slower speed; 0 leaves the date
    // unwatched.
    explicit StuckWatch(long monthFrames = 0) : m_monthFrames(monthFrames) {}

    static constexpr long kIdleFrames = 10 * 300;
    static constexpr long kIdleFramesInBattle = 5 * kIdleFrames;
    static constexpr long kStillFrames = 10 * 60;
    static constexpr long kSampleEvery = 30;

    // One frame ran; `acted` when the player used a widget on it or chose to let time run.
    void frame(bool acted, bool inBattle, unsigned long long fingerprint);
    // The date the map shows, as a count of days; only a change of it resets the month's spell.
    void dateSeen(int dayIndex);
    // Whether a fingerprint is wanted on the next frame (they are taken every kSampleEvery frames).
    bool wantsFingerprint() const { return m_framesSinceSample + 1 >= kSampleEvery; }
    // Empty while all is well; else why the player is stuck.
    const std::string& reason() const { return m_reason; }

private:
    long m_monthFrames = 0;
    long m_framesOnOneDate = 0;
    int m_dayIndex = -1;
    long m_idleFrames = 0;
    long m_stillFrames = 0;
    long m_framesSinceSample = 0;
    unsigned long long m_lastFingerprint = 0;
    bool m_haveFingerprint = false;
    std::string m_reason;
};
