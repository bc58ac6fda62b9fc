#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "engine/input/KeyCode.h"
#include "engine/input/WindowFocus.h"
#include "engine/ui/UiCheck.h"

namespace engine {
class Menu;
class MenuItem;
class Node;
}

namespace engine::ui {

class UiLayer;
class Widget;

// Drives the running game the way a player does, for scene tests (and the automatic player). Touches and the back key go
// into the director's event dispatcher (the path the mouse and the Escape key take), the window's
// focus changes go to the application as the desktop loop sends them, and frames run through
// the frame step installed by the platform (the director's frame alone when none is).
//
// Widgets are named by name ("btn_close") or by path ("bound_level/btn_close": a widget named
// "bound_level" anywhere, then its children by name, one level per part). Only widgets that are
// shown and enabled, with everything above them, count: a name that matches several of those is
// ambiguous, and one that matches only hidden or disabled widgets says so. Every step that can go
// wrong returns a UiCheck, traces its reason when it fails (a line shown with verbose output) and then touches nothing; a touch that a
// different widget or node would take (one on top of the intended widget) is cancelled and
// reported, so no handler runs on a miss. A touch no player could make is refused the same way:
// one that would start, or a drag that would end, off the screen (outside the director's visible
// area, see Director::isOnScreen). For a widget or item, the point pressed is its centre, so one
// slid half past the edge can be tapped only while its centre shows.
class UiTestDriver {
public:
    // One frame of the game; false when none ran (the game is in the background or has ended).
    using FrameStep = std::function<bool()>;

    // Widgets are looked for in the running scene, or below `searchRoot` when it is given.
    explicit UiTestDriver(Node* searchRoot = nullptr) : m_searchRoot(searchRoot) {}

    void setFrameStep(FrameStep step) { m_frameStep = std::move(step); }

    // The one shown and enabled widget of that name or path; null (the reason logged) otherwise.
    Widget* find(const std::string& nameOrPath) const;
    template <typename T>
    T* findAs(const std::string& nameOrPath) const
    {
        return dynamic_cast<T*>(find(nameOrPath));
    }
    // The same with the reason: on success `widget` is set, else it is null.
    UiCheck lookUp(const std::string& nameOrPath, Widget*& widget) const;
    // Whether a shown and enabled widget has that name or path, without a log line.
    bool isShown(const std::string& nameOrPath) const;
    // The one shown and enabled widget of that name or path, or null, without a log line: for code
    // that reads the screen on every frame and expects most names to be absent.
    Widget* findShown(const std::string& nameOrPath) const;
    template <typename T>
    T* findShownAs(const std::string& nameOrPath) const
    {
        return dynamic_cast<T*>(findShown(nameOrPath));
    }

    // The name of the picture the shown image view or button of that name or path draws now (its
    // file's path or its sprite frame's name), empty when none is shown or it draws none.
    std::string pictureName(const std::string& nameOrPath) const;

    // Scrolls the one shown list that holds a row of that name (a list whose rows are built only
    // in sight, see RecyclingList) so that the row shows, as a player scrolls to a row they want.
    // "list/row" names the list too. Fails when no shown list, or more than one, holds the row.
    UiCheck scrollToRow(const std::string& rowOrPath);

    // Menu items (engine::MenuItem in an engine::Menu) by their node's name, with the same rules:
    // an item counts when it, its menu and everything above are visible, the item and its menu
    // are enabled, and no widget above is disabled.
    MenuItem* findItem(const std::string& name) const;
    UiCheck lookUpItem(const std::string& name, MenuItem*& item) const;

    // Press and release at the widget's centre; fails when another widget or node would take the
    // touch there.
    UiCheck tap(const std::string& nameOrPath);
    // Press and release at a point: passes when anything took the touch.
    UiCheck tapAt(const Vec2& point);
    // Press and release at a menu item's centre, refused like a widget's tap when something else
    // would take the touch there.
    UiCheck tapItem(const std::string& name);
    UiCheck tapItem(MenuItem& item);

    // Press at the start, move in `steps` equal steps with one frame after each, release at the
    // end. Fails, touching nothing, when the widget at the start is not the one that would take
    // the touch; a scroll view taking the touch over on the way is part of a drag.
    UiCheck drag(const std::string& fromName, const std::string& toName, int steps);
    UiCheck drag(const std::string& fromName, const Vec2& to, int steps);
    UiCheck drag(const Vec2& from, const Vec2& to, int steps);

    // The single phases, for tests that look in between. `press` by name fails like `tap`;
    // `release` passes when the widget that holds the touch gets its end (the finger lifts over
    // it) and fails when the touch is cancelled instead or nothing holds one.
    UiCheck press(const std::string& nameOrPath);
    UiCheck press(const Vec2& point);
    void moveTo(const Vec2& point);
    UiCheck release(const Vec2& point);
    UiCheck release();  // where the finger is
    // The widget that holds the touch in progress, or null.
    Widget* touchedWidget() const;
    // The menu item that holds it, or null.
    MenuItem* touchedItem() const;

    // The back key (Escape on the desktop); fails when nothing listens to it.
    UiCheck pressBack();
    // Another key (Space on the desktop), pressed and let go; fails when no listener took it.
    UiCheck pressKey(KeyCode key);
    // A key held down (an arrow moving the map) until let go: held whether or not a listener took
    // the press, as a player's finger holds it.
    UiCheck holdKey(KeyCode key);
    void letGoOfKey(KeyCode key);

    // The mouse pointer, no button down: resting on a widget's centre (fails unless that widget
    // is then the one hovered: something above it covers it), on a point, or leaving the window.
    UiCheck hover(const std::string& nameOrPath);
    void hoverAt(const Vec2& point);
    void leaveWindow();
    // The wheel turned over a point or a widget's centre (see engine::EventListenerMouse for
    // `amount`); fails when nothing there took it.
    UiCheck turnWheel(const Vec2& point, const Vec2& amount);
    UiCheck turnWheel(const std::string& nameOrPath, const Vec2& amount);
    // The window loses or regains the focus: the game goes to the background or comes back.
    void loseFocus() { m_focus.lose(); }
    void gainFocus() { m_focus.gain(); }

    // Runs the frame step `frames` times; the number of frames that ran.
    int advanceFrames(int frames);

private:
    Node* searchRoot() const;
    std::vector<Widget*> candidates(const std::string& nameOrPath) const;
    // The widget's centre, placed as the next touch will find it.
    UiCheck centreOf(const std::string& nameOrPath, Widget*& widget, Vec2& centre) const;
    // Presses at `point` for `intended` (a widget or a menu item), which `owner` (its UI layer or
    // menu) hands the touch to; `holder` tells who holds it afterwards.
    UiCheck pressOn(Node& intended, Node* owner, const Vec2& point, const std::string& name,
                    const std::function<Node*()>& holder);
    UiCheck pressOnWidget(Widget& widget, const Vec2& point, const std::string& nameOrPath);
    UiCheck touchesRefused() const;

    Node* m_searchRoot;
    FrameStep m_frameStep;
    WindowFocus m_focus;
    Vec2 m_finger;
    bool m_fingerDown = false;
};

} // namespace engine::ui
