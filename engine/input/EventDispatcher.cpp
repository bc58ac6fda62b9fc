/*
 * Keeps event listeners grouped by the node they are attached to and delivers touches, keys and
 * mouse events to them from the topmost node down. For each new touch, key or mouse event the
 * visible scene tree is walked afresh in drawing order and read backwards, so the order follows
 * the current scene. A touch is offered once, at its start; the listeners that claim it are
 * remembered in m_claimants and alone receive its moves and its end. Callbacks may add or remove
 * listeners or end the touch, so the loops run over lists that hold references and recheck each
 * listener before calling it.
 */
#include "engine/input/EventDispatcher.h"

#include <algorithm>

#include "engine/2d/Director.h"
#include "engine/2d/Node.h"
#include "engine/2d/Scene.h"
#include "engine/input/Event.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerMouse.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"

namespace engine {

EventDispatcher::EventDispatcher() = default;

// Listeners may outlive the dispatcher through other references, so they are marked as
// unregistered first.
EventDispatcher::~EventDispatcher()
{
    removeAllEventListeners();
}

// A listener that is already registered is ignored, so it sits under one node at a time and must
// be removed before it can move to another. The list takes a reference to it.
void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node)
{
    if (listener == nullptr || node == nullptr || listener->m_registered) {
        return;
    }
    listener->m_node = node;
    listener->m_registered = true;
    m_listeners[node].push_back(RefPtr<EventListener>(listener));
}

void EventDispatcher::removeEventListener(EventListener* listener)
{
    if (listener == nullptr || !listener->m_registered) {
        return;
    }
    auto it = m_listeners.find(listener->m_node);
    if (it == m_listeners.end()) {
        return;
    }
    // The list may hold the last reference; without this one, the writes to the listener below
    // would touch freed memory.
    RefPtr<EventListener> keep(listener);
    auto& list = it->second;
    list.erase(std::remove_if(list.begin(), list.end(), [&](const RefPtr<EventListener>& l) { return l.get() == listener; }),
               list.end());
    // Nodes without listeners have no entry, which lets collect() test for the key alone.
    if (list.empty()) {
        m_listeners.erase(it);
    }
    listener->m_registered = false;
    listener->m_node = nullptr;
}

void EventDispatcher::removeEventListenersForTarget(Node* node)
{
    auto it = m_listeners.find(node);
    if (it == m_listeners.end()) {
        return;
    }
    std::vector<RefPtr<EventListener>> list;
    // The list is taken out of the map before its listeners are released, so the map is already
    // consistent if a release has side effects.
    list.swap(it->second);
    m_listeners.erase(it);
    for (auto& l : list) {
        l->m_registered = false;
        l->m_node = nullptr;
    }
}

void EventDispatcher::removeAllEventListeners()
{
    auto all = std::move(m_listeners);
    // A moved-from map is left in an unspecified state, so it is cleared explicitly.
    m_listeners.clear();
    for (auto& [node, list] : all) {
        for (auto& l : list) {
            l->m_registered = false;
            l->m_node = nullptr;
        }
    }
    // Claimants of a running touch are dropped without an onTouchCancelled call.
    m_claimants.clear();
    m_touchActive = false;
    m_heldKeys = 0;
    m_hoverPoint.reset();
}

// Counts disabled listeners and those of hidden nodes too.
std::size_t EventDispatcher::getListenerCount() const
{
    std::size_t n = 0;
    for (const auto& [node, list] : m_listeners) n += list.size();
    return n;
}

// Appends the nodes that have listeners in drawing order, back to front: children with negative z
// order, the node itself, then the other children. A hidden node leaves out its whole subtree. The
// split relies on the children being sorted by z order. For a parent P with A at -1 and B at 0 the
// result is A, P, B.
void EventDispatcher::collect(Node* node, std::vector<Node*>& out)
{
    if (!node->isVisible()) {
        return;
    }
    const auto& children = node->getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        collect(children[i], out);
    }
    if (m_listeners.find(node) != m_listeners.end()) {
        out.push_back(node);
    }
    for (; i < children.size(); ++i) {
        collect(children[i], out);
    }
}

