/*
 * Reads a small tile map and checks its tilesets, layers and objects. Tile ids are global: each
 * tileset owns a range starting at its firstGid, and tilesetFor() finds the owner. Objects come
 * back in world coordinates with y pointing up, whereas the file counts y downwards, so many
 * expected values are written as subtractions from the map's height of 384.
 */
#include "FixtureText.h"

#include "engine/formats/TmxReader.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class TmxReaderTest : public ::testing::Test {
protected:
    TmxData m_map = TmxReader::readFile(fixturePath("map/small.tmx"));
};

TEST_F(TmxReaderTest, ReadsMapSizeTilesetsAndLayers)
{
    ASSERT_FALSE(m_map.empty());
    EXPECT_EQ(m_map.width, 8);
    EXPECT_EQ(m_map.height, 12);
    // 8 by 12 tiles of 32 pixels each.
    EXPECT_EQ(m_map.pixelSize(), Size(256, 384));
    EXPECT_EQ(m_map.properties.at("title"), "small map");

    ASSERT_EQ(m_map.tilesets.size(), 2u);
    EXPECT_EQ(m_map.tilesets[0].image, fixturePath("map/ground.png"));
    EXPECT_EQ(m_map.tilesets[1].name, "terrain");  // from the external .tsx
    EXPECT_EQ(m_map.tilesets[1].firstGid, 5);
    EXPECT_EQ(m_map.tilesets[1].tileCount, 3);
    EXPECT_EQ(m_map.tilesets[1].image, fixturePath("map/terrain.png"));
    EXPECT_EQ(m_map.tilesetFor(6), &m_map.tilesets[1]);
    // Id 6 is the second tile of a range starting at 5, so its picture lies one tile to the right.
    EXPECT_EQ(m_map.tilesets[1].tileRect(6), Rect(32, 0, 32, 32));
    // Id 4 is the fourth tile in a picture two columns wide: second column, second row.
    EXPECT_EQ(m_map.tilesets[0].tileRect(4), Rect(32, 32, 32, 32));

    ASSERT_EQ(m_map.layers.size(), 2u);
    const TmxLayer& base = m_map.layers[0];
    EXPECT_EQ(base.gids.size(), 96u);
    EXPECT_EQ(base.gidAt(1, 0), 1u);
    // The flip flag is stored in the same number as the tile id. tilesetFor() has to ignore it, as
    // the next check shows, or the id would fall outside every range.
    EXPECT_EQ(base.gidAt(3, 0), 2u | TmxData::kFlipHorizontal);
    EXPECT_EQ(m_map.tilesetFor(base.gidAt(3, 0)), &m_map.tilesets[0]);
    EXPECT_EQ(base.gidAt(7, 11), 4u);
    const TmxLayer& decor = m_map.layers[1];  // base64
    EXPECT_FALSE(decor.visible);
    EXPECT_FLOAT_EQ(decor.opacity, 0.5f);
    EXPECT_EQ(decor.gidAt(7, 0), 5u);
    EXPECT_EQ(decor.gidAt(0, 11), 7u);
    // Id 0 marks a cell without a tile.
    EXPECT_EQ(decor.gidAt(1, 1), 0u);
}

TEST_F(TmxReaderTest, ObjectsAreInWorldCoordinatesWithTheirProperties)
{
    const TmxObjectGroup* cities = m_map.objectGroup("level2");
    ASSERT_NE(cities, nullptr);
    ASSERT_EQ(cities->objects.size(), 2u);
    const TmxObject& first = cities->objects[0];
    EXPECT_EQ(first.id, 1);
    EXPECT_EQ(first.name, "city_a");
    EXPECT_EQ(first.type, "city");
    EXPECT_FLOAT_EQ(first.x, 64);
    // The box's height is subtracted too, because its corner moves from the top to the bottom: 384
    // - 32 - 40 = 312.
    EXPECT_FLOAT_EQ(first.y, 384 - 32 - 40);  // bottom-left corner of the box, y up
    EXPECT_FLOAT_EQ(first.width, 48);
    EXPECT_EQ(first.property("level_id"), "1000");
    EXPECT_EQ(first.property("img_id"), "1");
    // The second argument is returned when the property is absent.
    EXPECT_EQ(first.property("missing", "-1"), "-1");
    EXPECT_FLOAT_EQ(cities->objects[1].x, 200.5f);
    EXPECT_EQ(cities->objects[1].property("note"), "two\nlines");

    const TmxObjectGroup* swords = m_map.objectGroup("sign1");
    ASSERT_NE(swords, nullptr);
    EXPECT_EQ(swords->objects[0].name, "1010");
    EXPECT_FLOAT_EQ(swords->objects[0].y, 384 - 250);
    ASSERT_NE(m_map.objectGroup("sign"), nullptr);
    EXPECT_EQ(m_map.objectGroup("nothing"), nullptr);
}

TEST_F(TmxReaderTest, PolylinePointsLieRelativeToTheirObjectWithYFlipped)
{
    const TmxObjectGroup* roads = m_map.objectGroup("line");
    ASSERT_NE(roads, nullptr);
    const TmxObject& road = roads->objects[0];
    EXPECT_EQ(road.name, "1010");
    EXPECT_FLOAT_EQ(road.x, 100);
    EXPECT_FLOAT_EQ(road.y, 300);
    ASSERT_EQ(road.polyline.size(), 4u);
    EXPECT_EQ(road.polyline[1], Vec2(10, 20));  // as the file has it
    // x is added to the object's position and y subtracted: the point (10, 20) on a road at (100,
    // 300) gives (110, 280).
    EXPECT_EQ(road.worldPolyline(),
              (std::vector<Vec2>{{100, 300}, {110, 280}, {140, 280}, {160.5f, 312.25f}}));
    EXPECT_EQ(roads->objects[1].worldPolyline(), (std::vector<Vec2>{{0, 0}, {32, 32}}));
}

} // namespace
