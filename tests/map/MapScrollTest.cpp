// Moving the map as a desktop player does: the wheel (Shift turns it sideways on the desktop)
// glides the map, the arrow keys and W A S D move it while held, always within the map's edges,
// and neither while a panel or the teaching picture lies over it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Classes/map/MapKeyScroll.h"
#include "Classes/shell/CodeWidgetNames.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/ScrollView.h"
#include "map/MapPanelFixture.h"

namespace {

using engine::KeyCode;
using engine::Vec2;

constexpr int kGlideFrames = static_cast<int>(engine::ui::ScrollView::kGlideSeconds * 60) + 1;
const Vec2 kOpenLand(480, 330);  // no city, button or panel there when the map opens

class MapScrollTest : public MapPanelFixture {
protected:
    engine::ui::ScrollView* view() { return ui().findAs<engine::ui::ScrollView>(MapUi::map); }
    // Where the map's content lies: (0, 0) shows its bottom-left corner, x and y fall as the
    // view goes right and up.
    Vec2 content() { return view()->getInnerContainer()->getPosition(); }
    float lowestX() { return view()->getContentSize().width - view()->getInnerContainerSize().width; }
    float lowestY() { return view()->getContentSize().height - view()->getInnerContainerSize().height; }
    void hold(const std::vector<KeyCode>& keys, int frames)
    {
        for (KeyCode key : keys) ASSERT_TRUE(passes(ui().holdKey(key)));
        ui().advanceFrames(frames);
        for (KeyCode key : keys) ui().letGoOfKey(key);
    }
    // What holding a key for `frames` frames travels: each frame a step faster, up to the fastest.
    static float travel(int frames)
    {
        float sum = 0;
        for (int i = 0; i < frames; ++i) {
            sum += std::min(MapKeyScroll::kFastestStep, MapKeyScroll::kFirstStep + MapKeyScroll::kStepGrowth * i);
        }
        return sum;
    }
};

// The map opens on its bottom-left corner: the wheel glides up and right from there and stops
// at the edges.
TEST_F(MapScrollTest, TheWheelGlidesTheMapWithinItsEdges)
{
    enterMap();
    ASSERT_EQ(content(), Vec2(0, 0));
    struct Turn {
        Vec2 amount;
        Vec2 expected;  // where the content settles, relative to where it was
    };
    const Turn turns[] = {
        {{0, 90}, {0, -90}},       // up: the content goes down
        {{90, 0}, {-90, 0}},       // to the right (Shift + wheel down on the desktop)
        {{0, -90}, {0, 90}},       // down again
        {{-500, 0}, {90, 0}},      // far left: only back to the left edge
        {{0, -90}, {0, 0}},        // at the bottom edge: nowhere to go
    };
    for (const Turn& turn : turns) {
        SCOPED_TRACE(std::to_string(turn.amount.x) + "," + std::to_string(turn.amount.y));
        const Vec2 before = content();
        ASSERT_TRUE(passes(ui().turnWheel(kOpenLand, turn.amount)));
        ui().advanceFrames(1);
        const Vec2 first = content();
        if (turn.expected != Vec2(0, 0)) {
            EXPECT_NE(first, before + turn.expected) << "a glide, not a jump";
            EXPECT_NE(first, before) << "it starts at once";
        }
        ui().advanceFrames(kGlideFrames);
        EXPECT_EQ(content(), before + turn.expected);
    }
    // Notch after notch adds up, as far as the top edge.
    for (int notch = 0; notch < 30; ++notch) {
        ASSERT_TRUE(passes(ui().turnWheel(kOpenLand, Vec2(0, 90))));
        ui().advanceFrames(2);
    }
    ui().advanceFrames(kGlideFrames);
    EXPECT_EQ(content(), Vec2(0, lowestY()));
}

// Each key moves the map its way while held, faster over the first frames; the arrows and
// W A S D are the same keys, two of one direction move no faster, and opposite ones cancel out.
TEST_F(MapScrollTest, HeldArrowsAndWasdMoveTheMapWhileHeld)
{
    enterMap();
    // From the middle of the map, so that every way is open.
    view()->scrollBy(Vec2(-lowestX() / 2, -lowestY() / 2), false);
    const float twenty = travel(20);
    struct Hold {
        std::vector<KeyCode> keys;
        Vec2 moved;  // of the content
    };
    const Hold holds[] = {
        {{KeyCode::Right}, {-twenty, 0}}, {{KeyCode::Left}, {twenty, 0}}, {{KeyCode::D}, {-twenty, 0}},
        {{KeyCode::A}, {twenty, 0}},      {{KeyCode::Up}, {0, -twenty}}, {{KeyCode::Down}, {0, twenty}},
        {{KeyCode::W}, {0, -twenty}},     {{KeyCode::S}, {0, twenty}},   {{KeyCode::Up, KeyCode::W}, {0, -twenty}},
        {{KeyCode::Down}, {0, twenty}},   {{KeyCode::Left, KeyCode::Right}, {0, 0}},
        {{KeyCode::Up, KeyCode::Right}, {-twenty, -twenty}},
    };
    for (const Hold& hold : holds) {
        SCOPED_TRACE(testing::PrintToString(hold.moved.x) + "," + testing::PrintToString(hold.moved.y));
        const Vec2 before = content();
        this->hold(hold.keys, 20);
        EXPECT_EQ(content(), before + hold.moved);
        ui().advanceFrames(10);
        EXPECT_EQ(content(), before + hold.moved) << "let go, it stops";
    }
    EXPECT_GT(travel(20), 20 * MapKeyScroll::kFirstStep) << "a held key speeds up";
    hold({KeyCode::Left, KeyCode::Down}, 600);
    EXPECT_EQ(content(), Vec2(0, 0)) << "no further than the bottom-left corner";
}

// While a panel or the teaching picture lies over the map, neither the wheel nor the keys move
// it; a key still held when the panel closes moves it again.
TEST_F(MapScrollTest, NothingMovesTheMapUnderAPanelOrTheTeachingPicture)
{
    state()->m_bTeachMap = true;
    enterMap();
    ASSERT_TRUE(ui().isShown(CodeWidgetNames::kTeachClose));
    EXPECT_TRUE(passes(ui().turnWheel(kOpenLand, Vec2(0, 90)))) << "the shade takes the wheel";
    hold({KeyCode::Up}, 30);
    EXPECT_EQ(content(), Vec2(0, 0));
    ASSERT_TRUE(passes(ui().tap(CodeWidgetNames::kTeachClose)));

    tapAndSettle(MapUi::btn_role);
    ASSERT_TRUE(ui().isShown(MapUi::bound_role));
    ASSERT_TRUE(passes(ui().turnWheel(Vec2(900, 300), Vec2(0, 90))));  // beside the panel, on the shade
    ASSERT_TRUE(passes(ui().holdKey(KeyCode::Up)));
    ui().advanceFrames(30);
    EXPECT_EQ(content(), Vec2(0, 0));
    ASSERT_TRUE(passes(ui().tap(layout::path(MapUi::bound_role, MapUi::btn_close))));
    ui().advanceFrames(kPopupFrames);
    ui().letGoOfKey(KeyCode::Up);
    EXPECT_LT(content().y, 0.0f) << "held on after the panel closed, the key moves the map";
}

} // namespace
