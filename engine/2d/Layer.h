#pragma once

#include "engine/2d/Node.h"
#include "engine/base/RefPtr.h"
#include "engine/input/KeyCode.h"

namespace engine {

class Event;
class EventListenerKeyboard;
class EventListenerTouchOneByOne;
class Touch;

// A full-screen layer of a scene (the size of the visible design area; its position names its
// bottom-left corner). It can take single touches and the back key:
// - `setTouchEnabled(true)` attaches a touch listener whose phases call the virtual
//   `onTouchBegan` (return true to claim the touch), `onTouchMoved`, `onTouchEnded` (the finger
//   lifted) and `onTouchCancelled` (the platform took the touch away). A claimed touch is kept
//   from the listeners below unless `setSwallowsTouches(false)`.
// - `setKeypadEnabled(true)` sends the back key to `onKeyBackClicked` while this layer is the
//   topmost back-enabled one, and other keys to `onKeyPressed` (return true when the layer took
//   the key, false to let the layers below have it).
// Both take part only while the layer is running and visible.
class Layer : public Node {
public:
    static Layer* create();
    ~Layer() override;
    bool init() override;

    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchListener.get() != nullptr; }
    void setSwallowsTouches(bool swallow);
    bool isSwallowsTouches() const { return m_swallowsTouches; }
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    virtual void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return m_keyListener.get() != nullptr; }
    void setKeyboardEnabled(bool enabled) { setKeypadEnabled(enabled); }
    virtual void onKeyBackClicked();
    virtual bool onKeyPressed(KeyCode key);

protected:
    Layer();

private:
    RefPtr<EventListenerTouchOneByOne> m_touchListener;
    RefPtr<EventListenerKeyboard> m_keyListener;
    bool m_swallowsTouches = true;
};

} // namespace engine
