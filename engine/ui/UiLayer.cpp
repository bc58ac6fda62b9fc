/*
 * Finds the widget under a point and routes touches, hovering and the wheel to it. One touch at a
 * time is followed: touchBegan() stores the pressed widget and the scroll view holding it,
 * touchMoved() may hand the touch over to that scroll view, and finishTouch() clears this state
 * before it reports the end. Touches, hover and wheel share widgetAt(), so they agree on which
 * widget is in front. The listeners are set up in onEnter() and taken down in onExit().
 */
#include "engine/ui/UiLayer.h"

#include "engine/2d/Director.h"
#include "engine/2d/DrawOrder.h"
#include "engine/input/Event.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/TouchPhaseListener.h"
#include "engine/input/Touch.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

namespace {

// The topmost touchable widget at `point` in `node`'s subtree, walking in reverse drawing order:
// children in front (z >= 0) last-drawn first, then the node itself, then the children behind it.
// `parentToWorld` is carried down so that each node's transform is made once.
Widget* topmostAt(Node* node, const Vec2& point, const AffineTransform& parentToWorld)
{
    // A hidden node takes its whole subtree out of the search, and so does a disabled widget
    // below.
    if (!node->isVisible()) return nullptr;
    auto* widget = dynamic_cast<Widget*>(node);
    if (widget && !widget->isEnabled()) return nullptr;
    const AffineTransform toWorld = node->getNodeToParentTransform().concat(parentToWorld);
    // Nodes that are not widgets have no area to test and count as inside, so the search passes
    // through them to their children.
    const bool pointInside = widget == nullptr || widget->containsLocalPoint(toWorld.inverted().apply(point));
    // Without clipping the search goes on, because children may reach beyond their parent's area.
    if (widget && widget->clipsChildren() && !pointInside) return nullptr;
    // ScrollView answers getChildren() with the children of its inner container; walking those
    // would skip the container and its offset.
    const std::vector<Node*>& children = node->getOwnChildren();
    // Stays at rend() when no child has a negative order, which leaves the second loop empty.
    // Children ordered -1, 0, 2 are tried as 2, 0, the node itself, then -1.
    auto behind = children.rend();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if ((*it)->getLocalZOrder() < 0) {
            behind = it;
            break;
        }
        if (Widget* found = topmostAt(*it, point, toWorld)) return found;
    }
    // A widget that does not take touches is passed over, though its children have had their
    // chance.
    if (widget && widget->isTouchEnabled() && pointInside) return widget;
    for (auto it = behind; it != children.rend(); ++it) {
        if (Widget* found = topmostAt(*it, point, toWorld)) return found;
    }
    return nullptr;
}

// The nearest scroll view holding `widget` (or the widget itself), whatever its touch state.
ScrollView* scrollViewHolding(Widget* widget)
{
    for (Node* node = widget; node != nullptr; node = node->getParent()) {
        if (auto* scroll = dynamic_cast<ScrollView*>(node)) return scroll;
    }
    return nullptr;
}

} // namespace

UiLayer* UiLayer::create()
{
    return createAutoreleased<UiLayer>();
}

UiLayer::~UiLayer() = default;

void UiLayer::addWidget(Widget* widget)
{
    addChild(widget);
}

Widget* UiLayer::getRootWidget() const
{
    for (Node* child : getChildren()) {
        if (auto* widget = dynamic_cast<Widget*>(child)) return widget;
    }
    return nullptr;
}

Widget* UiLayer::getWidgetByName(const std::string& name)
{
    return Helper::seekWidgetByName(this, name);
}

Widget* UiLayer::widgetAt(const Vec2& point)
{
    for (Node* child : getChildren()) {
        // Brings the layout up to date first, since the search relies on current positions and
        // sizes.
        if (auto* widget = dynamic_cast<Widget*>(child)) widget->updateLayoutTree();
    }
    const Node* parent = getParent();
    // The walk starts with the transform above this layer, as topmostAt() adds the layer's own.
    return topmostAt(this, point, parent ? parent->getNodeToWorldTransform() : AffineTransform());
}

bool UiLayer::letsTouchReach(Node* descendant, const Vec2& worldPoint)
{
    Widget* widget = widgetAt(worldPoint);
    // The null test must come first, as the other two dereference the widget. A touch that hits no
    // widget here is let through.
    return widget == nullptr || isInSubtree(*widget, *descendant) || !isDrawnAfter(*widget, *descendant);
}

bool UiLayer::touchBegan(const Vec2& point)
{
    // m_scrolling is tested as well because a hand-over clears m_target while the drag goes on.
    if (m_target || m_scrolling) touchCancelled();  // a touch that never ended gives way
    Widget* target = widgetAt(point);
    if (target == nullptr) return false;
    m_target = target;
    m_scrollHost = scrollViewHolding(target);
    m_touchStart = m_lastPoint = point;
    // A press halts moving content where it is. This comes before the event, so a scroll started
    // by the widget's handler is not stopped again.
    if (m_scrollHost) m_scrollHost->stopScrolling();
    target->handleTouch(TouchEventType::BEGAN, point);
    return true;
}

