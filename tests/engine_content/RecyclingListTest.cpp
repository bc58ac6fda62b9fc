// A long list in a scroll view with widgets only for the rows in sight: built, handed on as the
// list scrolls, found and scrolled to by the test driver as a player would.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/2d/Scene.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiLayer.h"
#include "engine/ui/UiTestDriver.h"
#include "WidgetTestSupport.h"

using namespace engine;
using namespace engine::ui;

namespace {

constexpr float kRow = 100.0f;
constexpr int kRows = 1000;

// A 200 x 240 list at (500, 100) of 1000 rows, one a row, 100 high: row k's centre stands
// (1000 - k) * 100 - 50 above the content's bottom. Row k shows the text "k" in its widget's name
// and counts the binds it saw.
class RecyclingListTest : public uitest::WidgetTest {
protected:
    void SetUp() override
    {
        uitest::WidgetTest::SetUp();
        m_list = listOnANewScene(m_layer, kRow * kRows);
        auto recycler = std::make_unique<RecyclingList>(
            *m_list, kRow,
            [this] {
                ++m_made;
                Widget* widget = Widget::create();
                widget->setSize(Size(100, 90));
                widget->setTouchEnabled(true);
                return widget;
            },
            [this](Widget& widget, int index) {
                widget.setTag(index);
                ++m_binds;
            },
            [](int index) { return "row_" + std::to_string(index); });
        m_rows = recycler.get();
        m_list->setRowRecycler(std::move(recycler));
        std::vector<RecyclingList::Row> rows;
        for (int k = 0; k < kRows; ++k) {
            rows.push_back({k, Vec2(100, (kRows - k) * kRow - kRow / 2)});
        }
        m_rows->setRows(rows);
        Director::getInstance()->runWithScene(static_cast<Scene*>(m_layer->getParent()));
        m_driver.advanceFrames(1);
    }

    // The rows that have a widget in the list now, each checked to show its own row.
    std::set<int> builtRows() const
    {
        std::set<int> built;
        for (Node* child : m_list->getChildren()) {
            auto* widget = static_cast<Widget*>(child);
            EXPECT_EQ(widget->getName(), "row_" + std::to_string(widget->getTag()));
            EXPECT_EQ(m_rows->widgetOf(widget->getTag()), widget);
            EXPECT_EQ(widget->getPositionY(), (kRows - widget->getTag()) * kRow - kRow / 2);
            built.insert(widget->getTag());
        }
        return built;
    }

    RefPtr<UiLayer> m_layer;
    RefPtr<ScrollView> m_list;
    RecyclingList* m_rows = nullptr;
    UiTestDriver m_driver;
    int m_made = 0;
    int m_binds = 0;
};

TEST_F(RecyclingListTest, OnlyTheRowsInSightAndOneBeyondEachEdgeHaveWidgets)
{
    // The top 240 of the content shows rows 0 to 2; one row beyond the bottom edge is kept ready.
    EXPECT_EQ(builtRows(), (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(m_made, 4);
    EXPECT_TRUE(m_driver.isShown("row_1"));
    EXPECT_FALSE(m_driver.isShown("row_500"));
    EXPECT_EQ(m_rows->widgetOf(500), nullptr);
}

TEST_F(RecyclingListTest, ScrollingHandsTheWidgetsOnWithoutMakingNewOnes)
{
    const struct Case {
        float percent;
        std::set<int> rows;
    } cases[] = {
        {50.0f, {497, 498, 499, 500, 501, 502}},
        {100.0f, {996, 997, 998, 999}},
        {0.0f, {0, 1, 2, 3}},
    };
    int mostBuilt = 0;
    for (const Case& c : cases) {
        m_rows->scrollToPercent(c.percent);
        const std::set<int> built = builtRows();
        mostBuilt = std::max(mostBuilt, static_cast<int>(built.size()));
        EXPECT_EQ(built, c.rows) << c.percent;
    }
    EXPECT_EQ(m_made, mostBuilt) << "a widget is made only when more rows are in sight than ever";
}

TEST_F(RecyclingListTest, ADragStepThatShowsANewRowBindsOnlyThatRow)
{
    const int before = m_binds;
    const Vec2 centre = m_list->convertToWorldSpace(Vec2(100, 120));
    ASSERT_TRUE(m_driver.drag(centre, centre + Vec2(0, 60), 3));
    EXPECT_EQ(m_binds - before, 1) << "row 4 came within a row of the bottom edge";
    EXPECT_EQ(builtRows(), (std::set<int>{0, 1, 2, 3, 4}));
}

TEST_F(RecyclingListTest, TheDriverScrollsToARowOutOfSightAndTapsIt)
{
    EXPECT_FALSE(m_driver.tap("row_700")) << "out of sight, so no player can tap it yet";
    ASSERT_TRUE(m_driver.scrollToRow("row_700"));
    EXPECT_TRUE(m_driver.isShown("row_700"));
    EXPECT_TRUE(m_driver.tap("row_700"));
    EXPECT_TRUE(m_driver.scrollToRow("list/row_999"));
    EXPECT_TRUE(m_driver.tap("row_999"));
    EXPECT_FALSE(m_driver.scrollToRow("row_1000")) << "no such row";
    EXPECT_FALSE(m_driver.scrollToRow("other/row_3")) << "no such list";
}

TEST_F(RecyclingListTest, NewRowsKeepTheWidgetsOfRowsStillInSight)
{
    Widget* second = m_rows->widgetOf(1);
    std::vector<RecyclingList::Row> rows;
    for (int k = 1; k < kRows; ++k) {
        rows.push_back({k, Vec2(100, (kRows - k + 1) * kRow - kRow / 2)});
    }
    m_rows->setRows(rows);  // row 0 gone, the others one place up
    EXPECT_EQ(m_rows->widgetOf(1), second);
    EXPECT_EQ(m_rows->widgetOf(0), nullptr);
    EXPECT_EQ(m_rows->rowOf(second), 1);
    EXPECT_EQ(second->getPositionY(), kRows * kRow - kRow / 2);
    EXPECT_NE(m_rows->widgetOf(4), nullptr);
}

} // namespace
