#pragma once

#include <vector>

#include "SceneFrame.h"

// The measured frames of one run, each split into its update and its drawing, summed up by their
// medians.
class FrameSamples {
public:
    void add(const bench::FrameTimes& frame);
    double medianFrameMs() const;
    double medianUpdateMs() const;
    double medianDrawMs() const;

private:
    std::vector<double> m_frames;
    std::vector<double> m_updates;
    std::vector<double> m_draws;
};
