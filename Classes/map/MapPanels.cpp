/*
 * Makes the map's four panels over their widgets in the layout and opens the one whose button was
 * tapped. openFrom() matches the button's name, brings the panel to its starting page, fills it
 * where needed and tracks the page view. The panels keep working through the MapHost they are
 * given, so the map must outlive them.
 */
#include "Classes/map/MapPanels.h"

#include "Classes/data/DBHelper.h"
#include "Classes/map/EmployPanel.h"
#include "Classes/map/RolePanel.h"
#include "Classes/map/TalentPanel.h"
#include "Classes/map/TaskPanel.h"
#include "Classes/shell/InterFace.h"
#include "engine/ui/Helper.h"
#include "layout/LayoutNames.h"

namespace MapUi = layout::MapScene;

MapPanels::MapPanels(MapHost& map, engine::ui::Widget* mapRoot)
{
    auto bound = [mapRoot](const char* path) { return engine::ui::Helper::seekWidgetByPath(mapRoot, path); };
    m_pRole = std::make_unique<RolePanel>(map, bound(MapUi::bound_role));
    m_pEmploy = std::make_unique<EmployPanel>(map, bound(MapUi::bound_employ0), bound(MapUi::bound_employ1));
    m_pTask = std::make_unique<TaskPanel>(map, bound(MapUi::bound_task1), bound(MapUi::bound_task2));
    m_pTalent = std::make_unique<TalentPanel>(map, bound(MapUi::bound_talent));
}

// Defined here, where the panel types are complete: the header only declares them, and unique_ptr
// cannot delete an incomplete type.
MapPanels::~MapPanels() = default;

bool MapPanels::openFrom(const std::string& button)
{
    if (button == MapUi::btn_task) {
        m_pTask->goToSelectTask();
        m_pTask->initTaskSelectByTalentAndSave();
        InterFace::shareInterFace()->setTrackEvent("page", "task");
    } else if (button == MapUi::btn_employ) {
        openEmploy();
    } else if (button == MapUi::btn_talent) {
        m_pTalent->goToTalent();
        // The talent panel starts on tab 0 with city 0 chosen, whatever was chosen when it was
        // last open.
        m_pTalent->clickTalentTab(0);
        m_pTalent->clickBtnTalentCity(0);
        InterFace::shareInterFace()->setTrackEvent("page", "talent");
    } else if (button == MapUi::btn_role) {
        m_pRole->goToRole();
        InterFace::shareInterFace()->setTrackEvent("page", "role");
    } else {
        // No panel was touched, so the caller can still treat the name as another button of the
        // map.
        return false;
    }
    return true;
}

// With no recruit site chosen the panel asks for one; with one it lists that site's offers.
void MapPanels::openEmploy()
{
    // No flag to read and a flag of -1 count alike as no site chosen. This path returns before the
    // tracking, so only the list of offers counts as a view of the page.
    if (DBHelper::getEmployFlag().value_or(-1) == -1) {
        m_pEmploy->goToEmploySelect();
        return;
    }
    // The panel takes over the saved site first, before its page is opened and the heroes are
    // filled in from the save.
    m_pEmploy->useSavedSite();
    m_pEmploy->goToEmploy();
    m_pEmploy->initEmployHeroBySave();
    InterFace::shareInterFace()->setTrackEvent("page", "employ");
}
