#pragma once

#include <string>
#include <vector>

#include "engine/2d/Node.h"
#include "engine/draw/LinePicture.h"

// The roads between the cities of the campaign map. A road is a polyline in map coordinates that
// belongs to the city it leads to: roads of open and occupied cities are drawn whole, the road of
// a city that was just unlocked grows one segment every 21 frames. Each segment is shortened by
// 15 % at both ends, which leaves the gaps at the bends the map's look relies on.
//
// The whole roads do not change while the map is shown, so they are painted once into pictures
// (engine::LinePicture) and copied every frame instead of being drawn line by line; growing roads
// are drawn as lines until they are complete and then join the painted ones.
class MapLine : public engine::Node {
public:
    using Points = std::vector<engine::Vec2>;

    static constexpr int kPointCapacity = 40;
    static constexpr int kFramesPerSegment = 21;
    static constexpr float kShortening = 0.15f;

    static MapLine* create();

    // A road drawn whole; the city's name is not needed to draw it.
    void setPointArray(const Points& points, const std::string& name);
    // A road that grows segment by segment, in step with every other growing road.
    void setPointArrayDrawing(const Points& points);

    void draw(engine::Renderer& renderer, const engine::AffineTransform& transform) override;

    // The segments of a road as they are drawn: between consecutive points, shortened at both ends.
    static std::vector<engine::LinePicture::Segment> segmentsOf(const Points& points);

    std::size_t getStaticRoadCount() const { return m_vecStaticRoads.size(); }
    std::size_t getDrawingRoadCount() const { return m_vecDrawingRoads.size(); }
    int getSegmentCount() const { return m_nSegmentCount; }

protected:
    MapLine() = default;
    template <typename T, typename... Args>
    friend T* engine::createAutoreleased(Args&&...);
    bool init() override;

private:
    void setDrawingState();
    void drawDrawing(const Points& points);
    void advanceAnimation();
    bool areDrawingRoadsComplete() const;
    void paintStaticRoads();
    void checkError(const char* function, int line) const;

    std::vector<Points> m_vecStaticRoads;
    std::vector<Points> m_vecDrawingRoads;
    int m_nSegmentCount = 0;
    int m_nFrameCount = 0;
    std::vector<engine::LinePicture::Tile> m_vecPaintedRoads;
    bool m_bPaintedRoadsStale = false;
};
