/*
 * Checks how MapRoadReader turns the polylines of a tile map's object group, together with the
 * city states in the save, into roads on a MapLine. SetUp writes four states, reads the test map
 * and creates an empty MapLine; the tests then call readRoads and count or draw the result.
 * Reading also writes: a just unlocked city is stored as open, so a second read of the same save
 * gives a different result.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Classes/map/MapLine.h"
#include "Classes/map/MapRoadReader.h"
#include "engine/base/RefPtr.h"
#include "engine/formats/TmxReader.h"
#include "engine/tilemap/TMXObjectGroup.h"
#include "engine_content/DrawTestSupport.h"
#include "support/ShippedDataFixture.h"

using engine::Vec2;

namespace {

class MapRoadReaderTest : public ShippedDataFixture {
protected:
    // Roads to 1000 (open), 1010 (unlocked by the last battle), 1020 (locked), 1030 (occupied).
    void SetUp() override
    {
        ShippedDataFixture::SetUp();
        execOnSave("UPDATE level_status SET save0_status = 2 WHERE level_id = 1000;"
                   "UPDATE level_status SET save0_status = 1 WHERE level_id = 1010;"
                   "UPDATE level_status SET save0_status = 0 WHERE level_id = 1020;"
                   "UPDATE level_status SET save0_status = 5 WHERE level_id = 1030;");
        m_map = std::make_shared<engine::TmxData>(
            engine::TmxReader::readFile(std::string(ZORVANEL_TEST_FIXTURES) + "/roads.tmx"));
        // An unreadable or empty map stops here, before its object group is asked for.
        ASSERT_FALSE(m_map->empty());
        m_group = engine::TMXObjectGroup::create(m_map, m_map->objectGroup("line"));
        m_roads = MapLine::create();
    }

    std::shared_ptr<engine::TmxData> m_map;
    engine::RefPtr<engine::TMXObjectGroup> m_group;
    engine::RefPtr<MapLine> m_roads;
};

TEST_F(MapRoadReaderTest, OpenAndOccupiedCitiesHaveWholeRoadsAJustOpenedOneGrowsALockedOneHasNone)
{
    MapRoadReader::readRoads(*m_group, 0, *m_roads);
    // The whole roads are those to 1000 and 1030; the growing one leads to 1010.
    EXPECT_EQ(m_roads->getStaticRoadCount(), 2u);
    EXPECT_EQ(m_roads->getDrawingRoadCount(), 1u);
    // Stored as 1 in SetUp, so this change was made by readRoads.
    EXPECT_EQ(DBHelper::getLevelSaveStatus(0, 1010), MapRoadReader::kStateOpen);
    EXPECT_EQ(DBHelper::getLevelSaveStatus(0, 1020), MapRoadReader::kStateLocked);
    EXPECT_EQ(DBHelper::getLevelSaveStatus(0, 1030), MapRoadReader::kStateOccupied);
}

// The road grows on the first visit after the unlock only: the next map sees an open city.
TEST_F(MapRoadReaderTest, AJustOpenedRoadGrowsOnceAndIsWholeOnTheNextVisit)
{
    MapRoadReader::readRoads(*m_group, 0, *m_roads);
    engine::RefPtr<MapLine> nextVisit = MapLine::create();
    MapRoadReader::readRoads(*m_group, 0, *nextVisit);
    // The roads to 1000 and 1030 as before, plus the one to 1010, which the first read stored as
    // open.
    EXPECT_EQ(nextVisit->getStaticRoadCount(), 3u);
    EXPECT_EQ(nextVisit->getDrawingRoadCount(), 0u);
}

// A polyline point (10, 20) of an object at (100, 300) lies at (110, 280) on the map, so the
// road's first segment runs from 15 % to 85 % of the way between those two points.
TEST_F(MapRoadReaderTest, PolylinePointsAreTakenRelativeToTheObjectWithYDown)
{
    // Leaves one road, and makes it a growing one, because growing roads are drawn as lines that
    // the recording renderer can report.
    execOnSave("UPDATE level_status SET save0_status = 1 WHERE level_id = 1000;"
               "UPDATE level_status SET save0_status = 0 WHERE level_id IN (1010, 1030);");
    MapRoadReader::readRoads(*m_group, 0, *m_roads);
    ASSERT_EQ(m_roads->getDrawingRoadCount(), 1u);
    contenttest::RecordingRenderer renderer;
    // The first segment of a growing road appears on the 22nd frame. Clearing before each visit
    // leaves just that frame's lines to check.
    for (int frame = 0; frame < 22; ++frame) {
        renderer.clear();
        m_roads->visit(renderer, engine::AffineTransform{}, true);
    }
    ASSERT_EQ(renderer.lines.size(), 1u);
    // From (100, 300) to (110, 280): 15 % of the way is 100 + 1.5 and 300 - 3, and 85 % is 100 +
    // 8.5 and 300 - 17.
    EXPECT_FLOAT_EQ(renderer.lines[0].from.x, 101.5f);
    EXPECT_FLOAT_EQ(renderer.lines[0].from.y, 297.0f);
    EXPECT_FLOAT_EQ(renderer.lines[0].to.x, 108.5f);
    EXPECT_FLOAT_EQ(renderer.lines[0].to.y, 283.0f);
}

} // namespace
