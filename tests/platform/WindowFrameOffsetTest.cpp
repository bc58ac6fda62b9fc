#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "WindowFrameOffset.h"

namespace {

struct Report {
    int x, y;
    unsigned long long ticks;
};

struct OffsetCase {
    const char* what;
    std::vector<Report> reports;  // after the window asked for (100, 50) opened at tick 1000
    int reportedX, reportedY;     // where the window is when it is stored
    int storedX, storedY;
};

// What the window manager makes of the position asked for is taken off what is stored; a move
// once the window has settled is the player's and is kept.
TEST(WindowFrameOffsetTest, StoresThePositionToAskForNextTime)
{
    constexpr unsigned long long kShown = 1000;
    constexpr unsigned long long kSettled = kShown + WindowFrameOffset::kSettleMilliseconds;
    const OffsetCase cases[] = {
        {"no window manager: the window is where it was asked", {}, 100, 50, 100, 50},
        {"framed: the client area below the title bar and right of the border", {{101, 70, kShown + 5}}, 101, 70, 100, 50},
        {"a window manager still starting places it late", {{100, 50, kShown + 5}, {101, 70, kSettled}}, 101, 70, 100, 50},
        {"moved by the player afterwards", {{101, 70, kShown + 5}, {401, 270, kSettled + 1}}, 401, 270, 400, 250},
        {"moved only by the player", {{300, 200, kSettled + 1}}, 300, 200, 300, 200},
        {"pushed back onto the screen", {{0, 20, kShown + 5}}, 0, 20, 100, 50},
    };
    for (const OffsetCase& c : cases) {
        WindowFrameOffset offset;
        offset.settleFrom(100, 50, kShown);
        for (const Report& report : c.reports) {
            offset.noteReported(report.x, report.y, report.ticks);
        }
        EXPECT_EQ(offset.askedX(c.reportedX), c.storedX) << c.what;
        EXPECT_EQ(offset.askedY(c.reportedY), c.storedY) << c.what;
    }
}

// Leaving full screen the window returns to the position kept for it, framed again.
TEST(WindowFrameOffsetTest, SettlesAgainWhenTheWindowLeavesFullScreen)
{
    WindowFrameOffset offset;
    offset.settleFrom(100, 50, 0);
    offset.noteReported(101, 70, 5);
    offset.settleFrom(100, 50, 60000);
    offset.noteReported(102, 90, 60005);
    EXPECT_EQ(offset.askedX(102), 100);
    EXPECT_EQ(offset.askedY(90), 50);
}

} // namespace
