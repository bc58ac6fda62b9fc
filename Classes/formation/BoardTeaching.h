#pragma once

#include <functional>

#include "engine/ui/Widget.h"

namespace engine {
class LayerColor;
class Sprite;
namespace ui {
class Button;
}
}

// The board's lesson on the first battle: an arrow bobs at the roster's pop button; its press
// shows a picture of how a formation is made, and its close button ends the lesson for good.
class BoardTeaching {
public:
    using Touch = std::function<void(engine::ui::Widget*, engine::ui::TouchEventType)>;

    BoardTeaching(engine::ui::Widget* root, engine::ui::Button* pop);

    void pointAtPop();
    // The arrow hidden and the picture shown, made once: a second press of the pop button on the
    // first visit finds it there. Its close button reports to `onClose`.
    void showPicture(const Touch& onClose);
    // The picture closed and the lesson remembered as learnt.
    void close();
    bool isPictureOpen() const;
    engine::ui::Widget* closeButton() const;

private:
    engine::ui::Widget* m_pRoot;
    engine::ui::Button* m_pPop;
    engine::Sprite* m_pArrow = nullptr;
    engine::LayerColor* m_pShade = nullptr;
    engine::ui::Widget* m_pPicture = nullptr;
};
