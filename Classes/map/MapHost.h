#pragma once

#include "Classes/shell/CardMessage.h"

// What the map's panels ask of the map, and all they know of it: the map's touches and clock off
// while a panel is open and on again when it closes, a message card, the top bar brought up to
// date, the signs on the map's buttons, and word to the other panels when the roster changed.
class MapHost {
public:
    virtual void closeMapTouch() = 0;
    virtual void openMapTouch() = 0;
    virtual void showMsgBound(MSG_TYPE kind) = 0;
    virtual void refreshTopUI() = 0;
    virtual void showRoleSign() = 0;
    virtual void closeRoleSign() = 0;
    virtual void closeEmploySign() = 0;
    virtual void showTaskSign() = 0;
    virtual void closeTaskSign() = 0;
    // A hero joined the roster: the heroes' panel lists it.
    virtual void rosterChanged() = 0;

protected:
    ~MapHost() = default;
};
