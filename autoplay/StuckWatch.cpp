/*
 * Counts three separate spells of frames (idle, same date, same picture) and keeps the reason of
 * whichever reaches its limit first.
 */
#include "autoplay/StuckWatch.h"

void StuckWatch::frame(bool acted, bool inBattle, unsigned long long fingerprint)
{
    m_idleFrames = acted ? 0 : m_idleFrames + 1;
    if (m_idleFrames >= (inBattle ? kIdleFramesInBattle : kIdleFrames) && m_reason.empty()) {
        m_reason = "no usable widget for " + std::to_string(m_idleFrames) + " frames (10 in-game days)";
    }
    ++m_framesOnOneDate;
    if (m_monthFrames > 0 && m_framesOnOneDate >= m_monthFrames && m_reason.empty()) {
        m_reason = "the date has not moved for " + std::to_string(m_framesOnOneDate) + " frames (an in-game month)";
    }
    // The fingerprint is read only on every 30th call, the one wantsFingerprint() announces; its
    // value on other calls is ignored.
    if (++m_framesSinceSample < kSampleEvery) {
        return;
    }
    m_framesSinceSample = 0;
    if (m_haveFingerprint && fingerprint == m_lastFingerprint) {
        // The first sample is only a baseline: 20 equal ones after it make 600.
        m_stillFrames += kSampleEvery;
    } else {
        m_stillFrames = 0;
    }
    m_lastFingerprint = fingerprint;
    m_haveFingerprint = true;
    if (m_stillFrames >= kStillFrames && m_reason.empty()) {
        m_reason = "the scene has not changed for " + std::to_string(m_stillFrames) + " frames (10 seconds)";
    }
}

void StuckWatch::dateSeen(int dayIndex)
{
    // A step back in time counts as a change too.
    if (dayIndex != m_dayIndex) {
        m_dayIndex = dayIndex;
        m_framesOnOneDate = 0;
    }
}
