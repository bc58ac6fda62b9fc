#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/2d/Node.h"

namespace engine::ui {
class Layout;
class TextBMFont;
class Widget;
}

// Short texts that explain a figure when the mouse pointer rests on it a moment (the map's top
// bar, a hero's stats). Each frame it looks where the pointer rests (the event dispatcher keeps
// the point); once it has stayed kDelayFrames on the same shown widget, and the widget's tip may
// show now, the tip appears beside it, kept on the screen. It goes as soon as the pointer leaves.
class HoverTips : public engine::Node {
public:
    static constexpr int kDelayFrames = 30;
    using Text = std::function<std::string()>;
    using Available = std::function<bool()>;

    static HoverTips* create();
    bool init() override;

    // `text` is read when the tip shows, so it tells the figure as it is then; `available` says
    // whether nothing lies over the widget (a panel over the top bar).
    void add(engine::ui::Widget* widget, Text text, Available available = [] { return true; });
    void update(float dt) override;

    // The tip shown now, or empty.
    std::string shownText() const;

private:
    struct Tip {
        engine::ui::Widget* widget;
        Text text;
        Available available;
    };
    const Tip* tipUnderPointer() const;
    void show(const Tip& tip);
    void hide();

    std::vector<Tip> m_tips;
    const Tip* m_pResting = nullptr;
    int m_nRestingFrames = 0;
    bool m_bShown = false;
    engine::ui::Layout* m_pBox = nullptr;
    engine::ui::TextBMFont* m_pText = nullptr;
};
