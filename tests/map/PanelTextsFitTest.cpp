// Every text the map's panels wrap from the data stays inside its box: each city's description on
// the level pop-up's inset and on the city info above its tax row, each god's task on the task
// panel's inset above its days, each hero's introduction on the role panel above its relations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Classes/data/DBHelper.h"
#include "Classes/state/GameConst.h"
#include "engine/ui/Helper.h"
#include "engine/ui/TextBMFont.h"
#include "tests/map/MapPanelFixture.h"
#include "layout/LayoutNames.h"

namespace MapUi = layout::MapScene;

namespace {

// Measures the wrapped texts of the map's panels against the boxes around them. worldRect converts
// two opposite corners of a node to world coordinates, so that parts with different parents and
// scales can be compared. The tests enter the map, read their rows from the database, bring each
// text into its widget and compare the rectangles. City texts are set by the game itself when a
// city is clicked; task and hero texts are wrapped and set by the tests.
engine::Rect worldRect(const engine::Node& node)
{
    const engine::Size size = node.getContentSize();
    const engine::Vec2 a = node.convertToWorldSpace(engine::Vec2(0, 0));
    const engine::Vec2 b = node.convertToWorldSpace(engine::Vec2(size.width, size.height));
    // Taking the minimum and the absolute difference keeps the size positive whichever corner
    // comes out lower: x values of 80 and 20 give a left edge of 20 and a width of 60.
    return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
}

// Gives the two corners instead of origin and size, so that a failure message shows directly which
// edge crosses which.
std::string describe(const engine::Rect& r)
{
    return "(" + std::to_string(r.getMinX()) + ", " + std::to_string(r.getMinY()) + ") to (" +
           std::to_string(r.getMaxX()) + ", " + std::to_string(r.getMaxY()) + ")";
}

class PanelTextsFitTest : public MapPanelFixture {
protected:
    // Looks the path up below the map's root widget. The path must exist, since the result is a
    // reference; a missing one is reported by name with EXPECT, because ASSERT can't be used in a
    // function that returns a value.
    const engine::Node& part(const std::string& path)
    {
        engine::Node* node = engine::ui::Helper::seekWidgetByPath(ui().find(MapUi::mapScen), path);
        EXPECT_NE(node, nullptr) << path;
        return *node;
    }
};

TEST_F(PanelTextsFitTest, EveryDescriptionStaysInsideItsBox)
{
    enterMap();
    DBHelper::OpenDB();
    const RowList cities = DBHelper::GetTable("SELECT level_id FROM level_manager");
    DBHelper::CloseDB();
    // With no rows the loop would check nothing and the test would still pass.
    ASSERT_FALSE(cities.empty());
    for (RowMap city : cities) {
        const int levelId = DBHelper::toInt(city, "level_id");
        SCOPED_TRACE("city " + std::to_string(levelId));
        // One click fills both the pop-up and the city info, so both are measured from it below.
        map()->clickLevelById(levelId);

        const engine::Rect inset = worldRect(part("bound_level/bound3"));
        const engine::Rect description = worldRect(part("bound_level/bound3/city_desciption"));
        // For upright rectangles, two opposite corners inside the inset mean that the whole text
        // is inside.
        EXPECT_TRUE(inset.containsPoint(engine::Vec2(description.getMinX(), description.getMinY())) &&
                    inset.containsPoint(engine::Vec2(description.getMaxX(), description.getMaxY())))
            << "the pop-up's text " << describe(description) << " leaves its inset " << describe(inset);

        const engine::Rect panel = worldRect(part("msg_info"));
        const engine::Rect text = worldRect(part("msg_info/fnt_text"));
        const engine::Rect tax = worldRect(part("msg_info/fnt_tax"));
        // World y grows upwards, so the text's lower edge must lie above the tax row's upper edge;
        // merely touching counts as a failure.
        EXPECT_GT(text.getMinY(), tax.getMaxY()) << "the city info's text " << describe(text)
                                                 << " runs into the tax row " << describe(tax);
        EXPECT_TRUE(text.getMinX() >= panel.getMinX() && text.getMaxX() <= panel.getMaxX())
            << "the city info's text " << describe(text) << " leaves its panel " << describe(panel);
    }
}

TEST_F(PanelTextsFitTest, EveryTaskTextStaysInsideItsBox)
{
    enterMap();
    auto* text = engine::ui::Helper::seekWidgetByPath<engine::ui::TextBMFont>(ui().find(MapUi::mapScen),
                                                                           "bound_task2/bound_contr/fnt_controduce");
    ASSERT_NE(text, nullptr);
    // The inset and the days row are measured once, because the loop changes only the text between
    // them.
    const engine::Rect inset = worldRect(part("bound_task2/bound_contr"));
    const engine::Rect days = worldRect(part("bound_task2/bound_contr/fnt_days"));
    int tasks = 0;
    for (const char* god : {"task_Minotaur", "task_Prometheus", "task_Hades", "task_Diana"}) {
        DBHelper::OpenDB();
        // The alias gives the column a short key for the lookups below.
        const RowList rows = DBHelper::GetTable(std::string("SELECT task_introduce_en AS t FROM ") + god);
        DBHelper::CloseDB();
        for (const RowMap& row : rows) {
            SCOPED_TRACE(row.at("t"));
            ++tasks;
            // As the task panel wraps it: to 550 with 10 as the last argument.
            text->setString(state()->getStringMultiline(row.at("t").c_str(), 550, 10));
            // No frame passes after the text is set, so the widget's size must already be that of
            // the new text.
            const engine::Rect box = worldRect(*text);
            EXPECT_TRUE(box.getMinX() >= inset.getMinX() && box.getMaxX() <= inset.getMaxX())
                << "the text " << describe(box) << " leaves its inset " << describe(inset);
            EXPECT_GT(box.getMinY(), days.getMaxY()) << "the text " << describe(box) << " runs into the days " << describe(days);
        }
    }
    // Guards against a pass without a single check, which four empty tables would give.
    EXPECT_GT(tasks, 0);
}

TEST_F(PanelTextsFitTest, EveryHeroIntroductionStaysInsideItsBox)
{
    enterMap();
    auto* text = engine::ui::Helper::seekWidgetByPath<engine::ui::TextBMFont>(ui().find(MapUi::mapScen), layout::path(MapUi::bound_role, MapUi::txt));
    ASSERT_NE(text, nullptr);
    const engine::Rect panel = worldRect(part("bound_role"));
    // The relations lie below the introduction and set its lower limit; the panel itself limits
    // only its sides.
    const engine::Rect relations = worldRect(part("bound_role/bound_realiton"));
    DBHelper::OpenDB();
    const RowList heroes = DBHelper::GetTable("SELECT id FROM hero_basic");
    DBHelper::CloseDB();
    ASSERT_FALSE(heroes.empty());
    for (RowMap hero : heroes) {
        const int heroId = DBHelper::toInt(hero, "id");
        SCOPED_TRACE("hero " + std::to_string(heroId));
        // As the role panel wraps it: to 350 with 10 as the last argument.
        text->setString(state()->getStringMultiline(DBHelper::getHeroAnimIntrByHeroId(heroId).c_str(), 350, 10));
        const engine::Rect box = worldRect(*text);
        EXPECT_TRUE(box.getMinX() >= panel.getMinX() && box.getMaxX() <= panel.getMaxX())
            << "the text " << describe(box) << " leaves its panel " << describe(panel);
        // A longer introduction wraps into more lines and grows towards the relations, which is
        // where an overlong one would show.
        EXPECT_GT(box.getMinY(), relations.getMaxY()) << "the text " << describe(box) << " runs into the relations "
                                                      << describe(relations);
    }
}

} // namespace
