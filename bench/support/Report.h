#pragma once

#include <string>

#include "Goal.h"
#include "Goals.h"

namespace bench {

class FrameSamples;
class Samples;

// The table every frame benchmark prints: one row per renderer and phase of a scene, with the
// median, the 99th percentile and the slowest frame, the update's and the drawing's medians, and
// the verdict, which is the slowest frame's.
void printFrameHeader();
// True when the slowest frame met `goal`.
bool printFrameRow(const std::string& renderer, const std::string& phase, const FrameSamples& frames,
                   const Goal& goal = goals::kSceneFrame);
// A row of timings that are not whole frames (a touch, a panel opening), judged on the slowest.
bool printTimingRow(const std::string& renderer, const std::string& phase, const Samples& times, const Goal& goal);
// "  <what>: <figure> <unit> (goal <= ...): met" for a single figure.
bool printFigure(const std::string& what, double figure, const Goal& goal);

} // namespace bench
