/*
 * Rasterises line segments into square textures once, so that drawing them later costs one quad
 * per tile. paint drops unusable segments, accumulates the coverage of the others in a sparse grid
 * of tiles, and turns each tile into a texture with its rectangle in the segments' coordinates.
 * draw then places those tiles under the transform it is given.
 */
#include "engine/draw/LinePicture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace engine {

namespace {

// A segment of zero length would make coverSegment divide by zero, and a non-finite one would give
// its pixel loops no valid bounds.
bool isUsable(const LinePicture::Segment& s)
{
    return std::isfinite(s.from.x) && std::isfinite(s.from.y) && std::isfinite(s.to.x) && std::isfinite(s.to.y) &&
           !(s.from == s.to);
}

// The coverage of one tile: alpha per pixel, rows from the top, accumulated line over line.
struct TileCoverage {
    std::vector<float> alpha = std::vector<float>(LinePicture::kTileSize * LinePicture::kTileSize, 0.0f);
    bool touched = false;
};

using TileKey = std::pair<int, int>;  // column, row of the tile grid (row grows upwards)

// Lays one line quad over the tiles it reaches. A pixel counts when its centre lies within the
// line's half width across and within its length along, the rule the renderer's quads follow.
void coverSegment(const LinePicture::Segment& s, float halfWidth, float alpha, std::map<TileKey, TileCoverage>& tiles)
{
    const int n = LinePicture::kTileSize;
    const Vec2 along = s.to - s.from;
    const float length = std::sqrt(along.x * along.x + along.y * along.y);
    const Vec2 dir(along.x / length, along.y / length);
    // The box is widened by half the width on every side so that slanted and thick lines fit; the
    // pixels it takes in needlessly are rejected one by one below.
    const float minX = std::min(s.from.x, s.to.x) - halfWidth, maxX = std::max(s.from.x, s.to.x) + halfWidth;
    const float minY = std::min(s.from.y, s.to.y) - halfWidth, maxY = std::max(s.from.y, s.to.y) + halfWidth;
    for (int py = static_cast<int>(std::floor(minY)); py <= static_cast<int>(std::ceil(maxY)); ++py) {
        for (int px = static_cast<int>(std::floor(minX)); px <= static_cast<int>(std::ceil(maxX)); ++px) {
            const Vec2 rel(px + 0.5f - s.from.x, py + 0.5f - s.from.y);
            // `t` is the distance along the line and `across` the signed distance from it. For a
            // line from (0, 0) to (10, 0) of width 2, pixel (3, 0) has its centre at (3.5, 0.5),
            // giving t 3.5 and across -0.5, so it counts; pixel (3, 1) is 1.5 away and does not.
            const float t = rel.x * dir.x + rel.y * dir.y;
            const float across = rel.x * dir.y - rel.y * dir.x;
            if (t < 0.0f || t > length || std::fabs(across) > halfWidth) continue;
            // Floor, not integer division, which rounds towards zero: pixel -1 must fall in column
            // -1, as that tile's last pixel, and not in column 0.
            const int col = static_cast<int>(std::floor(static_cast<float>(px) / n));
            const int row = static_cast<int>(std::floor(static_cast<float>(py) / n));
            // Creates the tile at its first covered pixel, so empty stretches of the grid cost no
            // memory.
            TileCoverage& tile = tiles[{col, row}];
            const int x = px - col * n;
            // World rows grow upwards but texture rows run from the top, so a tile's lowest row is
            // stored last.
            const int yFromTop = n - 1 - (py - row * n);
            float& a = tile.alpha[static_cast<std::size_t>(yFromTop * n + x)];
            // Standard "over" blending: a second line at 0.5 on a pixel already at 0.5 gives 0.5 +
            // 0.5 * 0.5 = 0.75. Joints between segments therefore come out denser when the colour
            // is translucent.
            a = alpha + a * (1.0f - alpha);
            tile.touched = true;
        }
    }
}

Texture2D* textureOf(const TileCoverage& tile, const Color4B& color)
{
    std::vector<std::uint32_t> pixels(tile.alpha.size());
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const auto a = static_cast<std::uint8_t>(std::lround(std::clamp(tile.alpha[i], 0.0f, 1.0f) * 255.0f));
        // The colour's own alpha is already part of the coverage, so only its red, green and blue
        // are used here.
        pixels[i] = Texture2D::packPixel(color.r, color.g, color.b, a);
    }
    return Texture2D::createWithPixels(LinePicture::kTileSize, LinePicture::kTileSize, std::move(pixels));
}

} // namespace

std::vector<LinePicture::Tile> LinePicture::paint(const std::vector<Segment>& segments, float width, const Color4B& color)
{
    std::vector<Tile> out;
    // The negated test also turns away a NaN width. A fully transparent colour would only produce
    // invisible textures.
    if (!(width > 0.0f) || color.a == 0) return out;
    std::map<TileKey, TileCoverage> tiles;
    for (const Segment& s : segments) {
        if (isUsable(s)) coverSegment(s, width * 0.5f, color.a / 255.0f, tiles);
    }
    const float n = static_cast<float>(kTileSize);
    for (const auto& [key, coverage] : tiles) {
        if (!coverage.touched) continue;
        // Multiplying the grid position by the tile size gives the lower left corner, so column -1
        // starts one tile left of the origin.
        out.push_back(Tile{textureOf(coverage, color), Rect(key.first * n, key.second * n, n, n)});
    }
    return out;
}

void LinePicture::draw(Renderer& renderer, const AffineTransform& transform, const std::vector<Tile>& tiles)
{
    for (const Tile& tile : tiles) {
        QuadCommand quad;
        quad.texture = tile.texture.get();
        quad.sourceRect = Rect(0, 0, static_cast<float>(kTileSize), static_cast<float>(kTileSize));
        const Rect& r = tile.rect;
        // Each corner is transformed separately so that rotation and skew hold. The order is lower
        // left, lower right, upper left, upper right, not a walk around the edge.
        quad.corners[0] = transform.apply(Vec2(r.getMinX(), r.getMinY()));
        quad.corners[1] = transform.apply(Vec2(r.getMaxX(), r.getMinY()));
        quad.corners[2] = transform.apply(Vec2(r.getMinX(), r.getMaxY()));
        quad.corners[3] = transform.apply(Vec2(r.getMaxX(), r.getMaxY()));
        renderer.drawQuad(quad);
    }
}

} // namespace engine
