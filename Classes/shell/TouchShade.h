#pragma once

#include "engine/2d/LayerColor.h"
#include "engine/base/RefPtr.h"

namespace engine {
class EventListenerMouse;
}

// A full-screen colour layer that takes every touch that reaches it, so that a dialog on top of
// it is the only thing the player can touch; the mouse pointer and the wheel stop at it too, so
// nothing under it glows or scrolls.
class TouchShade : public engine::LayerColor {
public:
    static TouchShade* create(const engine::Color4B& color);
    ~TouchShade() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

protected:
    TouchShade() = default;
    template <typename T, typename... Args>
    friend T* engine::createAutoreleased(Args&&...);
    bool init(const engine::Color4B& color);

private:
    engine::RefPtr<engine::EventListenerMouse> m_mouse;
};
