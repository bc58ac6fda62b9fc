#pragma once

#include "Samples.h"
#include "SceneFrame.h"

namespace bench {

// The measured frames of one run, each split into its update and its drawing.
class FrameSamples {
public:
    void add(const FrameTimes& frame);
    const Samples& frames() const { return m_frames; }
    const Samples& updates() const { return m_updates; }
    const Samples& draws() const { return m_draws; }

private:
    Samples m_frames;
    Samples m_updates;
    Samples m_draws;
};

} // namespace bench
