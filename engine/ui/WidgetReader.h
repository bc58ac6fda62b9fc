#pragma once

#include "engine/formats/LayoutData.h"

namespace engine::ui {

class Widget;

// Turns the widget part of a layout file into widgets. The sprite sheets the layout names must
// be in the sprite-frame cache already (the SceneReader adds them first).
class WidgetReader {
public:
    // The widget and all its children; never null (a picture that is missing is logged and the
    // widget shows nothing in its place).
    static Widget* createWidget(const LayoutWidget& data);
};

} // namespace engine::ui
