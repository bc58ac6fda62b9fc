/*
 * Pins the arithmetic and the verdicts that benchmark results rest on: the sample statistics, the
 * goals' limits and what the printing functions return. Small helpers turn plain lists of numbers
 * into samples, so that a case can be checked by hand.
 */
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FrameSamples.h"
#include "Goals.h"
#include "Report.h"
#include "Samples.h"

namespace {

bench::Samples samplesOf(const std::vector<double>& values)
{
    bench::Samples samples;
    for (double value : values) {
        samples.add(value);
    }
    return samples;
}

struct SummaryCase {
    std::vector<double> values;
    double median, p99, worst, smallest;
};

TEST(BenchSamples, SumUpMedianPercentileWorstAndSmallest)
{
    // The empty case must give zeros, and the unsorted ones show that the order of adding does not
    // matter.
    const SummaryCase cases[] = {
        {{}, 0, 0, 0, 0},
        {{4}, 4, 4, 4, 4},
        {{3, 1, 2}, 2, 3, 3, 1},
        {{1, 4, 2, 3}, 2.5, 4, 4, 1},
        {std::vector<double>(99, 1.0), 1, 1, 1, 1},
    };
    for (const SummaryCase& c : cases) {
        const bench::Samples samples = samplesOf(c.values);
        EXPECT_DOUBLE_EQ(samples.median(), c.median) << c.values.size() << " values";
        EXPECT_DOUBLE_EQ(samples.percentile(99), c.p99) << c.values.size() << " values";
        EXPECT_DOUBLE_EQ(samples.worst(), c.worst) << c.values.size() << " values";
        EXPECT_DOUBLE_EQ(samples.smallest(), c.smallest) << c.values.size() << " values";
    }
    bench::Samples oneSlow = samplesOf(std::vector<double>(99, 1.0));
    // That makes 100 values: rank 99 still falls on a 1.0, and only rank 100 reaches the slow one.
    oneSlow.add(18.65);
    EXPECT_DOUBLE_EQ(oneSlow.percentile(99), 1.0);
    EXPECT_DOUBLE_EQ(oneSlow.percentile(100), 18.65);
    EXPECT_DOUBLE_EQ(oneSlow.total(), 99 + 18.65);
}

TEST(BenchGoals, AreMetUpToTheirLimitInTheirDirection)
{
    using bench::goals::kHeadlessBattle;
    using bench::goals::kSceneFrame;
    // The limit is a product of rounded fractions, hence the tolerance.
    EXPECT_NEAR(kSceneFrame.limit, 2.5, 0.01) << "15 % of a 60 Hz frame";
    EXPECT_TRUE(kSceneFrame.metBy(kSceneFrame.limit));
    EXPECT_FALSE(kSceneFrame.metBy(kSceneFrame.limit + 0.001));
    EXPECT_TRUE(kHeadlessBattle.metBy(2000));
    EXPECT_FALSE(kHeadlessBattle.metBy(1999.9));
    EXPECT_EQ(kSceneFrame.describe(), "<= 2.50 ms");
    EXPECT_EQ(kHeadlessBattle.describe(), ">= 2000 x");
    EXPECT_STREQ(bench::verdict(false), "not met");
}

bench::FrameSamples framesOf(const std::vector<double>& totals)
{
    bench::FrameSamples frames;
    for (double total : totals) {
        // The parts add up to the total again: 18.65 becomes 4.6625 of update and 13.9875 of
        // drawing.
        frames.add(bench::FrameTimes{total / 4, total * 3 / 4});
    }
    return frames;
}

// A run whose median is well inside the goal but one of whose frames is not has not met it.
TEST(BenchReport, JudgesAFrameTableRowOnItsWorstFrame)
{
    std::vector<double> quick(199, 1.0);
    EXPECT_TRUE(bench::printFrameRow("offscreen software", "quick", framesOf(quick)));
    // Among 200 frames the median and the 99th percentile (rank 198) both stay at 1.0, so only the
    // worst frame can fail the row.
    quick.push_back(18.65);
    EXPECT_FALSE(bench::printFrameRow("offscreen software", "one slow frame", framesOf(quick)));
    // The 1.0 values just meet this goal of 1 ms, so the miss comes from 18.65 alone.
    EXPECT_FALSE(bench::printTimingRow("offscreen software", "one slow touch", samplesOf(quick),
                                       bench::goals::kTouchHandling));
    // A goal of the other direction: 1999 falls short of at least 2000.
    EXPECT_FALSE(bench::printFigure("a speed", 1999, bench::goals::kHeadlessBattle));
    std::fflush(stdout);
}

} // namespace
