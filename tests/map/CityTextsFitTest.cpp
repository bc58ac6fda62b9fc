// Every city's description, wrapped as the map wraps it, stays inside its box: on the level
// pop-up's inset and on the city info above its tax row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Classes/data/DBHelper.h"
#include "engine/ui/Helper.h"
#include "tests/map/MapPanelFixture.h"

namespace {

// Converts two opposite corners to world space, so boxes under different parents can be compared.
// Taking the smaller coordinate and the absolute difference keeps width and height positive even
// when a negative scale swaps the corners.
engine::Rect worldRect(const engine::Node& node)
{
    const engine::Size size = node.getContentSize();
    const engine::Vec2 a = node.convertToWorldSpace(engine::Vec2(0, 0));
    const engine::Vec2 b = node.convertToWorldSpace(engine::Vec2(size.width, size.height));
    return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
}

std::string describe(const engine::Rect& r)
{
    return "(" + std::to_string(r.getMinX()) + ", " + std::to_string(r.getMinY()) + ") to (" +
           std::to_string(r.getMaxX()) + ", " + std::to_string(r.getMaxY()) + ")";
}

class CityTextsFitTest : public MapPanelFixture {
protected:
    // The path is relative to the "mapScen" widget and is looked up anew on each call; a failed
    // lookup reports the path.
    const engine::Node& part(const std::string& path)
    {
        engine::Node* node = engine::ui::Helper::seekWidgetByPath(ui().find("mapScen"), path);
        EXPECT_NE(node, nullptr) << path;
        return *node;
    }
};

TEST_F(CityTextsFitTest, EveryDescriptionStaysInsideItsBox)
{
    enterMap();
    DBHelper::OpenDB();
    const RowList cities = DBHelper::GetTable("SELECT level_id FROM level_manager");
    DBHelper::CloseDB();
    // An empty table would let the loop below pass without checking a single city.
    ASSERT_FALSE(cities.empty());
    for (RowMap city : cities) {
        const int levelId = DBHelper::toInt(city, "level_id");
        SCOPED_TRACE("city " + std::to_string(levelId));
        map()->clickLevelById(levelId);

        const engine::Rect inset = worldRect(part("bound_level/bound3"));
        const engine::Rect description = worldRect(part("bound_level/bound3/city_desciption"));
        // Both boxes are axis-aligned, so having two opposite corners inside the inset proves that
        // the whole text is.
        EXPECT_TRUE(inset.containsPoint(engine::Vec2(description.getMinX(), description.getMinY())) &&
                    inset.containsPoint(engine::Vec2(description.getMaxX(), description.getMaxY())))
            << "the pop-up's text " << describe(description) << " leaves its inset " << describe(inset);

        const engine::Rect panel = worldRect(part("msg_info"));
        const engine::Rect text = worldRect(part("msg_info/fnt_text"));
        const engine::Rect tax = worldRect(part("msg_info/fnt_tax"));
        // World y grows upwards: the text's lower edge must be strictly above the tax row's upper
        // edge, and merely touching fails.
        EXPECT_GT(text.getMinY(), tax.getMaxY()) << "the city info's text " << describe(text)
                                                 << " runs into the tax row " << describe(tax);
        // Against the panel just the left and right edges are compared; here the text may touch
        // either edge.
        EXPECT_TRUE(text.getMinX() >= panel.getMinX() && text.getMaxX() <= panel.getMaxX())
            << "the city info's text " << describe(text) << " leaves its panel " << describe(panel);
    }
}

} // namespace
