/*
 * Keeps a tree of drawable nodes, each with a retained list of children. Placement setters only
 * store values, and matrices are worked out on demand, while opacity and colour are pushed down
 * the subtree as soon as they change. A child list is marked dirty when its order may have changed
 * and is sorted before it is next read in order. Life-cycle hooks recurse through the children,
 * and m_running decides whether newly scheduled work starts paused. Drawing hands the accumulated
 * transform from parent to child.
 */
#include "engine/2d/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/2d/Director.h"
#include "engine/2d/PointBounds.h"
#include "engine/2d/Scheduler.h"
#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/renderer/ProjectingRenderer.h"

namespace engine {

namespace {

// One counter serves the whole process, so a later addChild or z change gets a higher number and
// sortChildrenIfNeeded can break ties by it.
unsigned g_globalOrderOfArrival = 1;

constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.0f;

// Keeps a copy of the children (retained) so that hooks may add or remove children while the
// tree is walked.
class ChildrenSnapshot {
public:
    // The retained copy keeps a child that a hook removes valid until the walk ends. The enter and
    // exit walks still compare m_parent, since a copied child may have been detached meanwhile.
    explicit ChildrenSnapshot(const std::vector<Node*>& children) : m_children(children)
    {
        for (Node* child : m_children) child->retain();
    }
    ~ChildrenSnapshot()
    {
        for (Node* child : m_children) child->release();
    }
    ChildrenSnapshot(const ChildrenSnapshot&) = delete;
    ChildrenSnapshot& operator=(const ChildrenSnapshot&) = delete;

