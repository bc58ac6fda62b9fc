/*
 * Moves an inner container behind a clipped view and works out where that container may stand. Its
 * position changes through a finger drag, timed moves kept separately for each axis, or the
 * inertia left over from a drag, and all of them go through moveInner(), which also informs the
 * row recycler. A drag runs from beginDrag() through dragTo() to endDrag() while update() measures
 * its speed. endDrag() then chooses between a bounce back and inertia, which later update() calls
 * carry on. Child access is forwarded to the container, so callers see the content as the view's
 * own children.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

constexpr float kBounceBackSeconds = 0.3f;
// Applied once per inertia step, whatever its dt. A release at 30 units per second drops below the
// stop speed after 16 steps: 30 * 0.92^16 is about 7.9.
constexpr float kInertiaDecayPerFrame = 0.92f;  // the share of the speed kept each frame
constexpr float kInertiaStopSpeed = 8.0f;       // units per second
// Above the stop speed, so that inertia which has just started does not end on its first step.
constexpr float kInertiaStartSpeed = 30.0f;
constexpr float kOverscrollResistance = 0.5f;   // beyond an edge a drag moves the content half as far

float interpolate(float from, float to, float progress, bool attenuated)
{
    // Cubic ease-out: at half the time 1 - 0.5^3 = 0.875 of the way is done, so a move from 0 to
    // 100 stands at 87.5.
    const float eased = attenuated ? 1.0f - (1.0f - progress) * (1.0f - progress) * (1.0f - progress) : progress;
    return from + (to - from) * eased;
}

} // namespace

ScrollView* ScrollView::create()
{
    return createAutoreleased<ScrollView>();
}

ScrollView::~ScrollView() = default;

void ScrollView::setRowRecycler(std::unique_ptr<RecyclingList> recycler)
{
    // Destroys the previous recycler; null leaves the view without one. A new recycler is asked
    // for its rows at once instead of waiting for the next move.
    m_recycler = std::move(recycler);
    if (m_recycler) m_recycler->showRowsInView();
}

// The one place in this file that positions the container. The position is set first because the
// recycler works from where the content stands now.
void ScrollView::moveInner(const Vec2& position)
{
    m_innerContainer->setPosition(position);
    if (m_recycler) m_recycler->showRowsInView();
}

bool ScrollView::init()
{
    if (!Layout::init()) return false;
    m_innerContainer = Layout::create();
    // Node's version is named explicitly: this class's addChild() forwards to the container, which
    // would then be added to itself.
    Node::addChild(m_innerContainer.get(), 0, -1);
    setClippingEnabled(true);
    setTouchEnabled(true);
    return true;
}

void ScrollView::addChild(Node* child, int localZOrder, int tag)
{
    // Needs the container made in init(), as do the other forwarding methods below.
    m_innerContainer->addChild(child, localZOrder, tag);
}

void ScrollView::removeChild(Node* child, bool cleanup)
{
    m_innerContainer->removeChild(child, cleanup);
}

void ScrollView::removeAllChildrenWithCleanup(bool cleanup)
{
    m_innerContainer->removeAllChildrenWithCleanup(cleanup);
}

Node* ScrollView::getChildByTag(int tag) const
{
    return m_innerContainer->getChildByTag(tag);
}

Node* ScrollView::getChildByName(const std::string& name) const
{
    return m_innerContainer->getChildByName(name);
}

const std::vector<Node*>& ScrollView::getChildren() const
{
    return m_innerContainer->getChildren();
}

std::size_t ScrollView::getChildrenCount() const
{
    return m_innerContainer->getChildrenCount();
}

Rect ScrollView::positionBounds() const
{
    const Size& view = getContentSize();
    const Size& inner = getInnerContainerSize();
    // A 100 x 200 view over 100 x 500 content, scrolling vertically, gives y from -300 (top shown)
    // to 0 (bottom shown) and x fixed at 0. The size setters keep the content at least as large as
    // the view, so a minimum does not exceed its maximum, which std::clamp requires.
    const float lowestX = view.width - inner.width;
    const float lowestY = view.height - inner.height;
    // An axis that does not scroll shows the left, or the top, of the content.
    const float minX = scrollsHorizontally() ? lowestX : 0.0f;
    const float maxX = 0.0f;
    const float minY = lowestY;
    const float maxY = scrollsVertically() ? 0.0f : lowestY;
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

Vec2 ScrollView::clampToBounds(const Vec2& position) const
{
    const Rect bounds = positionBounds();
    return Vec2(std::clamp(position.x, bounds.getMinX(), bounds.getMaxX()),
                std::clamp(position.y, bounds.getMinY(), bounds.getMaxY()));
}

void ScrollView::setDirection(ScrollDirection direction)
{
    m_direction = direction;
    // The bounds depend on the direction, so a position allowed before may not be now: changing to
    // vertical brings x back to 0.
    moveInner(clampToBounds(m_innerContainer->getPosition()));
}

void ScrollView::setInnerContainerSize(const Size& size)
{
    const Size& view = getContentSize();
    const Size grown(std::max(size.width, view.width), std::max(size.height, view.height));
    // The height of the content's top edge in the view, read before the size changes. With content
    // 300 high at y = -100 the top is at 200; growing to 500 puts y at 200 - 500 = -300, and the
    // top is still at 200.
    const float top = m_innerContainer->getPositionY() + getInnerContainerSize().height;
    m_innerContainer->setSize(grown);
    moveInner(clampToBounds(Vec2(m_innerContainer->getPositionX(), top - grown.height)));
}

void ScrollView::setContentSize(const Size& size)
{
    Layout::setContentSize(size);
    if (!m_innerContainer) return;  // during init
    // A resized view shows the top of its content again.
    const Size& inner = getInnerContainerSize();
    // Worked out before setSize() changes the size that `inner` refers to. The container grows
    // with the view but does not shrink with it.
    const Size grown(std::max(inner.width, size.width), std::max(inner.height, size.height));
    m_innerContainer->setSize(grown);
    moveInner(clampToBounds(Vec2(m_innerContainer->getPositionX(), size.height - grown.height)));
}

void ScrollView::scrollBy(const Vec2& amount, bool smoothly)
{
    if (m_dragging) return;
    const Vec2 from = m_innerContainer->getPosition();
    // A glide under way counts from its destination, not from the present position. With y at
    // -300, a step of -40 aims at -260, and a second one during the glide aims at -220 even if the
    // content has only reached -280.
    const Vec2 going(m_autoX.active ? m_autoX.to : from.x, m_autoY.active ? m_autoY.to : from.y);
    const Vec2 target = clampToBounds(Vec2(going.x - (scrollsHorizontally() ? amount.x : 0.0f),
                                           going.y - (scrollsVertically() ? amount.y : 0.0f)));
    if (!smoothly) {
        // A move left active would pull the content away again on the next update().
        m_autoX.active = m_autoY.active = m_inertia = false;
        moveInner(target);
        return;
    }
    startAxisMove(m_autoX, from.x, target.x, kGlideSeconds, true);
    startAxisMove(m_autoY, from.y, target.y, kGlideSeconds, true);
}

void ScrollView::startAxisMove(AxisMove& move, float from, float to, float seconds, bool attenuated)
{
    // A timed move replaces inertia on both axes, though it drives only one.
    m_inertia = false;
    move = AxisMove{true, from, to, 0.0f, seconds, attenuated};
    if (seconds <= 0.0f) {
        // A duration of zero counts as finished, so this axis lands now. The other axis, if
        // moving, is only put where its elapsed time already has it.
        advanceAxisMoves(0.0f);
    }
}

void ScrollView::scrollToTop(float seconds, bool attenuated)
{
    scrollToPercentVertical(0.0f, seconds, attenuated);
}

void ScrollView::scrollToBottom(float seconds, bool attenuated)
{
    scrollToPercentVertical(100.0f, seconds, attenuated);
}

void ScrollView::scrollToLeft(float seconds, bool attenuated)
{
    scrollToPercentHorizontal(0.0f, seconds, attenuated);
}

void ScrollView::scrollToRight(float seconds, bool attenuated)
{
    scrollToPercentHorizontal(100.0f, seconds, attenuated);
}

void ScrollView::scrollToPercentVertical(float percent, float seconds, bool attenuated)
{
    const Rect bounds = positionBounds();
    // Percent rises with y: for y from -300 to 0, 25 percent gives -300 + 300 * 0.25 = -225.
    const float to = bounds.getMinY() + bounds.size.height * std::clamp(percent, 0.0f, 100.0f) / 100.0f;
    startAxisMove(m_autoY, m_innerContainer->getPositionY(), to, seconds, attenuated);
}

void ScrollView::scrollToPercentHorizontal(float percent, float seconds, bool attenuated)
{
    const Rect bounds = positionBounds();
    // Horizontally the percent runs against x, since the left edge is shown at the highest
    // position: for x from -400 to 0, 25 percent gives -100.
    const float to = bounds.getMaxX() - bounds.size.width * std::clamp(percent, 0.0f, 100.0f) / 100.0f;
    startAxisMove(m_autoX, m_innerContainer->getPositionX(), to, seconds, attenuated);
}

void ScrollView::stopScrolling()
{
    m_autoX.active = m_autoY.active = false;
    m_inertia = false;
    // Without this, a drag released before the next update() would take over the speed of an
    // earlier one.
    m_velocity = Vec2();
}

float ScrollView::dragDistance(const Vec2& from, const Vec2& to) const
{
    // Measured in the view's own space, so that a rotated view still compares movement along its
    // own scroll axes.
    const Vec2 delta = convertToNodeSpace(to) - convertToNodeSpace(from);
    const float dx = scrollsHorizontally() ? delta.x : 0.0f;
    const float dy = scrollsVertically() ? delta.y : 0.0f;
    return std::sqrt(dx * dx + dy * dy);
}

void ScrollView::beginDrag(const Vec2& worldPoint)
{
    stopScrolling();
    m_dragging = true;
    m_lastDragPoint = convertToNodeSpace(worldPoint);
    m_dragSinceUpdate = Vec2();
}

void ScrollView::dragTo(const Vec2& worldPoint)
{
    if (!m_dragging) return;
    const Vec2 point = convertToNodeSpace(worldPoint);
    Vec2 delta = point - m_lastDragPoint;
    // Each step is taken from the previous point, even when the content is held at an edge, so
    // turning the finger back moves the content at once.
    m_lastDragPoint = point;
    if (!scrollsHorizontally()) delta.x = 0.0f;
    if (!scrollsVertically()) delta.y = 0.0f;
    // Several touch moves can arrive between two frames; update() turns their sum into a speed.
    // The locked axes are already zero here, so they gain no speed.
    m_dragSinceUpdate += delta;
    const Vec2 wanted = m_innerContainer->getPosition() + delta;
    const Vec2 clamped = clampToBounds(wanted);
    if (!m_bounce) {
        moveInner(clamped);
        return;
    }
    // Beyond an edge the content follows the finger with resistance, at most half a view far.
    const Vec2 current = m_innerContainer->getPosition();
    Vec2 next = wanted;
    // The whole step is halved if it would end outside: from y = -10 with an upper bound of 0, a
    // step of 30 would reach 20, so the content goes to -10 + 15 = 5. A step that ends inside
    // counts in full.
    if (wanted.x != clamped.x) next.x = current.x + delta.x * kOverscrollResistance;
    if (wanted.y != clamped.y) next.y = current.y + delta.y * kOverscrollResistance;
    const Size& view = getContentSize();
    next.x = std::clamp(next.x, clamped.x - view.width * 0.5f, clamped.x + view.width * 0.5f);
    next.y = std::clamp(next.y, clamped.y - view.height * 0.5f, clamped.y + view.height * 0.5f);
    moveInner(next);
}

void ScrollView::endDrag()
{
    if (!m_dragging) return;
    m_dragging = false;
    startBounceBackOrInertia();
}

void ScrollView::startBounceBackOrInertia()
{
    const Vec2 position = m_innerContainer->getPosition();
    const Vec2 inside = clampToBounds(position);
    // Only the axis that is outside is brought back, and the release speed is not used.
    if (!(inside == position)) {
        if (inside.x != position.x) startAxisMove(m_autoX, position.x, inside.x, kBounceBackSeconds, true);
        if (inside.y != position.y) startAxisMove(m_autoY, position.y, inside.y, kBounceBackSeconds, true);
        return;
    }
    const float speed = std::sqrt(m_velocity.x * m_velocity.x + m_velocity.y * m_velocity.y);
    m_inertia = m_inertiaEnabled && speed >= kInertiaStartSpeed;
}

void ScrollView::onEnter()
{
    Layout::onEnter();
    if (!isUpdateScheduled()) scheduleUpdate();
}

void ScrollView::advanceAxisMoves(float dt)
{
    // Starts from the present position, so an axis without an active move keeps its place.
    Vec2 position = m_innerContainer->getPosition();
    for (AxisMove* move : {&m_autoX, &m_autoY}) {
        if (!move->active) continue;
        move->elapsed += dt;
        // The duration is tested first to avoid dividing by zero; the cap at 1 keeps a long frame
        // from overshooting.
        const float progress = move->duration <= 0.0f ? 1.0f : std::min(1.0f, move->elapsed / move->duration);
        const float value = interpolate(move->from, move->to, progress, move->attenuated);
        (move == &m_autoX ? position.x : position.y) = value;
        move->active = progress < 1.0f;
    }
    moveInner(position);
}

void ScrollView::advanceInertia(float dt)
{
    const Vec2 wanted = m_innerContainer->getPosition() + m_velocity * dt;
    const Vec2 clamped = clampToBounds(wanted);
    // Each axis stops at its own edge, so the other can go on gliding.
    if (clamped.x != wanted.x) m_velocity.x = 0.0f;
    if (clamped.y != wanted.y) m_velocity.y = 0.0f;
    moveInner(clamped);
    m_velocity = m_velocity * kInertiaDecayPerFrame;
    m_inertia = std::sqrt(m_velocity.x * m_velocity.x + m_velocity.y * m_velocity.y) >= kInertiaStopSpeed;
}

void ScrollView::update(float dt)
{
    // A move made on the inner container itself shows its rows by the frame's drawing.
    if (m_recycler) m_recycler->followView();
    if (m_dragging) {
        // The speed of the last frames, smoothed, is what the content keeps after the release.
        if (dt > 0.0f) m_velocity = m_velocity * 0.5f + m_dragSinceUpdate * (0.5f / dt);
        // Emptied every frame: a finger that rests adds nothing and the measured speed halves each
        // time, from 960 to 15 in six frames, which is too slow to start inertia.
        m_dragSinceUpdate = Vec2();
        return;
    }
    if (isAutoScrolling()) {
        advanceAxisMoves(dt);
    } else if (m_inertia) {
        advanceInertia(dt);
    }
}

} // namespace engine::ui
