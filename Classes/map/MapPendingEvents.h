#pragma once

#include <functional>

#include "Classes/shell/CardMessage.h"

class GameConst;

// What happened while no map was shown, turned into cards one by one: on the map's first frames,
// and after every card, the next pending event is raised: the calendar's backlog first, then a
// level reached, a hero won, the campaign's end; and a save that failed, told when nothing is open.
class MapPendingEvents {
public:
    // The pending events are checked on the next frame, a card raised by the check is up, or
    // nothing is pending.
    enum Status { STATUS_CHECK = 0, STATUS_CARD = 1, STATUS_IDLE = 2 };

    // What the map does with each event it is handed.
    struct Outlet {
        std::function<void(MSG_TYPE)> showCard;
        std::function<void()> beginMonth;
        std::function<void()> payTax;
        std::function<void()> showEnd;
        // A hero won while a recruit site was chosen: the site lists its offers again.
        std::function<void(int site)> relistSite;
    };

    explicit MapPendingEvents(Outlet outlet);

    // One frame of the map: raises what is due; true when the clock may run this frame.
    bool step(GameConst& player, bool timeRuns);
    // A card or a picture that stood for one has gone: what is due behind it comes next.
    void checkAgain() { m_status = STATUS_CHECK; }
    Status status() const { return m_status; }

private:
    bool raiseNext(GameConst& player);
    bool takeCalendarBacklog(GameConst& player);

    Outlet m_outlet;
    Status m_status = STATUS_CHECK;
};
