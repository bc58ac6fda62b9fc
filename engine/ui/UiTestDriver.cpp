/*
 * Plays the part of a finger, a pointer and a keyboard for tests: it finds widgets and menu items
 * by name, checks that a player could really reach them, and sends the input through the
 * director's event dispatcher. A named tap or drag looks the target up, lays out its ancestors,
 * takes its centre, checks the screen and what lies above, presses, and then asks who holds the
 * touch. The finger's last point and whether it is down are kept between calls, so a press, moves
 * and a release can be separate steps. Failures are traced where they arise and handed up
 * unchanged by the callers.
 */
#include "engine/ui/UiTestDriver.h"

#include <sstream>

#include <optional>

#include "engine/2d/Director.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Scene.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TouchReach.h"
#include "engine/ui/UiLayer.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

namespace {

// The reason is traced here, once, so callers that receive a failed check return it as it is.
// Lookups that must stay silent avoid this function altogether.
UiCheck fail(const std::string& reason)
{
    trace("ui test: %s", reason.c_str());
    return UiCheck::failed(reason);
}

std::string quoted(const std::string& name)
{
    return "'" + name + "'";
}

std::string describe(const Node* node)
{
    if (node == nullptr) return "nothing";
    return node->getName().empty() ? std::string("an unnamed node") : quoted(node->getName());
}

std::string describe(const Vec2& point)
{
    std::ostringstream out;
    out << "(" << point.x << ", " << point.y << ")";
    return out.str();
}

std::string describe(const Size& size)
{
    std::ostringstream out;
    out << size.width << " x " << size.height;
    return out.str();
}

// A finger can only be where the screen shows the game; `what` names the point in the reason.
UiCheck onTheScreen(const Vec2& point, const std::string& what)
{
    const Director* director = Director::getInstance();
    if (director->isOnScreen(point)) return UiCheck::passed();
    return fail(what + " at " + describe(point) + " is off the screen (the player sees " +
                describe(director->getVisibleSize()) + "): no player can touch there");
}

// "a/b" gives "a" and "b"; a path without a slash gives itself, and an empty path gives one empty
// part. The result therefore has at least one element, and front() and back() are valid on it.
std::vector<std::string> splitPath(const std::string& path)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', start)) {
        parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    parts.push_back(path.substr(start));
    return parts;
}

// Walks depth first, a node before its children, and goes on below a match, so nested nodes of the
// same name are all collected. The type is tested as well as the name: a node of another type with
// that name is passed over, but its children are still searched.
template <typename T>
void collectNamed(Node* node, const std::string& name, std::vector<T*>& out)
{
    auto* typed = dynamic_cast<T*>(node);
    if (typed && typed->getName() == name) out.push_back(typed);
    for (Node* child : node->getChildren()) collectNamed(child, name, out);
}

template <typename T>
void collectAll(Node* node, std::vector<T*>& out)
{
    if (auto* typed = dynamic_cast<T*>(node)) out.push_back(typed);
    for (Node* child : node->getChildren()) collectAll(child, out);
}

// Looks at direct children only, and the first match wins: two siblings of the same name do not
// make a path ambiguous.
Widget* childNamed(Widget* parent, const std::string& name)
{
    // A scroll view reports the children of its inner container.
    for (Node* child : parent->getChildren()) {
        auto* widget = dynamic_cast<Widget*>(child);
        if (widget && widget->getName() == name) return widget;
    }
    return nullptr;
}

// Why a widget that is there cannot be touched: the nearest node above it (or itself) that is
// hidden or disabled.
std::string whyNotShown(const Widget& widget)
{
    // Starts at the widget and climbs, so when several nodes in the chain are hidden or disabled
    // the reason names the lowest one.
    for (const Node* node = &widget; node != nullptr; node = node->getParent()) {
        const auto* asWidget = dynamic_cast<const Widget*>(node);
        const std::string who = node == &widget ? "it" : describe(node);
        if (!node->isVisible()) return who + " is hidden";
        if (asWidget && !asWidget->isEnabled()) return who + " is disabled";
    }
    return "it is shown";
}

// Only the direct parent counts. The result is null when the item has no parent or sits inside
// some other kind of node.
Menu* menuOf(const MenuItem& item)
{
    return dynamic_cast<Menu*>(item.getParent());
}

