/*
 * Holds one shared drawing state that the static setters change and drawLine reads for each
 * segment. A Scope lends that state a renderer and a transform for the length of a node's draw;
 * without one, lines are refused with an error. Setters check their input before storing it, so a
 * rejected call leaves the last good value in force. Because there is a single unsynchronised
 * state, all calls belong on one thread.
 */
#include "engine/draw/LineDrawer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

struct LineState {
    Color4B color;
    LineDrawer::BlendFactor source = LineDrawer::BlendFactor::SrcAlpha;
    LineDrawer::BlendFactor destination = LineDrawer::BlendFactor::OneMinusSrcAlpha;
    bool blending = true;
    float width = 1.0f;
    unsigned error = LineDrawer::kNoError;
    Renderer* renderer = nullptr;
    AffineTransform transform;
};

LineState& state()
{
    static LineState s;
    return s;
}

// NaN becomes 0 before the clamp, since a NaN would pass through it and has no meaningful integer
// conversion. 0.5 gives 127.5, which rounds to 128.
std::uint8_t unitToByte(float value)
{
    const float clamped = std::clamp(std::isnan(value) ? 0.0f : value, 0.0f, 1.0f);
    return static_cast<std::uint8_t>(std::lround(clamped * 255.0f));
}

bool isFinite(const Vec2& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// The renderer blends in three ways; the factor pairs that mean each of them.
bool blendModeFor(LineDrawer::BlendFactor source, LineDrawer::BlendFactor destination, BlendMode& mode)
{
    using F = LineDrawer::BlendFactor;
    if (source == F::SrcAlpha && destination == F::OneMinusSrcAlpha) {
        mode = BlendMode::Alpha;
    } else if ((source == F::SrcAlpha || source == F::One) && destination == F::One) {
        mode = BlendMode::Additive;
    } else if (source == F::One && destination == F::Zero) {
        mode = BlendMode::None;
    } else {
        return false;
    }
    return true;
}

} // namespace

// The old binding is saved before the body overwrites it, so scopes can nest: when an inner one
// ends, the outer node's renderer and transform are back.
LineDrawer::Scope::Scope(Renderer& renderer, const AffineTransform& transform)
    : m_previousRenderer(state().renderer), m_previousTransform(state().transform)
{
    state().renderer = &renderer;
    state().transform = transform;
}

LineDrawer::Scope::~Scope()
{
    state().renderer = m_previousRenderer;
    state().transform = m_previousTransform;
}

void LineDrawer::setDrawColor4B(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
{
    state().color = Color4B{r, g, b, a};
}

void LineDrawer::setDrawColor4F(float r, float g, float b, float a)
{
    state().color = Color4B{unitToByte(r), unitToByte(g), unitToByte(b), unitToByte(a)};
}

Color4B LineDrawer::getDrawColor() { return state().color; }

void LineDrawer::setBlendFunc(BlendFactor source, BlendFactor destination)
{
    BlendMode ignored{};
    if (!blendModeFor(source, destination, ignored)) {
        recordError(kInvalidEnum);
        return;
    }
    state().source = source;
    state().destination = destination;
}

void LineDrawer::setBlendingEnabled(bool enabled) { state().blending = enabled; }

BlendMode LineDrawer::getBlendMode()
{
    BlendMode mode = BlendMode::Alpha;
    // Switching blending off overrides the factors without forgetting them, so switching it on
    // again restores the earlier mode.
    if (!state().blending || !blendModeFor(state().source, state().destination, mode)) {
        return BlendMode::None;
    }
    return mode;
}

void LineDrawer::setLineWidth(float width)
{
    // Written as a negated comparison so that NaN, which fails every comparison, is rejected along
    // with zero and negative widths.
    if (!(width > 0.0f) || !std::isfinite(width)) {
        recordError(kInvalidValue);
        return;
    }
    state().width = width;
}

float LineDrawer::getLineWidth() { return state().width; }

void LineDrawer::drawLine(const Vec2& from, const Vec2& to)
{
    LineState& s = state();
    if (!s.renderer) {
        recordError(kInvalidOperation);
        return;
    }
    if (!isFinite(from) || !isFinite(to)) {
        recordError(kInvalidValue);
        return;
    }
    // The end points go through the node's transform, but the width is passed on as set, so
    // scaling the node does not thicken its lines here.
    s.renderer->drawLine(s.transform.apply(from), s.transform.apply(to), s.width, s.color, getBlendMode());
}

// Each segment is checked by itself: one non-finite point in the middle drops the two segments
// that touch it and the rest are still drawn. An empty list or a single point draws nothing.
void LineDrawer::drawPolyline(const std::vector<Vec2>& points, bool closed)
{
    for (std::size_t i = 1; i < points.size(); ++i) {
        drawLine(points[i - 1], points[i]);
    }
    // With only two points the closing segment would retrace the first one, and a translucent
    // colour would come out denser.
    if (closed && points.size() > 2) {
        drawLine(points.back(), points.front());
    }
}

unsigned LineDrawer::getError()
{
    const unsigned error = state().error;
    state().error = kNoError;
    return error;
}

// The renderer and transform belong to the Scope in progress, so they are carried over; otherwise
// a reset inside a node's draw would make its remaining lines fail.
void LineDrawer::resetState()
{
    Renderer* renderer = state().renderer;
    const AffineTransform transform = state().transform;
    state() = LineState{};
    state().renderer = renderer;
    state().transform = transform;
}

void LineDrawer::recordError(unsigned code)
{
    // The first error is the one worth reporting; later ones are often its consequences.
    if (state().error == kNoError) {
        state().error = code;
    }
}

} // namespace engine