// Reads the drawing order backwards, so what is drawn last is asked first; within one node, the
// listener added last comes first. The pointers returned hold no references, so they must not be
// used across a callback.
template <typename T>
std::vector<T*> EventDispatcher::collectInDispatchOrder()
{
    std::vector<T*> result;
    if (m_listeners.empty()) {
        return result;
    }
    Node* root = m_rootOverride ? m_rootOverride : Director::getInstance()->getRunningScene();
    if (root == nullptr) {
        return result;
    }
    std::vector<Node*> nodes;
    collect(root, nodes);
    for (auto n = nodes.rbegin(); n != nodes.rend(); ++n) {
        if (!(*n)->isRunning()) continue;
        auto it = m_listeners.find(*n);
        if (it == m_listeners.end()) continue;
        for (auto l = it->second.rbegin(); l != it->second.rend(); ++l) {
            if (auto* typed = dynamic_cast<T*>(l->get()); typed && typed->isEnabled()) {
                result.push_back(typed);
            }
        }
    }
    return result;
}

// The form for loops that call listeners: the references keep each one alive even if a callback
// removes it.
template <typename T>
std::vector<RefPtr<T>> EventDispatcher::keptInDispatchOrder()
{
    std::vector<RefPtr<T>> kept;
    for (T* listener : collectInDispatchOrder<T>()) {
        kept.emplace_back(listener);
    }
    return kept;
}

std::vector<Node*> EventDispatcher::getTouchTargetsInOrder()
{
    std::vector<Node*> nodes;
    for (auto* listener : collectInDispatchOrder<EventListenerTouchOneByOne>()) {
        // Listeners of one node follow each other in the order, so comparing with the last entry
        // is enough to list a node once.
        if (nodes.empty() || nodes.back() != listener->getNode()) nodes.push_back(listener->getNode());
    }
    return nodes;
}

bool EventDispatcher::sceneIsChanging()
{
    return Director::getInstance()->isChangingScene();
}

// Offers the touch from the top down until a claiming listener swallows it or a callback stops the
// event. A listener that claims without swallowing lets lower ones claim too.
void EventDispatcher::touchBegan(const Vec2& designPoint)
{
    if (!m_enabled || sceneIsChanging()) {
        return;
    }
    if (m_touchActive) {
        // A new finger-down without an end: the old touch is cancelled first.
        endTouch(true, nullptr);
    }
    m_touch = RefPtr<Touch>(new Touch());
    m_touch->release();  // the RefPtr holds the only reference
    m_touch->start(0, designPoint);
    m_touchActive = true;
    m_claimants.clear();

    // Keeps this Touch alive during the callbacks. A Touch created meanwhile therefore cannot have
    // the same address, which makes the pointer comparison below reliable.
    RefPtr<Touch> touch = m_touch;
    for (auto& listener : keptInDispatchOrder<EventListenerTouchOneByOne>()) {
        if (!listener->isRegistered() || !listener->isEnabled() || !listener->onTouchBegan) {
            continue;
        }
        Event event(Event::Type::Touch);
        event.setCurrentTarget(listener->getNode());
        const bool claimed = listener->onTouchBegan(touch.get(), &event);
        if (!m_touchActive || m_touch.get() != touch.get()) {
            return;  // the callback ended or restarted the touch
        }
        if (claimed) {
            m_claimants.push_back(listener);
            if (listener->isSwallowTouches()) break;
        }
        if (event.isStopped()) break;
    }
    // With nobody interested the touch ends here, and its later moves and end are ignored.
    if (m_claimants.empty()) {
        m_touchActive = false;
        m_touch.reset();
    }
}

void EventDispatcher::touchMoved(const Vec2& designPoint)
{
    if (!m_enabled || !m_touchActive || sceneIsChanging()) {
        return;
    }
    RefPtr<Touch> touch = m_touch;
    touch->setTouchInfo(0, designPoint);
    // Iterates over a copy, because a callback may end the touch and so empty m_claimants.
    auto claimants = m_claimants;
    for (auto& listener : claimants) {
        if (!listener->isRegistered() || !listener->isEnabled() || !listener->onTouchMoved) continue;
        Event event(Event::Type::Touch);
        event.setCurrentTarget(listener->getNode());
        listener->onTouchMoved(touch.get(), &event);
        // The touch was ended or replaced inside the callback; the remaining claimants must not
        // hear of the old one.
        if (m_touch.get() != touch.get()) return;
    }
}

void EventDispatcher::touchEnded(const Vec2& designPoint)
{
    if (!m_enabled || !m_touchActive) {
        return;
    }
    // An end that arrives during a scene change is not dropped but delivered as a cancel, so
    // claimants can still reset their state.
    endTouch(sceneIsChanging(), &designPoint);
}

void EventDispatcher::touchCancelled()
{
    if (!m_enabled || !m_touchActive) {
        return;
    }
    endTouch(true, nullptr);
}

