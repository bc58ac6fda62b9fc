#pragma once

#include "engine/2d/LayerColor.h"

namespace engine {
class Event;
class Touch;
}

// The strips beside a scene kept at its 960 x 720 layout on a wide screen (ScreenFit::fitScene):
// black over whatever lies past the layout's edges (a panel slid out of sight, the roster waiting
// at the side) and taking every touch that lands there, so nothing out of sight can be touched.
class ScreenBars : public engine::LayerColor {
public:
    // Adds the two strips to a scene laid out `width` wide that is shown `offset` layout units in
    // from each side of the screen; none when it fills the width.
    static void addBeside(engine::Node* scene, float width, float offset, float height);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

protected:
    ScreenBars() = default;
    template <typename T, typename... Args>
    friend T* engine::createAutoreleased(Args&&...);
    bool init(float width, float height);
};
