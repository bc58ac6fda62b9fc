/*
 * Prints results and returns whether they met their goals. Whole frames and other timings share
 * printRow, so one rule, the slowest sample, decides every row of the table; single figures are
 * judged as they are.
 */
#include "Report.h"

#include <cstdio>

#include "FrameSamples.h"
#include "Samples.h"

namespace bench {

namespace {

// "met", or "not met: worst 3.120 ms" so that a miss is read with its figure.
std::string judged(double figure, const Goal& goal, const char* which)
{
    if (goal.metBy(figure)) {
        return verdict(true);
    }
    char text[64];
    // The extra space appears only when which is not empty: "not met: worst 18.650 ms" against
    // "not met: 1999.000 x".
    std::snprintf(text, sizeof text, "%s: %s%s%.3f %s", verdict(false), which, *which ? " " : "", figure, goal.unit);
    return text;
}

bool printRow(const std::string& renderer, const std::string& phase, const Samples& times, const char* update,
              const char* draw, const Goal& goal)
{
    const bool met = goal.metBy(times.worst());
    // The column widths repeat those of printFrameHeader; change both together or the table no
    // longer lines up.
    std::printf("%-18s %-20s %6zu %8.3f %8.3f %8.3f %8s %8s  %-10s %s\n", renderer.c_str(), phase.c_str(),
                times.count(), times.median(), times.percentile(99), times.worst(), update, draw,
                goal.describe().c_str(), judged(times.worst(), goal, "worst").c_str());
    return met;
}

std::string milliseconds(double value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

} // namespace

void printFrameHeader()
{
    std::printf("%-18s %-20s %6s %8s %8s %8s %8s %8s  %-10s %s\n", "renderer", "phase", "frames", "median", "p99",
                "worst", "update", "draw", "goal", "verdict (on the worst)");
}

bool printFrameRow(const std::string& renderer, const std::string& phase, const FrameSamples& frames,
                   const Goal& goal)
{
    // The two medians are taken separately, so they need not add up to the median of the whole
    // frames. The temporary strings live until printRow returns, which keeps their pointers valid.
    return printRow(renderer, phase, frames.frames(), milliseconds(frames.updates().median()).c_str(),
                    milliseconds(frames.draws().median()).c_str(), goal);
}

bool printTimingRow(const std::string& renderer, const std::string& phase, const Samples& times, const Goal& goal)
{
    return printRow(renderer, phase, times, "-", "-", goal);
}

bool printFigure(const std::string& what, double figure, const Goal& goal)
{
    std::printf("  %s: %.3f %s (goal %s): %s\n", what.c_str(), figure, goal.unit, goal.describe().c_str(),
                judged(figure, goal, "").c_str());
    return goal.metBy(figure);
}

} // namespace bench
