// The shipped scenery as a player sees it: the road lines of the campaign map run on its sand
// roads, and the backdrops of the menu, the loading screen and the battles show no line along
// an edge and no straight seam across them.

#include "engine/formats/TmxReader.h"
#include "engine/base/FileUtils.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::Vec2;

const std::string kAssets = ZORVANEL_ASSET_DIR;

// A decoded picture as RGBA pixels, row by row from the top.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::array<Uint8, 4>> pixels;

    const std::array<Uint8, 4>& at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    int luminance(int x, int y) const
    {
        const auto& p = at(x, y);
        return (p[0] * 299 + p[1] * 587 + p[2] * 114) / 1000;
    }
};

Picture load(const std::string& assetName)
{
    Picture out;
    SDL_Surface* loaded = IMG_Load((fs::path(kAssets) / assetName).c_str());
    if (loaded == nullptr) {
        return out;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    out.width = rgba->w;
    out.height = rgba->h;
    for (int y = 0; y < rgba->h; ++y) {
        const Uint8* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            out.pixels.push_back({row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]});
        }
    }
    SDL_FreeSurface(rgba);
    return out;
}

// The ground layer of the campaign map, read back pixel by pixel from its tiles.
class MapGround {
public:
    explicit MapGround(const engine::TmxData& map) : m_map(map), m_tiles(load(map.tilesets.at(0).image))
    {
        for (const engine::TmxLayer& layer : map.layers) {
            if (layer.name == "ground") {
                m_layer = &layer;
            }
        }
    }

    bool ready() const { return m_layer != nullptr && m_tiles.width > 0; }

    // The colour at a point of the map, in world coordinates (y up).
    std::array<Uint8, 4> at(Vec2 world) const
    {
        const int x = static_cast<int>(world.x);
        const int y = m_map.height * m_map.tileHeight - 1 - static_cast<int>(world.y);
        const std::uint32_t gid = m_layer->gidAt(x / m_map.tileWidth, y / m_map.tileHeight);
        const engine::Rect tile = m_map.tilesets.at(0).tileRect(gid);
        return m_tiles.at(static_cast<int>(tile.origin.x) + x % m_map.tileWidth,
                          static_cast<int>(tile.origin.y) + y % m_map.tileHeight);
    }

private:
    const engine::TmxData& m_map;
    Picture m_tiles;
    const engine::TmxLayer* m_layer = nullptr;
};

// The sand of the roads: the tilemap tool paints them #d8bc84 with a darker rim.
bool isRoadSand(const std::array<Uint8, 4>& p)
{
    return std::abs(p[0] - 0xd8) < 36 && std::abs(p[1] - 0xbc) < 40 && std::abs(p[2] - 0x84) < 44 && p[0] > p[2] + 40;
}

constexpr std::size_t kGamePointCapacity = 40;  // the road node keeps no more points of a road

class SceneryArt : public ::testing::Test {
protected:
    static void SetUpTestSuite() { engine::FileUtils::getInstance()->setSearchPaths({kAssets}); }
};

// Every dash the game draws (each segment shortened by 15 % at both ends) lies on the sand road
// it stands for, outside the cities' pictures: the lines bend with the roads instead of cutting
// across their curves.
TEST_F(SceneryArt, RoadLinesRunOnTheSandRoads)
{
    const engine::TmxData map = engine::TmxReader::readFile("Map/map.tmx");
    ASSERT_FALSE(map.empty());
    const MapGround ground(map);
    ASSERT_TRUE(ground.ready());
    const engine::TmxObjectGroup* cities = map.objectGroup("level2");
    const engine::TmxObjectGroup* lines = map.objectGroup("line");
    ASSERT_NE(cities, nullptr);
    ASSERT_NE(lines, nullptr);
    auto inCity = [cities](Vec2 p) {
        for (const engine::TmxObject& c : cities->objects) {
            if (p.x >= c.x - 8 && p.x <= c.x + c.width + 8 && p.y >= c.y - 8 && p.y <= c.y + c.height + 8) {
                return true;
            }
        }
        return false;
    };
    for (const engine::TmxObject& road : lines->objects) {
        const std::vector<Vec2> points = road.worldPolyline();
        EXPECT_LE(points.size(), kGamePointCapacity) << "road " << road.name;
        int samples = 0, onSand = 0;
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            const Vec2 d = (points[i] - points[i + 1]) * 0.15f;
            const Vec2 from = points[i] - d, to = points[i + 1] + d;
            for (int k = 0; k <= 8; ++k) {
                const Vec2 p = from + (to - from) * (k / 8.0f);
                if (!inCity(p)) {
                    ++samples;
                    onSand += isRoadSand(ground.at(p)) ? 1 : 0;
                }
            }
        }
        ASSERT_GT(samples, 0) << "road " << road.name;
        EXPECT_GE(onSand, samples * 97 / 100) << "road " << road.name << ": " << samples - onSand << " of " << samples
                                              << " points of its dashes lie off the sand road";
    }
}

// The pictures drawn behind whole screens: the menu, the loading and camp screens, the battles.
const char* const kBackdrops[] = {"menu/bg.png",   "UI/loading0.png", "UI/selectCamp.png", "UI/scene0.png",
                                  "UI/scene1.png", "UI/scene2.png",   "UI/scene3.png",     "UI/scene4.png",
                                  "UI/scene5.png", "UI/m0.png",       "UI/m1.png",         "UI/p0.png",
                                  "UI/p1.png"};

// No dark line down the left or the right edge (a shape's outline closing along the border):
// a prop cut by the edge may darken a few rows there, a line runs on for many.
TEST_F(SceneryArt, BackdropsHaveNoLineDownTheirEdges)
{
    constexpr int kLongestProp = 16;
    for (const char* name : kBackdrops) {
        const Picture picture = load(name);
        ASSERT_GT(picture.width, 8) << name;
        for (const int edge : {0, picture.width - 1}) {
            const int inside = edge == 0 ? 4 : picture.width - 5;
            int run = 0, longest = 0;
            for (int y = 0; y < picture.height; ++y) {
                run = picture.luminance(edge, y) + 40 < picture.luminance(inside, y) ? run + 1 : 0;
                longest = std::max(longest, run);
            }
            EXPECT_LE(longest, kLongestProp) << name << ": a dark line of " << longest << " rows at x = " << edge;
        }
    }
}

// No straight seam across the whole width (a band that ends in a hard edge, a ruled horizon):
// between no two rows does nearly every column change brightness the same way.
TEST_F(SceneryArt, BackdropsHaveNoStraightSeamAcrossThem)
{
    for (const char* name : kBackdrops) {
        const Picture picture = load(name);
        ASSERT_GT(picture.width, 8) << name;
        for (int y = 1; y < picture.height; ++y) {
            int lighter = 0, darker = 0;
            for (int x = 0; x < picture.width; ++x) {
                const int step = picture.luminance(x, y) - picture.luminance(x, y - 1);
                lighter += step > 8 ? 1 : 0;
                darker += step < -8 ? 1 : 0;
            }
            EXPECT_LT(std::max(lighter, darker), picture.width * 8 / 10) << name << ": a seam between rows " << y - 1
                                                                         << " and " << y;
        }
    }
}

} // namespace