// Why a menu item cannot be touched, or nothing when it can.
std::optional<std::string> whyItemUnusable(const MenuItem& item)
{
    // The item and its menu are checked first; the climb then tests visibility on every node, but
    // the enabled state only on widgets, since the menu's own state has been dealt with above.
    if (!item.isEnabled()) return std::string("it is disabled");
    const Menu* menu = menuOf(item);
    if (menu == nullptr) return std::string("it is not in a menu, so no touch reaches it");
    if (!menu->isEnabled()) return "its menu " + describe(menu) + " is disabled";
    for (const Node* node = &item; node != nullptr; node = node->getParent()) {
        const std::string who = node == &item ? "it" : describe(node);
        if (!node->isVisible()) return who + " is hidden";
        const auto* widget = dynamic_cast<const Widget*>(node);
        if (widget && !widget->isEnabled()) return who + " is disabled";
    }
    return std::nullopt;
}

// Aligned widgets are placed by their parents when drawn or touched; place the widget's ancestors
// from the top down so that its centre is where the next touch will find it.
void placeFromTheTop(Widget& widget)
{
    std::vector<Widget*> ancestors;
    for (Node* node = widget.getParent(); node != nullptr; node = node->getParent()) {
        if (auto* parent = dynamic_cast<Widget*>(node)) ancestors.push_back(parent);
    }
    // The list was gathered from the bottom up, so it is run backwards: a parent must have its own
    // place and size before it places its children. The widget itself is placed by its direct
    // parent, the last one run; its own children are not laid out here.
    for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it) (*it)->layoutChildren();
}

EventDispatcher* dispatcher()
{
    return Director::getInstance()->getEventDispatcher();
}

} // namespace

Node* UiTestDriver::searchRoot() const
{
    return m_searchRoot ? m_searchRoot : Director::getInstance()->getRunningScene();
}

// The first part of the path may match anywhere below the root, and each later part must be a
// direct child of the one before. A start whose path breaks off is dropped, so "a/b" with two
// widgets named "a", only one of which holds a "b", gives a single result. Hidden and disabled
// widgets are included; callers filter them.
std::vector<Widget*> UiTestDriver::candidates(const std::string& nameOrPath) const
{
    std::vector<Widget*> found;
    Node* root = searchRoot();
    if (root == nullptr || nameOrPath.empty()) return found;
    const std::vector<std::string> parts = splitPath(nameOrPath);
    std::vector<Widget*> starts;
    collectNamed<Widget>(root, parts.front(), starts);
    for (Widget* widget : starts) {
        for (std::size_t i = 1; widget != nullptr && i < parts.size(); ++i) widget = childNamed(widget, parts[i]);
        if (widget != nullptr) found.push_back(widget);
    }
    return found;
}

UiCheck UiTestDriver::lookUp(const std::string& nameOrPath, Widget*& widget) const
{
    // Cleared first, so that every failing return leaves the caller with null.
    widget = nullptr;
    if (searchRoot() == nullptr) return fail("no scene is running, so there is no " + quoted(nameOrPath));
    const std::vector<Widget*> all = candidates(nameOrPath);
    std::vector<Widget*> shown;
    for (Widget* candidate : all) {
        if (candidate->isShownAndEnabled()) shown.push_back(candidate);
    }
    // Ambiguity is judged among the shown widgets only: one shown and three hidden widgets of the
    // same name still give a clear answer.
    if (shown.size() > 1) {
        return fail(quoted(nameOrPath) + " is ambiguous: " + std::to_string(shown.size()) +
                    " shown widgets answer to it; name it by its path");
    }
    if (shown.empty() && all.empty()) return fail("no widget named " + quoted(nameOrPath) + " in the scene");
    // With several unusable matches, the reason given is that of the first one in tree order.
    if (shown.empty()) return fail(quoted(nameOrPath) + " cannot be used: " + whyNotShown(*all.front()));
    widget = shown.front();
    return UiCheck::passed();
}

Widget* UiTestDriver::find(const std::string& nameOrPath) const
{
    Widget* widget = nullptr;
    // The check can be dropped here because a failed lookup leaves the widget null and has already
    // traced its reason.
    lookUp(nameOrPath, widget);
    return widget;
}

bool UiTestDriver::isShown(const std::string& nameOrPath) const
{
    for (Widget* candidate : candidates(nameOrPath)) {
        if (candidate->isShownAndEnabled()) return true;
    }
    return false;
}

