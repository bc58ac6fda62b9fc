#pragma once

#include <functional>

#include "engine/ui/Widget.h"

// The board's start, back and two sort buttons (the automatic formation and clear). The sort
// buttons grow while held and are drawn mirrored to each other; what a press does is the scene's.
class BoardButtons {
public:
    using Touch = std::function<void(engine::ui::Widget*, engine::ui::TouchEventType)>;

    // The four buttons of the board's layout, reporting to `onTouch`.
    BoardButtons(engine::ui::Widget* root, const Touch& onTouch);

    void press(engine::ui::Widget* button);
    // Both sort buttons back to their size and their words.
    void release();
    engine::ui::Widget* backButton() const;

private:
    engine::ui::Widget* m_pRoot;
};
