#include "Classes/state/CalendarBacklog.h"

#include "engine/base/Log.h"

void CalendarBacklog::record(CALENDAR_EVENT kind, int year, int month)
{
    engine::log("calendar event %d of %d/%d kept for the map", static_cast<int>(kind), month, year);
    m_entries.push_back({kind, year, month});
}

std::optional<CALENDAR_ENTRY> CalendarBacklog::takeFirst()
{
    if (m_entries.empty()) {
        return std::nullopt;
    }
    const CALENDAR_ENTRY first = m_entries.front();
    m_entries.pop_front();
    return first;
}