// Follows the same rule as lookUp, exactly one shown match or null, but builds no reasons and
// traces nothing.
Widget* UiTestDriver::findShown(const std::string& nameOrPath) const
{
    Widget* found = nullptr;
    for (Widget* candidate : candidates(nameOrPath)) {
        if (!candidate->isShownAndEnabled()) continue;
        if (found != nullptr) return nullptr;  // ambiguous
        found = candidate;
    }
    return found;
}

std::string UiTestDriver::pictureName(const std::string& nameOrPath) const
{
    const Widget* widget = findShown(nameOrPath);
    const UiPicture* picture = nullptr;
    // A cast of null gives null, so a widget that is missing or ambiguous falls through both
    // branches to the empty string.
    if (const auto* image = dynamic_cast<const ImageView*>(widget)) {
        picture = image->currentPicture();
    } else if (const auto* button = dynamic_cast<const Button*>(widget)) {
        picture = button->currentPicture();
    }
    return picture ? picture->getName() : std::string();
}

UiCheck UiTestDriver::scrollToRow(const std::string& rowOrPath)
{
    Node* root = searchRoot();
    if (root == nullptr) return fail("no scene is running, so there is no list with " + quoted(rowOrPath));
    const std::vector<std::string> parts = splitPath(rowOrPath);
    if (parts.empty()) return fail("no row is named by an empty name");
    const std::string& rowName = parts.back();
    std::vector<ScrollView*> views;
    if (parts.size() > 1) {
        // Only the part just before the row names the list, and it is searched for anywhere below
        // the root: "panel/list/row" looks for scroll views named "list" and does not use "panel".
        collectNamed<ScrollView>(root, parts[parts.size() - 2], views);
    } else {
        collectAll(root, views);
    }
    std::vector<RecyclingList*> holding;
    for (ScrollView* view : views) {
        RecyclingList* rows = view->getRowRecycler();
        // A scroll view counts only if it has a row recycler; -1 from rowNamed means that the list
        // has no such row.
        if (rows && view->isShownAndEnabled() && rows->rowNamed(rowName) != -1) holding.push_back(rows);
    }
    if (holding.empty()) return fail("no shown list holds a row named " + quoted(rowName));
    if (holding.size() > 1) {
        return fail(quoted(rowName) + " is ambiguous: " + std::to_string(holding.size()) +
                    " shown lists hold it; name the list in its path");
    }
    holding.front()->scrollToRow(holding.front()->rowNamed(rowName));
    return UiCheck::passed();
}

// The whole string is compared with node names, so a slash in it is not read as a path. An empty
// result from whyItemUnusable means the item can be touched.
UiCheck UiTestDriver::lookUpItem(const std::string& name, MenuItem*& item) const
{
    item = nullptr;
    Node* root = searchRoot();
    if (root == nullptr) return fail("no scene is running, so there is no menu item " + quoted(name));
    std::vector<MenuItem*> all;
    collectNamed<MenuItem>(root, name, all);
    std::vector<MenuItem*> usable;
    for (MenuItem* candidate : all) {
        if (!whyItemUnusable(*candidate)) usable.push_back(candidate);
    }
    if (usable.size() > 1) {
        return fail("menu item " + quoted(name) + " is ambiguous: " + std::to_string(usable.size()) +
                    " shown items answer to it");
    }
    if (usable.empty() && all.empty()) return fail("no menu item named " + quoted(name) + " in the scene");
    // Dereferencing the optional is valid here: this item was left out of the usable ones because
    // it had a reason.
    if (usable.empty()) return fail("menu item " + quoted(name) + " cannot be used: " + *whyItemUnusable(*all.front()));
    item = usable.front();
    return UiCheck::passed();
}

MenuItem* UiTestDriver::findItem(const std::string& name) const
{
    MenuItem* item = nullptr;
    lookUpItem(name, item);
    return item;
}

UiCheck UiTestDriver::tapItem(const std::string& name)
{
    MenuItem* item = nullptr;
    if (UiCheck found = lookUpItem(name, item); !found) return found;
    return tapItem(*item);
}

