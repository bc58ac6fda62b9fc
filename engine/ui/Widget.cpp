/*
 * Gives UI nodes their common behaviour: placing aligned children, testing touches, showing the
 * pressed state, and drawing with tint, gray and clipping. Each visit lays out the direct children
 * before Node::visit runs, so their places follow size changes made since the last frame. Touch
 * phases enter through handleTouch, which updates the highlight before it calls the listener. The
 * scale saved at the start of a pressed zoom is shared by setHighlighted and
 * setPressedActionEnabled, with m_zoomed telling whether it has to be put back.
 */
#include "engine/ui/Widget.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/renderer/GrayRenderer.h"
#include "engine/renderer/Renderer.h"

namespace engine::ui {

namespace {

enum class Side { Start, Centre, End };

struct AlignSides {
    Side horizontal;
    Side vertical;  // Start = bottom
};

// None gives nothing, which makes placeAlignedChild leave the position alone. The enumerators name
// the vertical side first but the pair holds the horizontal one first: ParentTopLeft is {Start,
// End}.
std::optional<AlignSides> sidesOf(LayoutAlign align)
{
    switch (align) {
    case LayoutAlign::None: return std::nullopt;
    case LayoutAlign::ParentTopLeft: return AlignSides{Side::Start, Side::End};
    case LayoutAlign::ParentTopCenter: return AlignSides{Side::Centre, Side::End};
    case LayoutAlign::ParentTopRight: return AlignSides{Side::End, Side::End};
    case LayoutAlign::ParentLeftCenter: return AlignSides{Side::Start, Side::Centre};
    case LayoutAlign::ParentCenter: return AlignSides{Side::Centre, Side::Centre};
    case LayoutAlign::ParentRightCenter: return AlignSides{Side::End, Side::Centre};
    case LayoutAlign::ParentBottomLeft: return AlignSides{Side::Start, Side::Start};
    case LayoutAlign::ParentBottomCenter: return AlignSides{Side::Centre, Side::Start};
    case LayoutAlign::ParentBottomRight: return AlignSides{Side::End, Side::Start};
    }
    return std::nullopt;
}

// Where the anchor goes along one axis so that the child's box keeps its margin from the edge.
float alignedCoordinate(Side side, float parentLength, float boxLength, float anchor, float startMargin,
                        float endMargin)
{
    // With a parent of 200, a box of 50, an anchor of 0.5 and margins of 10, Start gives 10 + 25 =
    // 35, Centre gives 100 and End gives 200 - 10 - 25 = 165. Centre ignores both margins.
    switch (side) {
    case Side::Start: return startMargin + anchor * boxLength;
    case Side::Centre: return parentLength * 0.5f + (anchor - 0.5f) * boxLength;
    case Side::End: return parentLength - endMargin - (1.0f - anchor) * boxLength;
    }
    return 0.0f;
}

} // namespace

Widget* Widget::create()
{
    return createAutoreleased<Widget>();
}

bool Widget::init()
{
    if (!Node::init()) return false;
    setCascadeOpacityEnabled(true);
    return true;
}

void Widget::setBright(bool bright)
{
    if (m_bright == bright) return;
    m_bright = bright;
    onBrightChanged();
}

void Widget::setPressedActionEnabled(bool enabled)
{
    // Turning the action off during a press restores the scale at once, without waiting for the
    // highlight to end.
    if (!enabled && m_zoomed) {
        setScaleX(m_scaleBeforeZoom.x);
        setScaleY(m_scaleBeforeZoom.y);
        m_zoomed = false;
    }
    m_pressedZoom = enabled;
}

void Widget::setSize(const Size& size)
{
    // From here on adaptSizeTo leaves the size alone.
    m_customSize = true;
    setContentSize(size);
}

void Widget::adaptSizeTo(const Size& size)
{
    if (!m_customSize) {
        setContentSize(size);
    }
}

void Widget::placeAlignedChild(Widget& child) const
{
    std::optional<AlignSides> sides = sidesOf(child.m_layoutParameter.align);
    if (!sides) return;
    const Size& parent = getContentSize();
    const Size& size = child.getContentSize();
    const LayoutMargin& margin = child.m_layoutParameter.margin;
    // A mirrored child has a negative scale but still takes up room: a width of 100 at scale -0.5
    // makes a box of 50.
    const float boxWidth = size.width * std::fabs(child.getScaleX());
    const float boxHeight = size.height * std::fabs(child.getScaleY());
    const Vec2& anchor = child.getAnchorPoint();
    child.setPosition(
        alignedCoordinate(sides->horizontal, parent.width, boxWidth, anchor.x, margin.left, margin.right),
        alignedCoordinate(sides->vertical, parent.height, boxHeight, anchor.y, margin.bottom, margin.top));
}

// Places direct children only; deeper levels follow when each child is visited, or at once through
// updateLayoutTree.
void Widget::layoutChildren()
{
    if (!placesChildrenByAlignment()) return;
    for (Node* node : getOwnChildren()) {
        if (auto* child = dynamic_cast<Widget*>(node)) placeAlignedChild(*child);
    }
}

void Widget::updateLayoutTree()
{
    // Before the recursion, so parents are placed ahead of their children. The recursion goes on
    // even below a widget that does not place its children by alignment.
    layoutChildren();
    for (Node* node : getOwnChildren()) {
        if (auto* child = dynamic_cast<Widget*>(node)) child->updateLayoutTree();
    }
}

Rect Widget::localRect() const
{
    return Rect(0, 0, getContentSize().width, getContentSize().height);
}

bool Widget::hitTest(const Vec2& worldPoint) const
{
    return containsLocalPoint(convertToNodeSpace(worldPoint));
}

bool Widget::isShownAndEnabled() const
{
    for (const Node* node = this; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) return false;
        const auto* widget = dynamic_cast<const Widget*>(node);
        if (widget && !widget->m_enabled) return false;
    }
    return true;
}

