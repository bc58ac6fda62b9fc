#pragma once

#include <memory>
#include <string>

#include "engine/ui/Widget.h"

class EmployPanel;
class MapHost;
class RolePanel;
class TalentPanel;
class TaskPanel;

// The map's four panels, each made over its pop-ups in the map's layout and opened from its
// button on the map, at the page it starts on.
class MapPanels {
public:
    MapPanels(MapHost& map, engine::ui::Widget* mapRoot);
    ~MapPanels();

    // Opens the panel of the map's button of that name; false when the name is no panel's button.
    bool openFrom(const std::string& button);

    RolePanel* role() const { return m_pRole.get(); }
    EmployPanel* employ() const { return m_pEmploy.get(); }
    TaskPanel* task() const { return m_pTask.get(); }
    TalentPanel* talent() const { return m_pTalent.get(); }

private:
    void openEmploy();

    std::unique_ptr<RolePanel> m_pRole;
    std::unique_ptr<EmployPanel> m_pEmploy;
    std::unique_ptr<TaskPanel> m_pTask;
    std::unique_ptr<TalentPanel> m_pTalent;
};