UiCheck UiTestDriver::tapItem(MenuItem& item)
{
    const std::string name = item.getName();
    // Checked again because callers can pass an item directly, without a lookup. It also
    // guarantees that the menu below is not null, as an item outside a menu is refused here.
    if (auto why = whyItemUnusable(item)) return fail("menu item " + quoted(name) + " cannot be used: " + *why);
    Menu* menu = menuOf(item);
    const Vec2 centre = item.getWorldCenter();
    if (UiCheck shown = onTheScreen(centre, "the centre of menu item " + quoted(name)); !shown) return shown;
    if (UiCheck pressed = pressOn(item, menu, centre, name, [menu]() -> Node* { return menu->getTouchedItem(); });
        !pressed) {
        return pressed;
    }
    return release(centre);
}

// Asks the dispatcher's touch targets in their order and returns the item of the first menu that
// holds one.
MenuItem* UiTestDriver::touchedItem() const
{
    for (Node* target : dispatcher()->getTouchTargetsInOrder()) {
        auto* menu = dynamic_cast<Menu*>(target);
        if (menu && menu->getTouchedItem()) return menu->getTouchedItem();
    }
    return nullptr;
}

UiCheck UiTestDriver::centreOf(const std::string& nameOrPath, Widget*& widget, Vec2& centre) const
{
    UiCheck found = lookUp(nameOrPath, widget);
    if (!found) return found;
    // Must come before the centre is read, or the point could belong to an outdated layout. When
    // the centre is off the screen the check fails, although the widget has already been set.
    placeFromTheTop(*widget);
    centre = widget->getWorldCenter();
    // Only the point pressed counts: a widget half past the edge is touched at its centre.
    return onTheScreen(centre, "the centre of " + quoted(nameOrPath));
}

// A passed check means that touches are accepted, a failed one that they are refused; hence the
// name "open" where callers keep the result.
UiCheck UiTestDriver::touchesRefused() const
{
    if (!dispatcher()->isEnabled()) return fail("the event dispatcher is disabled: it takes no touches");
    if (Director::getInstance()->isChangingScene()) {
        return fail("the scene is changing: the director takes no touches until the new scene runs");
    }
    return UiCheck::passed();
}

UiCheck UiTestDriver::pressOn(Node& intended, Node* owner, const Vec2& point, const std::string& name,
                              const std::function<Node*()>& holder)
{
    if (UiCheck open = touchesRefused(); !open) return open;
    // Has to come before the owner is dereferenced below, and before the holder is called, which
    // may rely on the owner as well.
    if (owner == nullptr) return fail(quoted(name) + " is not on a UI layer, so no touch reaches it");
    // The layers and menus drawn above the intended one's owner would take the touch first; so
    // would the owner itself for a widget or item drawn over it. Nothing is touched then.
    // A listener of another kind on the way shows what it does only when the touch is delivered.
    const TouchReach::Taker taker = TouchReach::firstTaker(*owner, point);
    // Refuses only when the taker is known for certain and is another node. If it is unknown, or
    // no taker was found, the press goes ahead and the holder decides afterwards.
    if (taker.known && taker.target != nullptr && taker.node != &intended) {
        const auto* widget = dynamic_cast<const Widget*>(&intended);
        return fail("a tap on " + quoted(name) + " at " + describe(point) + " would go to " + describe(taker.node) +
                    (widget && !widget->isTouchEnabled() ? ": it is not touch enabled" : ""));
    }
    press(point);
    // The result of the press is not needed: if nothing took the touch, the holder does not return
    // the intended node either. Cancelling instead of ending keeps a wrong taker from getting a
    // completed tap.
    if (holder() != &intended) {
        dispatcher()->touchCancelled();
        m_fingerDown = false;
        return fail("the touch at " + describe(point) + " meant for " + quoted(name) +
                    " was taken by a node above it, and cancelled");
    }
    return UiCheck::passed();
}

UiCheck UiTestDriver::pressOnWidget(Widget& widget, const Vec2& point, const std::string& nameOrPath)
{
    auto* layer = TouchReach::nearestAbove<UiLayer>(widget);
    // The layer may be null here. The lambda is still fine to build, because pressOn returns for a
    // null owner before it calls the holder.
    return pressOn(widget, layer, point, nameOrPath, [layer]() -> Node* { return layer->getTouchedWidget(); });
}

UiCheck UiTestDriver::tap(const std::string& nameOrPath)
{
    Widget* widget = nullptr;
    Vec2 centre;
    if (UiCheck found = centreOf(nameOrPath, widget, centre); !found) return found;
    if (UiCheck pressed = pressOnWidget(*widget, centre, nameOrPath); !pressed) return pressed;
    // The release can fail too, for instance when the widget moved away or was disabled in
    // response to the press, so that the point is no longer over it.
    return release(centre);
}