// With a null point the touch keeps its last position.
void EventDispatcher::endTouch(bool cancelled, const Vec2* point)
{
    RefPtr<Touch> touch = m_touch;
    if (point) touch->setTouchInfo(0, *point);
    // All touch state is cleared before the first callback, so a callback can begin a new touch
    // without this function wiping it afterwards.
    auto claimants = std::move(m_claimants);
    m_claimants.clear();
    m_touchActive = false;
    m_touch.reset();
    for (auto& listener : claimants) {
        if (!listener->isRegistered() || !listener->isEnabled()) continue;
        Event event(Event::Type::Touch);
        event.setCurrentTarget(listener->getNode());
        if (cancelled) {
            if (listener->onTouchCancelled) listener->onTouchCancelled(touch.get(), &event);
        } else {
            if (listener->onTouchEnded) listener->onTouchEnded(touch.get(), &event);
        }
    }
}

// Asks the keyboard listeners in dispatch order until take returns true, and tells whether one
// did.
template <typename Take>
bool EventDispatcher::deliverKey(Take take)
{
    if (!m_enabled || sceneIsChanging()) {
        return false;
    }
    for (auto& listener : keptInDispatchOrder<EventListenerKeyboard>()) {
        if (!listener->isRegistered() || !listener->isEnabled()) continue;
        Event event(Event::Type::Keyboard);
        event.setCurrentTarget(listener->getNode());
        if (take(*listener, event)) return true;
    }
    return false;
}

// The first listener that has onKeyBack takes the key; its callback has no say in that.
bool EventDispatcher::keyBack()
{
    return deliverKey([](EventListenerKeyboard& listener, Event& event) {
        if (!listener.onKeyBack) return false;
        listener.onKeyBack(&event);
        return true;
    });
}

namespace {

// One bit per key, so a key with value 3 gives 8. Key values must be below the number of bits in
// an unsigned.
unsigned keyBit(KeyCode key)
{
    return 1u << static_cast<unsigned>(key);
}

} // namespace

bool EventDispatcher::keyPressed(KeyCode key)
{
    if (m_enabled) {
        // Recorded before delivery, so isKeyHeld is already true inside the callbacks, and also
        // during a scene change, when nothing is delivered.
        m_heldKeys |= keyBit(key);
    }
    const bool taken = deliverKey([key](EventListenerKeyboard& listener, Event& event) {
        return listener.onKeyPressed && listener.onKeyPressed(key, &event);
    });
    // The conditions are tested again because a listener that did not take the key may still have
    // disabled the dispatcher or started a scene change.
    if (taken || !m_unclaimedKey || !m_enabled || sceneIsChanging()) {
        return taken;
    }
    const auto handler = m_unclaimedKey;  // it may set another
    return handler(key);
}

void EventDispatcher::keyReleased(KeyCode key)
{
    // Done even when the dispatcher is disabled, otherwise a key let go in that time would stay
    // held.
    m_heldKeys &= ~keyBit(key);
}

bool EventDispatcher::isKeyHeld(KeyCode key) const
{
    return (m_heldKeys & keyBit(key)) != 0;
}

void EventDispatcher::mouseHovered(const Vec2& designPoint)
{
    // Remembered even when delivery is suppressed.
    m_hoverPoint = designPoint;
    deliverHover(designPoint, false);
}

void EventDispatcher::mouseLeft()
{
    m_hoverPoint.reset();
    // Starting as covered tells each listener that the pointer is not on it; the point passed
    // along has no meaning then.
    deliverHover(Vec2(), true);
}

// Unlike scrolling, hovering reaches every enabled listener with a callback, so that those lower
// down can drop their highlight. Once one returns true, all later ones are told they are covered.
void EventDispatcher::deliverHover(const Vec2& designPoint, bool coveredFromTheTop)
{
    if (!m_enabled || sceneIsChanging()) {
        return;
    }
    bool covered = coveredFromTheTop;
    for (auto& listener : keptInDispatchOrder<EventListenerMouse>()) {
        if (!listener->isRegistered() || !listener->isEnabled() || !listener->onHover) continue;
        // The call stands left of "||" so that it is made even when covered is already true.
        covered = listener->onHover(designPoint, covered) || covered;
    }
}

// The first listener that returns true consumes the scroll, and lower ones do not see it.
bool EventDispatcher::mouseScrolled(const Vec2& designPoint, const Vec2& amount)
{
    if (!m_enabled || sceneIsChanging()) {
        return false;
    }
    for (auto& listener : keptInDispatchOrder<EventListenerMouse>()) {
        if (!listener->isRegistered() || !listener->isEnabled() || !listener->onScroll) continue;
        if (listener->onScroll(designPoint, amount)) return true;
    }
    return false;
}

} // namespace engine