// A clipping widget stops touches outside its own area, where its children are not drawn. Without
// clipping, children may stick out and still be touched.
bool Widget::letsTouchReach(Node*, const Vec2& worldPoint)
{
    return m_enabled && (!clipsChildren() || hitTest(worldPoint));
}

void Widget::setHighlighted(bool highlighted)
{
    if (m_highlighted == highlighted) return;
    m_highlighted = highlighted;
    if (m_pressedZoom && highlighted && !m_zoomed) {
        // Saved only when a zoom starts, so repeated highlights do not build on each other: scale
        // 2 with a zoom of 0.1 becomes 2.2 and returns to exactly 2. A scale set during the press
        // is overwritten on return.
        m_scaleBeforeZoom = Vec2(getScaleX(), getScaleY());
        setScaleX(m_scaleBeforeZoom.x * (1.0f + m_zoomScale));
        setScaleY(m_scaleBeforeZoom.y * (1.0f + m_zoomScale));
        m_zoomed = true;
    } else if (!highlighted && m_zoomed) {
        setScaleX(m_scaleBeforeZoom.x);
        setScaleY(m_scaleBeforeZoom.y);
        m_zoomed = false;
    }
    onHighlightChanged();
}

void Widget::handleTouch(TouchEventType type, const Vec2& worldPoint)
{
    RefPtr<Widget> keepAlive(this);  // the listener may remove the widget from its parent
    switch (type) {
    case TouchEventType::BEGAN:
        m_touchStartPos = m_touchMovePos = worldPoint;
        setHighlighted(true);
        break;
    case TouchEventType::MOVED:
        m_touchMovePos = worldPoint;
        // The highlight goes when the finger slides off the widget and returns when it slides
        // back.
        setHighlighted(hitTest(worldPoint));
        break;
    case TouchEventType::ENDED:
    case TouchEventType::CANCELED:
        m_touchEndPos = worldPoint;
        setHighlighted(false);
        break;
    }
    if (m_listener) {
        // This copy keeps the listener alive while it runs, even if it replaces or clears the
        // widget's listener.
        std::shared_ptr<TouchEventListener> listener = m_listener;
        (*listener)(this, type);
    }
}

std::optional<UiPicture> Widget::loadPicture(const std::string& name, TextureResType type) const
{
    std::optional<UiPicture> picture = UiPicture::load(name, type);
    // An empty name yields no picture without a log line.
    if (!picture && !name.empty()) {
        log("ui: widget '%s': %s '%s' not found", getName().c_str(),
            type == TextureResType::PLIST ? "sprite frame" : "picture", name.c_str());
    }
    return picture;
}

PictureStyle Widget::pictureStyle() const
{
    // The visible range keeps its defaults, so the style covers the full width until a caller
    // narrows it.
    PictureStyle style;
    const Color3B& color = getDisplayedColor();
    style.color = Color4B{color.r, color.g, color.b, getDisplayedOpacity()};
    style.flipX = m_flippedX;
    style.flipY = m_flippedY;
    return style;
}

void Widget::drawContent(Node& content, const Rect& dest, Renderer& renderer, const AffineTransform& transform,
                         const Color3B& ownColor) const
{
    const Color3B& tint = getDisplayedColor();
    // Channels multiply as fractions of 255, rounded down: 200 * 128 / 255 gives 100. ownColor is
    // passed in because setColor overwrites the content's colour; reading it back on the next draw
    // would tint it twice.
    content.setColor(Color3B{std::uint8_t(tint.r * ownColor.r / 255), std::uint8_t(tint.g * ownColor.g / 255),
                             std::uint8_t(tint.b * ownColor.b / 255)});
    content.setOpacity(getDisplayedOpacity());
    content.draw(renderer, stretchOnto(content.getContentSize(), dest).concat(transform));
}

void Widget::visit(Renderer& renderer, const AffineTransform& parentTransform, bool parentDirty)
{
    // A disabled widget is not drawn at all, nor are its children, in line with isShownAndEnabled.
    if (!m_enabled || !isVisible()) {
        return;
    }
    layoutChildren();
    if (m_gray) {
        // Handed down through the visit, so the children are drawn through it as well.
        GrayRenderer gray(renderer);
        visitClipped(gray, parentTransform, parentDirty);
    } else {
        visitClipped(renderer, parentTransform, parentDirty);
    }
}

void Widget::visitClipped(Renderer& renderer, const AffineTransform& parentTransform, bool parentDirty)
{
    if (!clipsChildren()) {
        Node::visit(renderer, parentTransform, parentDirty);
        return;
    }
    // Clipping rectangles are upright: the box around the widget in its parent, carried to the world.
    const Rect box = getBoundingBox();
    const Vec2 low = parentTransform.apply(box.origin);
    const Vec2 high = parentTransform.apply(Vec2(box.getMaxX(), box.getMaxY()));
    // A mirrored parent swaps the two corners, hence min and fabs: x values of 100 and 40 give a
    // left edge of 40 and a width of 60.
    renderer.pushClip(Rect(std::min(low.x, high.x), std::min(low.y, high.y), std::fabs(high.x - low.x),
                           std::fabs(high.y - low.y)));
    Node::visit(renderer, parentTransform, parentDirty);
    // Must pair with pushClip, or the clip would stay on for whatever is drawn next.
    renderer.popClip();
}

} // namespace engine::ui
