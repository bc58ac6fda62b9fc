#pragma once

namespace engine::ui {
class Widget;
}

// The bobbing signs on the map's heroes, recruitment and tasks buttons: shown while the player
// state marks something new there, closed (and the mark cleared) when the player looks.
class MapSigns {
public:
    enum class Sign { Role, Employ, Task };

    // Each shown as its mark stands.
    MapSigns(engine::ui::Widget* role, engine::ui::Widget* employ, engine::ui::Widget* task);

    void show(Sign sign);
    void close(Sign sign);

private:
    engine::ui::Widget* widgetOf(Sign sign) const;

    engine::ui::Widget* m_pRole;
    engine::ui::Widget* m_pEmploy;
    engine::ui::Widget* m_pTask;
};
