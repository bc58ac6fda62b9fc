/*
 * Files each frame's total, update and drawing times in parallel series.
 */
#include "FrameSamples.h"

namespace bench {

void FrameSamples::add(const FrameTimes& frame)
{
    m_frames.add(frame.totalMs());
    m_updates.add(frame.updateMs);
    m_draws.add(frame.drawMs);
}

} // namespace bench
