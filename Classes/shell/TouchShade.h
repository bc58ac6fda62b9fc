#pragma once

#include "engine/2d/LayerColor.h"

// A full-screen colour layer that takes every touch that reaches it, so that a dialog on top of
// it is the only thing the player can touch.
class TouchShade : public engine::LayerColor {
public:
    static TouchShade* create(const engine::Color4B& color);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

protected:
    TouchShade() = default;
    template <typename T, typename... Args>
    friend T* engine::createAutoreleased(Args&&...);
    bool init(const engine::Color4B& color);
};