UiCheck UiTestDriver::tapAt(const Vec2& point)
{
    if (UiCheck pressed = press(point); !pressed) return pressed;
    // The result is left out on purpose of the pass: once something took the press, it does not
    // matter whether the release lands on it.
    release(point);
    return UiCheck::passed();
}

UiCheck UiTestDriver::drag(const std::string& fromName, const std::string& toName, int steps)
{
    Widget* target = nullptr;
    Vec2 to;
    // The target's centre is taken once, before the press, so the drag ends at that point even if
    // the target moves meanwhile.
    if (UiCheck found = centreOf(toName, target, to); !found) return found;
    return drag(fromName, to, steps);
}

UiCheck UiTestDriver::drag(const std::string& fromName, const Vec2& to, int steps)
{
    // Checked before the press, so that a drag with an impossible end touches nothing.
    if (UiCheck end = onTheScreen(to, "the drag's end"); !end) return end;
    Widget* widget = nullptr;
    Vec2 from;
    if (UiCheck found = centreOf(fromName, widget, from); !found) return found;
    if (UiCheck pressed = pressOnWidget(*widget, from, fromName); !pressed) return pressed;
    return drag(from, to, steps);
}

UiCheck UiTestDriver::drag(const Vec2& from, const Vec2& to, int steps)
{
    if (UiCheck end = onTheScreen(to, "the drag's end"); !end) return end;
    // The named form has already pressed at this very point, and a second press would start the
    // touch over. Any other finger state, up or at a different point, leads to a new press.
    if (!m_fingerDown || !(m_finger == from)) {
        if (UiCheck pressed = press(from); !pressed) return pressed;
    }
    const int count = steps < 1 ? 1 : steps;
    for (int step = 1; step <= count; ++step) {
        // Each point is computed from the start rather than from the previous point, so rounding
        // does not add up. From (0, 0) to (100, 0) in 4 steps the finger visits x = 25, 50, 75 and
        // 100, with one frame after each; a step count below 1 is treated as 1.
        moveTo(from + (to - from) * (static_cast<float>(step) / static_cast<float>(count)));
        advanceFrames(1);
    }
    // Dropped anywhere: a drag's end is the game's to judge, not the widget it started on.
    release(to);
    return UiCheck::passed();
}

UiCheck UiTestDriver::press(const std::string& nameOrPath)
{
    Widget* widget = nullptr;
    Vec2 centre;
    if (UiCheck found = centreOf(nameOrPath, widget, centre); !found) return found;
    return pressOnWidget(*widget, centre, nameOrPath);
}

UiCheck UiTestDriver::press(const Vec2& point)
{
    if (UiCheck open = touchesRefused(); !open) return open;
    if (UiCheck shown = onTheScreen(point, "the touch"); !shown) return shown;
    dispatcher()->touchBegan(point);
    m_finger = point;
    // The dispatcher tells whether anything took the touch. The point is remembered either way,
    // but the finger counts as down only if something did.
    m_fingerDown = dispatcher()->isTouchActive();
    if (!m_fingerDown) return fail("nothing took the touch at " + describe(point));
    return UiCheck::passed();
}

// Makes no screen check, unlike a press: the finger may pass outside the visible area on its way.
void UiTestDriver::moveTo(const Vec2& point)
{
    m_finger = point;
    dispatcher()->touchMoved(point);
}

// The counterpart of touchedItem for UI layers: the first layer in the dispatcher's order that
// holds a widget answers.
Widget* UiTestDriver::touchedWidget() const
{
    for (Node* target : dispatcher()->getTouchTargetsInOrder()) {
        auto* layer = dynamic_cast<UiLayer*>(target);
        if (layer && layer->getTouchedWidget()) return layer->getTouchedWidget();
    }
    return nullptr;
}

