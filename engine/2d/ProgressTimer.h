#pragma once

#include <vector>

#include "engine/2d/Node.h"
#include "engine/2d/Sprite.h"
#include "engine/renderer/Renderer.h"

namespace engine {

// Shows part of a sprite's picture by a percentage: a sector growing clockwise from 12 o'clock
// (radial) or a bar growing from `midpoint` in the directions of `barChangeRate` (bar).
class ProgressTimer : public Node {
public:
    enum class Type { Radial, Bar };

    static ProgressTimer* create(Sprite* sprite);

    void setType(Type type) { m_type = type; }
    Type getType() const { return m_type; }
    void setPercentage(float percentage);  // clamped to 0..100
    float getPercentage() const { return m_percentage; }
    Sprite* getSprite() const { return m_sprite.get(); }
    void setSprite(Sprite* sprite);
    // In 0..1 units of the picture, y up: the radial centre, or where the bar starts.
    void setMidpoint(const Vec2& midpoint) { m_midpoint = midpoint; }
    const Vec2& getMidpoint() const { return m_midpoint; }
    // Bar only: 1 along an axis makes it grow along that axis, 0 shows that axis whole.
    void setBarChangeRate(const Vec2& rate) { m_barChangeRate = rate; }
    const Vec2& getBarChangeRate() const { return m_barChangeRate; }

    // The part of the picture shown now, in 0..1 units (bar), or the outline of the shown sector
    // starting at the centre (radial).
    Rect barPortion() const;
    std::vector<Vec2> radialOutline() const;

    void draw(Renderer& renderer, const AffineTransform& transform) override;

protected:
    ProgressTimer() = default;
    template <typename T, typename... Args>
    friend T* createAutoreleased(Args&&...);
    bool init(Sprite* sprite);

private:
    void drawRadial(Renderer& renderer, const AffineTransform& transform);
    QuadCommand shownQuad(const AffineTransform& transform, const Renderer& renderer, const Rect& portion) const;
    void fillRadialOutline(std::vector<Vec2>& outline) const;

    RefPtr<Sprite> m_sprite;
    Type m_type = Type::Radial;
    float m_percentage = 0.0f;
    Vec2 m_midpoint{0.5f, 0.5f};
    Vec2 m_barChangeRate{1.0f, 0.0f};
    // Kept between frames so that drawing allocates nothing.
    std::vector<Vec2> m_outline;
    std::vector<ColoredVertex> m_triangles;
};

} // namespace engine