    const std::vector<Node*>& get() const { return m_children; }

private:
    std::vector<Node*> m_children;
};

} // namespace

// --- AffineTransform -------------------------------------------------------------------------

AffineTransform AffineTransform::concat(const AffineTransform& p) const
{
    // The result applies this transform first and p second, so the translation goes through p's
    // linear part too: a move by (10, 0) inside a parent scaled by 2 and placed at (5, 0) gives tx
    // = 10 * 2 + 5 = 25.
    AffineTransform r;
    r.a = a * p.a + b * p.c;
    r.b = a * p.b + b * p.d;
    r.c = c * p.a + d * p.c;
    r.d = c * p.b + d * p.d;
    r.tx = tx * p.a + ty * p.c + p.tx;
    r.ty = tx * p.b + ty * p.d + p.ty;
    return r;
}

AffineTransform AffineTransform::inverted() const
{
    const float det = a * d - b * c;
    // A scale of 0 on either axis makes the determinant 0, and no inverse exists. The identity
    // comes back instead, so convertToNodeSpace then returns the world point unchanged.
    if (det == 0.0f) {
        return AffineTransform{};
    }
    const float inv = 1.0f / det;
    AffineTransform r;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    r.tx = (c * ty - d * tx) * inv;
    r.ty = (b * tx - a * ty) * inv;
    return r;
}

// --- Node ------------------------------------------------------------------------------------

Node* Node::create()
{
    Node* node = new Node();
    if (node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

Node::Node() : m_orderOfArrival(g_globalOrderOfArrival++) {}

Node::~Node()
{
    // Something else may still retain a child, so its parent pointer is cleared before the list's
    // reference is given up.
    for (Node* child : m_children) {
        child->m_parent = nullptr;
        child->release();
    }
    m_children.clear();
    // Scheduler entries hold this node as a bare pointer and do not keep it alive, so they have to
    // go before its memory does.
    Director* director = Director::getInstance();
    director->getActionManager()->removeAllActionsFromTarget(this);
    director->getScheduler()->unscheduleAllForTarget(this);
    director->getEventDispatcher()->removeEventListenersForTarget(this);
}

bool Node::init()
{
    return true;
}

// Transform.

void Node::setPosition(const Vec2& position)
{
    m_position = position;
}

void Node::setAnchorPoint(const Vec2& anchor)
{
    m_anchorPoint = anchor;
}

void Node::setContentSize(const Size& size)
{
    m_contentSize = size;
}

void Node::setScale(float scale)
{
    m_scaleX = scale;
    m_scaleY = scale;
}

void Node::setScaleX(float scaleX)
{
    m_scaleX = scaleX;
}

void Node::setScaleY(float scaleY)
{
    m_scaleY = scaleY;
}

void Node::setRotation(float degreesClockwise)
{
    m_rotation = degreesClockwise;
}

void Node::setOrbitCamera(const OrbitCameraState& camera)
{
    m_orbitCamera = camera;
}

void Node::setIgnoreAnchorPointForPosition(bool ignore)
{
    m_ignoreAnchorPointForPosition = ignore;
}

// Scales, then rotates about the anchor, then moves the anchor to the position. With position
// (200, 100), size 100 x 40, anchor (0.5, 0.5) and no scale or rotation, the anchor lies at (50,
// 20), so tx = 150 and ty = 80. With m_ignoreAnchorPointForPosition set they come out as 200 and
// 100. The orbit camera takes no part here; it acts only in visit.
AffineTransform Node::getNodeToParentTransform() const
{
    const Vec2 anchorInPoints(m_anchorPoint.x * m_contentSize.width, m_anchorPoint.y * m_contentSize.height);
    float x = m_position.x;
    float y = m_position.y;
    if (m_ignoreAnchorPointForPosition) {
        // The position names the node's origin: the anchor stays the centre of scale and rotation.
        x += anchorInPoints.x;
        y += anchorInPoints.y;
    }
    float cosR = 1.0f;
    float sinR = 0.0f;
    if (m_rotation != 0.0f) {
        const float radians = -m_rotation * kDegreesToRadians;  // clockwise in a y-up world
        cosR = std::cos(radians);
        sinR = std::sin(radians);
    }
    AffineTransform t;
    // (a, b) is where the node's x axis goes and (c, d) its y axis. A rotation of 90 with unit
    // scale gives about (0, -1) and (1, 0), a quarter turn clockwise.
    t.a = cosR * m_scaleX;
    t.b = sinR * m_scaleX;
    t.c = -sinR * m_scaleY;
    t.d = cosR * m_scaleY;
    // The anchor point of the content lands on (x, y).
    t.tx = x - (t.a * anchorInPoints.x + t.c * anchorInPoints.y);
    t.ty = y - (t.b * anchorInPoints.x + t.d * anchorInPoints.y);
    return t;
}

AffineTransform Node::getNodeToWorldTransform() const
{
    AffineTransform t = getNodeToParentTransform();
    for (const Node* p = m_parent; p != nullptr; p = p->m_parent) {
        t = t.concat(p->getNodeToParentTransform());
    }
    return t;
}

Rect Node::getBoundingBox() const
{
    return PointBounds::ofTransformed(Rect(0, 0, m_contentSize.width, m_contentSize.height), getNodeToParentTransform());
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const
{
    return getNodeToWorldTransform().inverted().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const
{
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::getWorldCenter() const
{
    return convertToWorldSpace(Vec2(getContentSize().width * 0.5f, getContentSize().height * 0.5f));
}

// Appearance.

void Node::setVisible(bool visible)
{
    m_visible = visible;
}

void Node::setOpacity(std::uint8_t opacity)
{
    m_opacity = opacity;
    std::uint8_t parentOpacity = 255;
    if (m_parent && m_parent->m_cascadeOpacity) {
        parentOpacity = m_parent->m_displayedOpacity;
    }
    updateDisplayedOpacity(parentOpacity);
}

void Node::setColor(const Color3B& color)
{
    m_color = color;
    Color3B parentColor;
    if (m_parent && m_parent->m_cascadeColor) {
        parentColor = m_parent->m_displayedColor;
    }
    updateDisplayedColor(parentColor);
}

// Multiplies own and inherited opacity as fractions of 255, rounding down: 128 under a parent
// shown at 128 gives 16384 / 255 = 64. m_opacity stays untouched, so nothing is lost when the
// parent brightens again. With cascading off the children get 255, but the walk still goes on
// because they may hold values from the earlier rule.
void Node::updateDisplayedOpacity(std::uint8_t parentOpacity)
{
    m_displayedOpacity = static_cast<std::uint8_t>(static_cast<unsigned>(m_opacity) * parentOpacity / 255u);
    const std::uint8_t forChildren = m_cascadeOpacity ? m_displayedOpacity : 255;
    for (Node* child : m_children) {
        child->updateDisplayedOpacity(forChildren);
    }
}

void Node::updateDisplayedColor(const Color3B& parentColor)
{
    m_displayedColor.r = static_cast<std::uint8_t>(static_cast<unsigned>(m_color.r) * parentColor.r / 255u);
    m_displayedColor.g = static_cast<std::uint8_t>(static_cast<unsigned>(m_color.g) * parentColor.g / 255u);
    m_displayedColor.b = static_cast<std::uint8_t>(static_cast<unsigned>(m_color.b) * parentColor.b / 255u);
    const Color3B forChildren = m_cascadeColor ? m_displayedColor : Color3B{};
    for (Node* child : m_children) {
        child->updateDisplayedColor(forChildren);
    }
}

void Node::setCascadeOpacityEnabled(bool enabled)
{
    m_cascadeOpacity = enabled;
    // Recompute from this node down so that the children see the new rule at once.
    std::uint8_t parentOpacity = 255;
    if (m_parent && m_parent->m_cascadeOpacity) parentOpacity = m_parent->m_displayedOpacity;
    updateDisplayedOpacity(parentOpacity);
}

void Node::setCascadeColorEnabled(bool enabled)
{
    m_cascadeColor = enabled;
    Color3B parentColor;
    if (m_parent && m_parent->m_cascadeColor) parentColor = m_parent->m_displayedColor;
    updateDisplayedColor(parentColor);
}

// Tree.

void Node::addChild(Node* child)
{
    // Reuses the z order and tag the child already carries and calls the virtual three-argument
    // form, so an override of that one receives these calls too.
    if (child) addChild(child, child->m_localZOrder, child->m_tag);
}

void Node::addChild(Node* child, int localZOrder)
{
    if (child) addChild(child, localZOrder, child->m_tag);
}

void Node::addChild(Node* child, int localZOrder, int tag)
{
    if (child == nullptr || child == this) {
        return;
    }
    // A node has one parent at a time. Moving it means removing it from the old one first, as this
    // call leaves both child lists alone.
    if (child->m_parent != nullptr) {
        log("engine: addChild of a node that already has a parent (ignored)");
        return;
    }
    child->retain();
    m_children.push_back(child);
    m_childrenDirty = true;
    child->m_localZOrder = localZOrder;
    child->m_tag = tag;
    // A fresh number puts the child after siblings of equal z, even if it was created before them.
    child->m_orderOfArrival = g_globalOrderOfArrival++;
    child->m_parent = this;
    child->updateDisplayedOpacity(m_cascadeOpacity ? m_displayedOpacity : 255);
    child->updateDisplayedColor(m_cascadeColor ? m_displayedColor : Color3B{});
    // A child joining a running parent has missed the walk from the root and catches up here.
    // While a transition is still under way, the second hook is left to the parent's own
    // onEnterTransitionDidFinish.
    if (m_running) {
        child->onEnter();
        if (m_transitionFinished) {
            child->onEnterTransitionDidFinish();
        }
    }
}

// The index must be valid; the callers see to that. Hooks and cleanup run while the child is still
// linked to its parent, so they can look up the tree.
void Node::detachChild(std::size_t index, bool cleanup)
{
    Node* child = m_children[index];
    if (m_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) {
        child->cleanup();
    }
    // The hooks may have changed the children: find the child again before erasing it.
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it != m_children.end()) {
        m_children.erase(it);
    }
    // The opacity and colour inherited from the old parent are taken off the whole subtree. The
    // release comes last because it may destroy the child.
    child->m_parent = nullptr;
    child->updateDisplayedOpacity(255);
    child->updateDisplayedColor(Color3B{});
    child->release();
}

void Node::removeChild(Node* child, bool cleanup)
{
    if (child == nullptr || child->m_parent != this) {
        return;
    }
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end()) {
        return;
    }
    detachChild(static_cast<std::size_t>(it - m_children.begin()), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup)
{
    if (Node* child = getChildByTag(tag)) {
        removeChild(child, cleanup);
    }
}

void Node::removeAllChildrenWithCleanup(bool cleanup)
{
    // Testing the list afresh each round copes with hooks that change it, so a child added by a
    // hook is removed as well. Working from the back spares the other elements a shift.
    while (!m_children.empty()) {
        detachChild(m_children.size() - 1, cleanup);
    }
}

void Node::removeFromParent()
{
    removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool cleanup)
{
    if (m_parent) {
        m_parent->removeChild(this, cleanup);
    }
}

// Searches direct children only. Sorting first settles duplicates: the first in drawing order
// wins.
Node* Node::getChildByTag(int tag) const
{
    sortChildrenIfNeeded();
    for (Node* child : m_children) {
        if (child->m_tag == tag) return child;
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const
{
    sortChildrenIfNeeded();
    for (Node* child : m_children) {
        if (child->m_name == name) return child;
    }
    return nullptr;
}

const std::vector<Node*>& Node::getChildren() const
{
    return getOwnChildren();
}

// The reference is to the live list, so adding, removing or re-sorting children changes it under a
// caller that is still iterating.
const std::vector<Node*>& Node::getOwnChildren() const
{
    sortChildrenIfNeeded();
    return m_children;
}

void Node::setLocalZOrder(int z)
{
    // Setting the same z keeps the node's place among its equals, whereas moving it from 0 to 1
    // and back to 0 puts it behind the siblings at 0.
    if (m_localZOrder == z) {
        return;
    }
    m_localZOrder = z;
    // A reordered node goes after the nodes that already have that z.
    m_orderOfArrival = g_globalOrderOfArrival++;
    if (m_parent) {
        m_parent->m_childrenDirty = true;
    }
}

void Node::sortChildrenIfNeeded() const
{
    if (!m_childrenDirty) {
        return;
    }
    // std::sort does not preserve the order of equal elements, so the arrival number settles ties.
    // The list and its flag are mutable, which lets const lookups sort on demand.
    std::sort(m_children.begin(), m_children.end(), [](const Node* l, const Node* r) {
        if (l->m_localZOrder != r->m_localZOrder) return l->m_localZOrder < r->m_localZOrder;
        return l->m_orderOfArrival < r->m_orderOfArrival;
    });
    m_childrenDirty = false;
}

void Node::setUserObject(Ref* object)
{
    m_userObject = object;
}

// Life cycle.

bool Node::stepsWhilePaused() const
{
    // One flagged ancestor is enough, so a panel sets the flag once at its top. Scheduler asks
    // this for its entries during a paused step.
    for (const Node* node = this; node != nullptr; node = node->m_parent) {
        if (node->m_stepsWhilePaused) return true;
    }
    return false;
}

// Children enter before this node is marked running. Children that an override adds before calling
// this version are entered by the walk below; those added afterwards are entered by addChild,
// because m_running is then true.
void Node::onEnter()
{
    m_transitionFinished = false;
    {
        sortChildrenIfNeeded();
        ChildrenSnapshot snapshot(m_children);
        for (Node* child : snapshot.get()) {
            // The hook of an earlier sibling may have detached this child, which then must not
            // enter.
            if (child->m_parent == this) child->onEnter();
        }
    }
    resumeSchedulerAndActions();
    m_running = true;
}

void Node::onEnterTransitionDidFinish()
{
    m_transitionFinished = true;
    sortChildrenIfNeeded();
    ChildrenSnapshot snapshot(m_children);
    for (Node* child : snapshot.get()) {
        if (child->m_parent == this) child->onEnterTransitionDidFinish();
    }
}

void Node::onExitTransitionDidStart()
{
    sortChildrenIfNeeded();
    ChildrenSnapshot snapshot(m_children);
    for (Node* child : snapshot.get()) {
        if (child->m_parent == this) child->onExitTransitionDidStart();
    }
}

void Node::onExit()
{
    // The reverse of onEnter: this node stops first, so a child that a hook adds to it during the
    // walk is not entered.
    pauseSchedulerAndActions();
    m_running = false;
    sortChildrenIfNeeded();
    ChildrenSnapshot snapshot(m_children);
    for (Node* child : snapshot.get()) {
        if (child->m_parent == this) child->onExit();
    }
}

// Drops the subtree's work for good. A node removed without cleanup keeps its entries paused
// instead, and onEnter resumes them if it joins a running parent again.
void Node::cleanup()
{
    stopAllActions();
    Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
    m_updateScheduled = false;
    ChildrenSnapshot snapshot(m_children);
    for (Node* child : snapshot.get()) {
        child->cleanup();
    }
}

void Node::pauseSchedulerAndActions()
{
    Director* director = Director::getInstance();
    director->getScheduler()->pauseTarget(this);
    director->getActionManager()->pauseTarget(this);
}

void Node::resumeSchedulerAndActions()
{
    Director* director = Director::getInstance();
    director->getScheduler()->resumeTarget(this);
    director->getActionManager()->resumeTarget(this);
}

// Scheduling.

void Node::scheduleUpdate()
{
    scheduleUpdateWithPriority(0);
}

void Node::scheduleUpdateWithPriority(int priority)
{
    // Scheduling before the node runs is allowed: the entry starts paused and onEnter resumes it.
    // The keyed schedules and runAction follow the same rule.
    Director::getInstance()->getScheduler()->scheduleUpdate(this, priority, !m_running);
    m_updateScheduled = true;
}

void Node::unscheduleUpdate()
{
    Director::getInstance()->getScheduler()->unscheduleUpdate(this);
    m_updateScheduled = false;
}

void Node::update(float dt) {}

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key)
{
    Director::getInstance()->getScheduler()->schedule(std::move(callback), this, interval,
                                                      Scheduler::kRepeatForever, 0.0f, !m_running, key);
}

void Node::schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                    const std::string& key)
{
    Director::getInstance()->getScheduler()->schedule(std::move(callback), this, interval, repeat, delay,
                                                      !m_running, key);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key)
{
    Director::getInstance()->getScheduler()->schedule(std::move(callback), this, 0.0f, 0, delay, !m_running, key);
}

void Node::unschedule(const std::string& key)
{
    Director::getInstance()->getScheduler()->unschedule(key, this);
}

void Node::unscheduleAllCallbacks()
{
    Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
    m_updateScheduled = false;
}

bool Node::isScheduled(const std::string& key) const
{
    return Director::getInstance()->getScheduler()->isScheduled(key, this);
}

// Actions.

Action* Node::runAction(Action* action)
{
    if (action == nullptr) {
        return nullptr;
    }
    Director::getInstance()->getActionManager()->addAction(action, this, !m_running);
    return action;
}

void Node::stopAllActions()
{
    Director::getInstance()->getActionManager()->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action)
{
    Director::getInstance()->getActionManager()->removeAction(action);
}

void Node::stopActionByTag(int tag)
{
    Director::getInstance()->getActionManager()->removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const
{
    return Director::getInstance()->getActionManager()->getActionByTag(tag, this);
}

std::size_t Node::getNumberOfRunningActions() const
{
    return Director::getInstance()->getActionManager()->getNumberOfRunningActionsInTarget(this);
}

bool Node::letsTouchReach(Node*, const Vec2&)
{
    return true;
}

// Drawing.

void Node::visit(Renderer& renderer, const AffineTransform& parentTransform, bool parentDirty)
{
    if (!m_visible) {
        return;
    }
    const AffineTransform transform = getNodeToParentTransform().concat(parentTransform);
    if (!m_orbitCamera.active) {
        visitInDrawingOrder(renderer, transform, parentDirty);
        return;
    }
    // The camera turns the node about its centre, and everything under it with it.
    const Vec2 pivot = transform.apply(Vec2(m_contentSize.width * 0.5f, m_contentSize.height * 0.5f));
    // The wrapper stands in for the renderer below this node and lives only for this visit, so a
    // draw method must not keep a reference to it.
    ProjectingRenderer turned(
        renderer, OrbitProjection(m_orbitCamera.angleZ, m_orbitCamera.angleX, pivot, renderer.getDesignSize().height));
    visitInDrawingOrder(turned, transform, parentDirty);
}

void Node::visitInDrawingOrder(Renderer& renderer, const AffineTransform& transform, bool parentDirty)
{
    sortChildrenIfNeeded();
    std::size_t i = 0;
    // Children appended while drawing wait for the next visit, and the extra size test covers
    // children removed meanwhile. With z orders -1, 0 and 2, the first loop visits -1, this node
    // draws, and the second loop goes on from the same i with 0 and 2.
    const std::size_t count = m_children.size();
    for (; i < count && i < m_children.size() && m_children[i]->m_localZOrder < 0; ++i) {
        m_children[i]->visit(renderer, transform, parentDirty);
    }
    draw(renderer, transform);
    for (; i < count && i < m_children.size(); ++i) {
        m_children[i]->visit(renderer, transform, parentDirty);
    }
}

void Node::draw(Renderer& renderer, const AffineTransform& transform) {}

} // namespace engine
