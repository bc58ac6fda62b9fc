#pragma once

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
    RefPtr<Touch> m_touch;
    bool m_touchActive = false;
    bool m_enabled = true;
    Node* m_rootOverride = nullptr;
};

} // namespace engine
