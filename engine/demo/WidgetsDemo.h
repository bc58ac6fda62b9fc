#pragma once

#include "engine/2d/Scene.h"

namespace engine {

namespace ui {
class Layout;
}

// The engine's showcase: a panel with every kind of widget (button, image view, atlas and
// bitmap-font labels, loading bar, scroll view, panels), a playing armature that goes through
// all its movements, the campaign map with its roads drawn over it in a scroll view, and
// bitmap-font text, and a two-faced card that a menu item flips over with the orbit camera (the
// text on its face turns with it). It uses the shipped asset tree; a piece whose files are missing is logged
// and left out, so the scene always comes up.
class WidgetsDemo {
public:
    static Scene* scene();

private:
    static void addMap(ui::Layout& root, const Size& screen);
    static void addWidgetPanel(ui::Layout& root, const Size& screen);
    static void addArmature(Scene& scene, const Size& screen);
    static void addText(Scene& scene, const Size& screen);
    static void addFlipCard(Scene& scene, const Size& screen);
};

} // namespace engine
