#include "Classes/map/MapPendingEvents.h"

#include <optional>
#include <utility>

#include "Classes/data/DBHelper.h"
#include "Classes/data/SaveStep.h"
#include "Classes/data/SaveTrouble.h"
#include "Classes/state/GameConst.h"

MapPendingEvents::MapPendingEvents(Outlet outlet) : m_outlet(std::move(outlet)) {}

bool MapPendingEvents::step(GameConst& player, bool timeRuns)
{
    if (m_status == STATUS_CHECK && raiseNext(player)) {
        return false;
    }
    // Told when nothing is open, like the other cards.
    if (m_status != STATUS_CARD && timeRuns && SaveTrouble::takeUntold()) {
        m_outlet.showCard(MSG_SAVE_FAILED);
        m_status = STATUS_CARD;
        return false;
    }
    return true;
}

bool MapPendingEvents::raiseNext(GameConst& player)
{
    if (takeCalendarBacklog(player)) {
        m_status = STATUS_CARD;
        return true;
    }
    if (player.m_bLevelUpPending) {
        player.m_bLevelUpPending = false;
        m_outlet.showCard(MSG_LEVEL_UP);
    } else if (player.m_bNewHeroPending) {
        player.m_bNewHeroPending = false;
        m_outlet.showCard(MSG_GET_HERO);
        const std::optional<int> site = DBHelper::getEmployFlag();
        if (site && *site != -1) {
            m_outlet.relistSite(*site);
        }
    } else if (player.isGameEndPending()) {
        player.setGameEndPending(false);
        m_outlet.showEnd();
    } else {
        m_status = STATUS_IDLE;
        return false;
    }
    m_status = STATUS_CARD;
    return true;
}

// Months that began and taxes that fell due while no map was shown, oldest first: a month is
// handled at once, a tax shows its card and waits for it like the other pending events. An
// entry leaves the backlog in the same stored step as what it brings.
bool MapPendingEvents::takeCalendarBacklog(GameConst& player)
{
    CalendarBacklog& backlog = player.getCalendarBacklog();
    while (!backlog.isEmpty()) {
        SaveStep step(SaveStep::OnFailure::KEEP_GOING);
        const std::optional<CALENDAR_ENTRY> entry = backlog.takeFirst();
        if (entry->kind == CALENDAR_TAX) {
            m_outlet.payTax();
            return true;
        }
        m_outlet.beginMonth();
    }
    return false;
}
