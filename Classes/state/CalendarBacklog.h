#pragma once

#include <deque>
#include <optional>

// What the calendar announced while no one listened: a month that rolls over at the end of a
// battle is posted while no map observes it, and that month's tasks, offers and tax would be
// lost. The next map takes the entries on its first frames, oldest first, each once. The entries
// are kept in the settings store as they change, like the calendar itself, so a player who quits
// on the battle's result still gets the tax when the map next opens.
enum CALENDAR_EVENT {
    CALENDAR_MONTH = 0,  // a new month began: deal tasks, reset the recruitment offers
    CALENDAR_TAX = 1,    // the half-yearly tax fell due
};

// The month that was entered when the event was posted.
struct CALENDAR_ENTRY {
    CALENDAR_EVENT kind;
    int year;
    int month;

    bool operator==(const CALENDAR_ENTRY& other) const = default;
};

class CalendarBacklog {
public:
    // Reads the entries a previous run left in the settings store.
    CalendarBacklog();

    void record(CALENDAR_EVENT kind, int year, int month);
    // The oldest entry, removed; none when nothing is left.
    std::optional<CALENDAR_ENTRY> takeFirst();
    bool isEmpty() const { return m_entries.empty(); }

private:
    void store() const;

    std::deque<CALENDAR_ENTRY> m_entries;
};
