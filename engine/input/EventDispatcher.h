#pragma once

#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"
#include "engine/input/EventListener.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

class Node;

// Takes the platform's touches and keys and hands them to listeners attached to nodes. The
// order follows the drawing order of the running scene, computed at dispatch time by walking it
// (children with z < 0, the node, children with z >= 0): the node drawn last is asked first.
// Listeners of nodes that are not running, or not visible (themselves or an ancestor), and
// disabled listeners are skipped. Several listeners on one node are asked last-added first.
class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // The dispatcher keeps the listener until it is removed or its node is destroyed.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node);
    void removeAllEventListeners();
    std::size_t getListenerCount() const;

    // When disabled, every incoming event is dropped (transitions, tests).
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    // Platform side: one finger, points in design coordinates. While the director changes the
    // scene no touch begins or moves and no back key is delivered; a touch that ends meanwhile
    // is cancelled, so no release acts on a scene that is going.
    void touchBegan(const Vec2& designPoint);
    void touchMoved(const Vec2& designPoint);
    void touchEnded(const Vec2& designPoint);
    void touchCancelled();
    bool isTouchActive() const { return m_touchActive; }
    // Back key: to the topmost keyboard listener. Returns whether one took it.
    bool keyBack();
    // Any other key: to the keyboard listeners from the top down, until one takes it. Returns
    // whether one did. Like the back key, nothing is delivered while the scene changes.
    bool keyPressed(KeyCode key);
    // Asked for a key that no listener took (a key that means the same on every scene); it
    // returns whether it took the key. Not while the scene changes.
    void setUnclaimedKeyHandler(std::function<bool(KeyCode)> handler) { m_unclaimedKey = std::move(handler); }
    // A key is held from its press to its release, whoever took the press and even while the
    // scene changes, so that a scene can move something for as long as a key is down. A window
    // that loses the focus lets go of every key (its releases will never come).
    void keyReleased(KeyCode key);
    bool isKeyHeld(KeyCode key) const;
    void releaseAllKeys() { m_heldKeys = 0; }

    // The mouse as a pointer, with no button down: hovering over a point, leaving the window, and
    // the wheel turned over a point (see EventListenerMouse). The last point hovered is kept for
    // whoever asks (a tooltip); nothing is delivered while the scene changes. Returns whether a
    // listener took the wheel.
    void mouseHovered(const Vec2& designPoint);
    void mouseLeft();
    const std::optional<Vec2>& getHoverPoint() const { return m_hoverPoint; }
    bool mouseScrolled(const Vec2& designPoint, const Vec2& amount);

    // The nodes whose enabled touch listeners a touch beginning now would ask, first asked first.
    std::vector<Node*> getTouchTargetsInOrder();

    // The root walked for the order: the director's running scene unless set (tests).
    void setRootOverride(Node* root) { m_rootOverride = root; }

private:
    template <typename T>
    std::vector<T*> collectInDispatchOrder();
    // The same, each held for the delivery: a callback may remove any of them.
    template <typename T>
    std::vector<RefPtr<T>> keptInDispatchOrder();
    // To the keyboard listeners from the top down, each with its event, until `take` says the
    // listener took the key; nothing while the scene changes.
    template <typename Take>
    bool deliverKey(Take take);
    void collect(Node* node, std::vector<Node*>& out);
    void endTouch(bool cancelled, const Vec2* point);
    static bool sceneIsChanging();

    std::unordered_map<const Node*, std::vector<RefPtr<EventListener>>> m_listeners;
    std::vector<RefPtr<EventListenerTouchOneByOne>> m_claimants;
    void deliverHover(const Vec2& designPoint, bool coveredFromTheTop);

    RefPtr<Touch> m_touch;
    std::function<bool(KeyCode)> m_unclaimedKey;
    unsigned m_heldKeys = 0;  // one bit per KeyCode
    std::optional<Vec2> m_hoverPoint;
    bool m_touchActive = false;
    bool m_enabled = true;
    Node* m_rootOverride = nullptr;
};

} // namespace engine
