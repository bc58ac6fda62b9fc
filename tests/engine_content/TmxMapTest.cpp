#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DrawTestSupport.h"
#include "engine/base/LogCapture.h"
#include "engine/tilemap/TMXTiledMap.h"

using namespace engine;

namespace {

using TmxMapTest = contenttest::ContentNodeTest;

// roads.tmx: 8 x 10 tiles of 32, so the map is 320 high and TMX y = 320 - node y.
TEST_F(TmxMapTest, ObjectGroupsAreReadInNodeCoordinates)
{
    TMXTiledMap* map = TMXTiledMap::create("map/roads.tmx");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getMapSize(), Size(8.0f, 10.0f));
    EXPECT_EQ(map->getTileSize(), Size(32.0f, 32.0f));
    EXPECT_EQ(map->getContentSize(), Size(256.0f, 320.0f));

    const TMXObjectGroup* cities = map->getObjectGroup("level2");
    ASSERT_NE(cities, nullptr);
    ASSERT_EQ(cities->getObjects().size(), 1u);
    const TmxObject& city = cities->getObjects()[0];
    EXPECT_FLOAT_EQ(city.x, 64.0f);
    EXPECT_FLOAT_EQ(city.y, 320.0f - 96.0f - 32.0f);
    EXPECT_EQ(city.property("level_id"), "1010");
    EXPECT_EQ(city.property("img_id"), "3");

    const TMXObjectGroup* roads = map->getObjectGroup("line");
    ASSERT_NE(roads, nullptr);
    const TmxObject* road = roads->getObject("1010");
    ASSERT_NE(road, nullptr);
    EXPECT_FLOAT_EQ(road->x, 100.0f);
    EXPECT_FLOAT_EQ(road->y, 300.0f);
    ASSERT_EQ(road->polyline.size(), 4u);
    EXPECT_EQ(road->polyline[1], Vec2(10.0f, 20.0f));  // as the file has it: y down
    const std::vector<Vec2> points = road->worldPolyline();
    EXPECT_EQ(points[1], Vec2(110.0f, 280.0f));
    EXPECT_EQ(points[3], Vec2(160.0f, 310.0f));
}

TEST_F(TmxMapTest, MissingGroupIsLoggedAndMissingMapGivesNoNode)
{
    TMXTiledMap* map = TMXTiledMap::create("map/roads.tmx");
    LogCapture capture;
    EXPECT_EQ(map->getObjectGroup("sign1"), nullptr);
    EXPECT_TRUE(capture.contains("no object group \"sign1\"")) << capture.text();
    EXPECT_EQ(TMXTiledMap::create("map/none.tmx"), nullptr);
    EXPECT_TRUE(capture.contains("map/none.tmx")) << capture.text();
}

TEST_F(TmxMapTest, LayersKeepTheirVisibilityAndOpacity)
{
    TMXTiledMap* map = TMXTiledMap::create("map/roads.tmx");
    ASSERT_NE(map->getLayer("haze"), nullptr);
    EXPECT_FALSE(map->getLayer("haze")->isVisible());
    EXPECT_EQ(map->getLayer("haze")->getOpacity(), 128);
    EXPECT_TRUE(map->getLayer("ground")->isVisible());
    EXPECT_EQ(map->getLayer("ground")->getTileGIDAt(1, 0), 2u);
    EXPECT_EQ(map->getLayer("none"), nullptr);
}

TEST_F(TmxMapTest, OnlyTilesOnTheScreenAreDrawn)
{
    TMXTiledMap* map = TMXTiledMap::create("map/roads.tmx");
    scene()->addChild(map);
    contenttest::RecordingRenderer renderer;  // a 960 x 720 design area
    drawScene(renderer);
    EXPECT_EQ(renderer.quads.size(), 8u * 10u - 1u);  // the whole map but its one empty cell

    // Moved so that only x 200..256 and y 300..320 of the map are on the screen: columns 6 and
    // 7 of the top row.
    map->setPosition(-200.0f, -300.0f);
    drawScene(renderer);
    ASSERT_EQ(renderer.quads.size(), 2u);
    const QuadCommand& plain = renderer.quads[0];
    EXPECT_EQ(plain.corners[0], Vec2(192.0f - 200.0f, 288.0f - 300.0f));
    EXPECT_EQ(plain.sourceRect, Rect(0.0f, 0.0f, 32.0f, 32.0f));
    // Column 7 holds tile 2 flipped horizontally: the picture's left edge lands on the right.
    const QuadCommand& flipped = renderer.quads[1];
    EXPECT_EQ(flipped.sourceRect, Rect(32.0f, 0.0f, 32.0f, 32.0f));
    EXPECT_EQ(flipped.corners[0], Vec2(256.0f - 200.0f, 288.0f - 300.0f));
    EXPECT_EQ(flipped.corners[1], Vec2(224.0f - 200.0f, 288.0f - 300.0f));
}

} // namespace
