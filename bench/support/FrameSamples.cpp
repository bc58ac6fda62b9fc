/*
 * Appends every frame to three parallel lists and takes each median separately, so the update and
 * draw medians need not add up to the frame median.
 */
#include "FrameSamples.h"

#include "Timing.h"

void FrameSamples::add(const bench::FrameTimes& frame)
{
    m_frames.push_back(frame.totalMs());
    m_updates.push_back(frame.updateMs);
    m_draws.push_back(frame.drawMs);
}

double FrameSamples::medianFrameMs() const
{
    return bench::median(m_frames);
}

double FrameSamples::medianUpdateMs() const
{
    return bench::median(m_updates);
}

double FrameSamples::medianDrawMs() const
{
    return bench::median(m_draws);
}
