#pragma once

namespace engine {
class Menu;
class Node;
}
namespace engine::ui {
class Widget;
}
class VideoDialog;

// The gift on the map, offered while the host has a reward to give, and the reward dialog it
// opens.
class MapGift {
public:
    // The gift goes on `screen`, the dialog over everything on `scene`.
    MapGift(engine::ui::Widget* screen, engine::Node* scene);

    // Shown and tappable as the host offers it now.
    void check();
    // Off while a panel is open: it lies over the panels' top-left corner (the task panel's
    // first tab) and must not take their touches; back on only when offered.
    void setTouchEnabled(bool enabled);
    VideoDialog* dialog() const { return m_pDialog; }

private:
    engine::Menu* m_pMenu = nullptr;
    VideoDialog* m_pDialog = nullptr;
};