void UiLayer::handOverToScrollView(const Vec2& point)
{
    m_scrolling = true;
    // Keeps the widget alive after m_target is reset. It hears CANCELED and gets no later events
    // of this touch; if the scroll view itself was pressed, it stays the target and goes on
    // receiving them.
    RefPtr<Widget> child = m_target;
    if (child.get() != m_scrollHost.get()) {
        m_target.reset();
        child->handleTouch(TouchEventType::CANCELED, point);
    }
    // The drag begins at the press, not at the present point, so the dragTo() that follows also
    // covers the distance spent reaching the threshold.
    m_scrollHost->beginDrag(m_touchStart);
}

void UiLayer::touchMoved(const Vec2& point)
{
    m_lastPoint = point;
    // Only movement along the view's scroll directions counts, so a sideways move over a vertical
    // list stays with the pressed widget.
    if (!m_scrolling && m_scrollHost && m_scrollHost->isTouchEnabled() && m_scrollHost->isShownAndEnabled() &&
        m_scrollHost->dragDistance(m_touchStart, point) > kScrollThreshold) {
        handOverToScrollView(point);
    }
    if (m_scrolling) m_scrollHost->dragTo(point);
    if (m_target) {
        // A handler may end the touch and clear m_target, so a reference is held during the call.
        RefPtr<Widget> target = m_target;
        target->handleTouch(TouchEventType::MOVED, point);
    }
}

void UiLayer::finishTouch(const Vec2& point, bool fingerLifted)
{
    // The state is copied and then released before anything is notified, so a handler that starts
    // another touch or removes the layer finds no touch in progress.
    RefPtr<Widget> target = m_target;
    RefPtr<ScrollView> host = m_scrollHost;
    const bool scrolling = m_scrolling;
    releaseTouch();
    // Ends the drag before the widget's event, because scrollBy() does nothing during a drag and a
    // handler may call it.
    if (scrolling) host->endDrag();
    if (target) {
        // ENDED needs a lifted finger that is still over a widget shown and enabled; otherwise the
        // widget hears CANCELED.
        const bool over = fingerLifted && target->hitTest(point) && target->isShownAndEnabled();
        target->handleTouch(over ? TouchEventType::ENDED : TouchEventType::CANCELED, point);
    }
}

void UiLayer::touchEnded(const Vec2& point)
{
    finishTouch(point, true);
}

void UiLayer::touchCancelled()
{
    // A cancel brings no point of its own, so the last known one is reported.
    finishTouch(m_lastPoint, false);
}

// Sends no event and ends no drag; finishTouch() does both from its copies.
void UiLayer::releaseTouch()
{
    m_target.reset();
    m_scrollHost.reset();
    m_scrolling = false;
}

void UiLayer::setHovered(Widget* widget)
{
    // Repeated moves over the same widget cause no further calls. On a change the old widget is
    // told before the new one, and null just clears the hover.
    if (widget == m_hovered.get()) return;
    if (m_hovered) m_hovered->setHovered(false);
    m_hovered = RefPtr<Widget>(widget);
    if (m_hovered) m_hovered->setHovered(true);
}

bool UiLayer::hoverAt(const Vec2& point, bool covered)
{
    // A covered point counts as having no widget, which also removes an earlier hover.
    Widget* widget = covered ? nullptr : widgetAt(point);
    setHovered(widget);
    return widget != nullptr;
}

bool UiLayer::scrollAt(const Vec2& point, const Vec2& amount)
{
    Widget* widget = widgetAt(point);
    if (widget == nullptr) return false;
    ScrollView* view = scrollViewHolding(widget);
    // Only the nearest scroll view is considered: if it cannot scroll now, an outer one is not
    // tried. The wheel still counts as taken, since a widget is at the point.
    if (view && view->isTouchEnabled() && view->isShownAndEnabled()) view->scrollBy(amount, true);
    return true;
}

void UiLayer::onEnter()
{
    Node::onEnter();
    m_touches.start(this);
    m_mouse = RefPtr<EventListenerMouse>(EventListenerMouse::create());
    // The callbacks capture `this`, so the listener has to be removed in onExit().
    m_mouse->onHover = [this](const Vec2& point, bool covered) { return hoverAt(point, covered); };
    m_mouse->onScroll = [this](const Vec2& point, const Vec2& amount) { return scrollAt(point, amount); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_mouse.get(), this);
}

void UiLayer::onExit()
{
    m_touches.stop();
    if (m_mouse) {
        Director::getInstance()->getEventDispatcher()->removeEventListener(m_mouse.get());
        m_mouse.reset();
    }
    // Done before Node::onExit(), so that no widget stays marked as hovered or held by an old
    // touch while the layer is away.
    setHovered(nullptr);
    releaseTouch();
    Node::onExit();
}

} // namespace engine::ui