UiCheck UiTestDriver::release(const Vec2& point)
{
    m_finger = point;
    // The finger is up from here on, even if the check below finds that there was no touch to
    // release.
    m_fingerDown = false;
    if (!dispatcher()->isTouchActive()) return fail("no touch to release at " + describe(point));
    // The holder and the hit are worked out before touchEnded, because afterwards the touch is
    // over and its handlers may have changed the screen. A widget is preferred, and menus are
    // asked only when no layer holds one.
    Widget* widget = touchedWidget();
    MenuItem* item = widget ? nullptr : touchedItem();
    const Node* holder = widget ? static_cast<Node*>(widget) : item;
    bool endsOverHolder = false;
    if (widget != nullptr) {
        placeFromTheTop(*widget);
        // Being over the widget is not enough: one hidden or disabled during the touch counts as
        // missed.
        endsOverHolder = widget->hitTest(point) && widget->isShownAndEnabled();
    } else if (item != nullptr) {
        endsOverHolder = item->isEnabled() && item->containsWorldPoint(point);
    }
    dispatcher()->touchEnded(point);
    // When neither a widget nor a menu item holds the touch, some other listener has it, and there
    // is nothing to compare the point with, so the release passes.
    if (holder != nullptr && !endsOverHolder) {
        return fail("released at " + describe(point) + " off " + describe(holder) + ": its touch was cancelled");
    }
    return UiCheck::passed();
}

// Lifts the finger at the last point that a press, a move or a release recorded.
UiCheck UiTestDriver::release()
{
    return release(m_finger);
}

UiCheck UiTestDriver::pressBack()
{
    if (UiCheck open = touchesRefused(); !open) return open;
    if (!dispatcher()->keyBack()) return fail("nothing in the scene listens to the back key");
    return UiCheck::passed();
}

UiCheck UiTestDriver::pressKey(KeyCode key)
{
    if (UiCheck open = touchesRefused(); !open) return open;
    const bool taken = dispatcher()->keyPressed(key);
    // Let go before the result is looked at, so the key does not stay down when no listener took
    // it.
    dispatcher()->keyReleased(key);
    if (!taken) return fail("no listener in the scene took the key");
    return UiCheck::passed();
}

UiCheck UiTestDriver::holdKey(KeyCode key)
{
    if (UiCheck open = touchesRefused(); !open) return open;
    // Whether a listener took the press is ignored: the key is held until letGoOfKey.
    dispatcher()->keyPressed(key);
    return UiCheck::passed();
}

// Makes no check for refused touches, so a held key can be let go even while the scene is
// changing.
void UiTestDriver::letGoOfKey(KeyCode key)
{
    dispatcher()->keyReleased(key);
}

UiCheck UiTestDriver::hover(const std::string& nameOrPath)
{
    Widget* widget = nullptr;
    Vec2 centre;
    if (UiCheck found = centreOf(nameOrPath, widget, centre); !found) return found;
    hoverAt(centre);
    // The widget is asked after the pointer has moved, so the answer comes from the real hover
    // path, including whatever covers the widget.
    if (!widget->isHovered()) {
        return fail("the pointer on " + quoted(nameOrPath) + " at " + describe(centre) + " hovers over something above it");
    }
    return UiCheck::passed();
}

void UiTestDriver::hoverAt(const Vec2& point)
{
    dispatcher()->mouseHovered(point);
}

void UiTestDriver::leaveWindow()
{
    dispatcher()->mouseLeft();
}

// Fails before sending anything if touches are refused or the point is off the screen; after that
// the dispatcher's answer decides.
UiCheck UiTestDriver::turnWheel(const Vec2& point, const Vec2& amount)
{
    if (UiCheck open = touchesRefused(); !open) return open;
    if (UiCheck shown = onTheScreen(point, "the wheel's point"); !shown) return shown;
    if (!dispatcher()->mouseScrolled(point, amount)) return fail("nothing at " + describe(point) + " took the wheel");
    return UiCheck::passed();
}

UiCheck UiTestDriver::turnWheel(const std::string& nameOrPath, const Vec2& amount)
{
    Widget* widget = nullptr;
    Vec2 centre;
    if (UiCheck found = centreOf(nameOrPath, widget, centre); !found) return found;
    return turnWheel(centre, amount);
}

// The result counts the frames that really ran and can be lower than asked: three calls of a step
// that return true, false and true give 2. A frame that did not run does not stop the loop, and
// zero or a negative number of frames runs nothing.
int UiTestDriver::advanceFrames(int frames)
{
    int ran = 0;
    for (int i = 0; i < frames; ++i) {
        if (m_frameStep) {
            ran += m_frameStep() ? 1 : 0;
            continue;
        }
        auto* director = Director::getInstance();
        // Without an installed step the driver itself must skip frames while the director has
        // ended or is not animating.
        if (director->isEnded() || !director->isAnimating()) continue;
        director->mainLoop();
        ++ran;
    }
    return ran;
}

} // namespace engine::ui
