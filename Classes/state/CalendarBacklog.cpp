/*
 * Queues calendar events in memory and mirrors them in the settings store, as a count under one
 * key and one integer under a numbered key for each entry. The constructor rebuilds the queue from
 * those keys. Both record and takeFirst change the queue first and then call store, which
 * renumbers the entries from 0.
 */
#include "Classes/state/CalendarBacklog.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/base/UserDefault.h"

namespace {

constexpr const char* kCountKey = "calendar_backlog";

std::string entryKey(std::size_t index)
{
    return "calendar_backlog_" + std::to_string(index);
}

// One settings integer an entry: the month counted from year 0, doubled, plus the kind.
int encode(const CALENDAR_ENTRY& entry)
{
    // Entering June 1700 with a tax gives (1700 * 12 + 5) * 2 + 1 = 40811. decode halves it to
    // 20405, which splits into year 1700 and month 5 + 1, and the remainder 1 is the tax.
    return (entry.year * 12 + entry.month - 1) * 2 + static_cast<int>(entry.kind);
}

CALENDAR_ENTRY decode(int value)
{
    const int months = value / 2;
    return {static_cast<CALENDAR_EVENT>(value % 2), months / 12, months % 12 + 1};
}

} // namespace

CalendarBacklog::CalendarBacklog()
{
    auto* settings = engine::UserDefault::getInstance();
    const int count = settings->getIntegerForKey(kCountKey, 0);
    for (int i = 0; i < count; ++i) {
        // No entry encodes to a negative number for years from 0 on, so -1 marks a missing key and
        // the entry is skipped.
        const int value = settings->getIntegerForKey(entryKey(static_cast<std::size_t>(i)), -1);
        if (value >= 0) {
            m_entries.push_back(decode(value));
        }
    }
}

void CalendarBacklog::record(CALENDAR_EVENT kind, int year, int month)
{
    engine::trace("calendar event %d of %d/%d kept for the map", static_cast<int>(kind), month, year);
    m_entries.push_back({kind, year, month});
    store();
}

std::optional<CALENDAR_ENTRY> CalendarBacklog::takeFirst()
{
    if (m_entries.empty()) {
        return std::nullopt;
    }
    const CALENDAR_ENTRY first = m_entries.front();
    m_entries.pop_front();
    store();
    return first;
}

void CalendarBacklog::store() const
{
    auto* settings = engine::UserDefault::getInstance();
    // Keys past the new count keep their old values; the constructor reads only as many as the
    // count says.
    settings->setIntegerForKey(kCountKey, static_cast<int>(m_entries.size()));
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        settings->setIntegerForKey(entryKey(i), encode(m_entries[i]));
    }
    settings->flush();
}
