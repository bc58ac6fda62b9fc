/*
 * Turns the running scene into plain values: texts, numbers, the date, cities, lane sums, roster
 * counts. Widgets are mostly looked up by path through m_ui, and text() feeds number(), which in
 * turn feeds mapDate() and laneSums(). A failed lookup ends as an empty text, a fallback number or
 * an empty list rather than an error. The scene's name, its usable widgets and its fingerprint are
 * read from the director's running scene instead. Nothing read is kept between calls, so a result
 * describes the screen only at that moment.
 */
#include "autoplay/ScreenReader.h"

#include <cxxabi.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <typeinfo>

#include "Classes/shell/CodeWidgetNames.h"
#include "layout/LayoutNames.h"

#include "engine/2d/Director.h"
#include "engine/2d/Scene.h"
#include "engine/2d/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "engine/ui/UiPicture.h"
#include "engine/ui/UiTestDriver.h"

namespace {

namespace MapUi = layout::MapScene;
namespace BoardUi = layout::BattleScene;

// Both the highest quality tried in the frame names and the length of the roster counts.
constexpr int kQualities = 5;
constexpr int kSlots = 20;

// A null node fails every cast and gives an empty string, so the result of a failed lookup can be
// passed straight in.
std::string labelText(const engine::Node* node)
{
    if (const auto* atlas = dynamic_cast<const engine::ui::TextAtlas*>(node)) return atlas->getString();
    if (const auto* font = dynamic_cast<const engine::ui::TextBMFont*>(node)) return font->getString();
    if (const auto* button = dynamic_cast<const engine::ui::Button*>(node)) return button->getTitleText();
    return {};
}

// Visits a parent before its children and does not leave out hidden nodes; the visitor has to
// filter them.
void forEachNode(engine::Node* node, const std::function<void(engine::Node&)>& visit)
{
    if (!node) return;
    visit(*node);
    for (engine::Node* child : node->getChildren()) {
        forEachNode(child, visit);
    }
}

} // namespace

std::string ScreenReader::Date::text() const
{
    // The fields come off the screen and may be any size; snprintf cuts a long text to fit the
    // buffer. Year 5, month 3, day 12 gives 0005-03-12.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", year, month, day);
    return buffer;
}

bool ScreenReader::isVisible(const std::string& path) const
{
    const engine::ui::Widget* widget = m_ui.findShown(path);
    return widget != nullptr && isOnScreen(*widget);
}

bool ScreenReader::isOnScreen(const engine::ui::Widget& widget)
{
    // Only the centre counts: a widget partly over the edge is still on screen while its middle is
    // inside.
    return engine::Director::getInstance()->isOnScreen(widget.getWorldCenter());
}

bool ScreenReader::hasArrowOn(const std::string& path) const
{
    if (!isVisible(path)) return false;
    for (engine::Node* child : m_ui.findShown(path)->getChildren()) {
        // The arrow is told by its type alone: a visible child that is a plain sprite and not a
        // widget.
        if (child->isVisible() && dynamic_cast<engine::Sprite*>(child) && !dynamic_cast<engine::ui::Widget*>(child)) {
            return true;
        }
    }
    return false;
}

std::string ScreenReader::text(const std::string& path) const
{
    return labelText(m_ui.findShown(path));
}

// Takes the first run of digits and ignores whatever surrounds it: "x120/300" gives 120, and a
// minus sign is dropped. The fallback is returned only when the text has no digit at all.
long ScreenReader::number(const std::string& path, long fallback) const
{
    const std::string shown = text(path);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // isdigit needs the unsigned cast, since a byte of a non-ASCII text may be a negative
        // char.
        if (std::isdigit(static_cast<unsigned char>(shown[i]))) {
            return std::strtol(shown.c_str() + i, nullptr, 10);
        }
    }
    return fallback;
}

bool ScreenReader::showsPicture(const std::string& path, const std::string& frame) const
{
    return !frame.empty() && m_ui.pictureName(path) == frame;
}

bool ScreenReader::onMap() const
{
    return m_ui.isShown(layout::path(MapUi::bound_top, MapUi::num_coin)) && m_ui.isShown(MapUi::map);
}

ScreenReader::Date ScreenReader::mapDate() const
{
    // The widget names mislead here: the second value is read from time_minute and the third from
    // time_hour. A label without digits gives 0.
    return Date{static_cast<int>(number(layout::path(MapUi::bound_top, MapUi::time_year), 0)), static_cast<int>(number(layout::path(MapUi::bound_top, MapUi::time_minute), 0)),
                static_cast<int>(number(layout::path(MapUi::bound_top, MapUi::time_hour), 0))};
}

// The button's tag serves as the city's number. The pointers belong to the scene, so use them
// before the map changes. No position is checked here, so a city may need scrolling into view
// before a tap.
std::vector<ScreenReader::City> ScreenReader::enabledCities() const
{
    std::vector<City> cities;
    auto* scroll = m_ui.findShownAs<engine::ui::ScrollView>(MapUi::map);
    if (!scroll) return cities;
    for (engine::Node* child : scroll->getInnerContainer()->getChildren()) {
        auto* button = dynamic_cast<engine::ui::Widget*>(child);
        if (button && button->getName() == CodeWidgetNames::kCityButton && button->isShownAndEnabled()) {
            cities.push_back(City{button->getTag(), button});
        }
    }
    return cities;
}

engine::Rect ScreenReader::visibleFrame() const
{
    const engine::Size size = engine::Director::getInstance()->getDesignSize();
    return engine::Rect(0, 0, size.width, size.height);
}

std::vector<long> ScreenReader::laneSums(const char* side) const
{
    std::vector<long> sums;
    // The result has five entries whatever is shown: lane 1 is at index 0, and a lane that cannot
    // be read counts as 0.
    for (int lane = 1; lane <= 5; ++lane) {
        sums.push_back(number(std::string("panel_slate/") + side + std::to_string(lane) + "/value", 0));
    }
    return sums;
}

namespace {

// A hero's frame is drawn in its quality's colour (brighter while selected); the frames are told
// apart by their picture's name, 0 when the picture is none of them.
int qualityOfFrame(const engine::ui::Button& button)
{
    const engine::ui::UiPicture* shown = button.currentPicture();
    for (const char* pattern : {"heroBound/bound_%d.png", "heroBound/bound_select%d.png"}) {
        // A button without a picture skips the loop and ends at 0; "heroBound/bound_select3.png"
        // gives 3 on the second pattern.
        for (int quality = 1; shown && quality <= kQualities; ++quality) {
            char name[48];
            std::snprintf(name, sizeof name, pattern, quality);
            if (shown->getName() == name) {
                return quality;
            }
        }
    }
    return 0;
}

std::string slotPath(int index)
{
    return "hero_group/slot" + std::to_string(index);
}

// A count shown on a damaged save can stand at the largest integer: the sum is held there.
void addHeld(int& total, long more)
{
    // Adding as long keeps 2147483647 plus 1 from wrapping where long is wider than int; a
    // negative count adds nothing.
    total = static_cast<int>(std::clamp<long>(static_cast<long>(total) + std::max(0L, more), 0L,
                                              std::numeric_limits<int>::max()));
}

} // namespace

// Adds two sources, with quality q at index q - 1: a list button counts by its nums_pop number, a
// slot with a known frame counts one. A quality 3 button showing 4 and one such slot make
// counts[2] equal 5.
std::vector<int> ScreenReader::rosterByQuality() const
{
    std::vector<int> counts(kQualities, 0);
    auto* list = m_ui.findShownAs<engine::ui::ScrollView>(BoardUi::scroll_all);
    const auto countButton = [&counts](engine::Node* child) {
        auto* button = dynamic_cast<engine::ui::Button*>(child);
        const int quality = button ? qualityOfFrame(*button) : 0;
        auto* count = button ? button->getChildByName("nums_pop") : nullptr;
        if (quality > 0 && count) {
            addHeld(counts[quality - 1], std::strtol(labelText(count).c_str(), nullptr, 10));
        }
    };
    if (engine::ui::RecyclingList* rows = list ? list->getRowRecycler() : nullptr) {
        // Only the rows in sight have buttons: the list is read the way a player reads it, scrolled
        // through row by row, and left where it was.
        const engine::Vec2 shown = list->getInnerContainer()->getPosition();
        for (const engine::ui::RecyclingList::Row& row : rows->rows()) {
            rows->scrollToRow(row.index);
            countButton(rows->widgetOf(row.index));
        }
        // The position goes back before the rows are refreshed, so that the buttons match the
        // restored view and not the last row visited.
        list->getInnerContainer()->setPosition(shown);
        rows->showRowsInView();
    } else if (list) {
        for (engine::Node* child : list->getInnerContainer()->getChildren()) {
            countButton(child);
        }
    }
    for (int slot = 0; slot < kSlots; ++slot) {
        auto* button = m_ui.findShownAs<engine::ui::Button>(slotPath(slot));
        const int quality = button ? qualityOfFrame(*button) : 0;
        // An empty slot has quality 0; the max keeps its index in range, and it then adds 0 to the
        // first count.
        addHeld(counts[std::max(quality - 1, 0)], quality > 0 ? 1 : 0);
    }
    return counts;
}

// Tells three cases apart: kLockedSlot for a slot that is missing or takes no touch, 0 for an open
// one without a visible number, else the number shown.
std::vector<long> ScreenReader::slotValues() const
{
    std::vector<long> values(kSlots, 0);
    for (int slot = 0; slot < kSlots; ++slot) {
        const engine::ui::Widget* button = m_ui.findShown(slotPath(slot));
        if (button == nullptr || !button->isTouchEnabled()) {
            values[slot] = kLockedSlot;
            continue;
        }
        for (engine::Node* child : button->getChildren()) {
            if (child->isVisible() && dynamic_cast<engine::ui::TextAtlas*>(child)) {
                values[slot] = std::strtol(labelText(child).c_str(), nullptr, 10);
            }
        }
    }
    return values;
}

std::string ScreenReader::sceneName()
{
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return "no scene";
    // The class of the scene's first child names the screen; a scene without children is named by
    // its own class.
    const engine::Node* front = scene->getChildren().empty() ? scene : scene->getChildren().front();
    int status = 0;
    // The demangled name is allocated with malloc, hence free as the deleter. If demangling fails,
    // the raw type name is returned.
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(*front).name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? name.get() : typeid(*front).name();
}

std::vector<std::string> ScreenReader::usableWidgets() const
{
    std::vector<std::string> names;
    forEachNode(engine::Director::getInstance()->getRunningScene(), [&](engine::Node& node) {
        auto* widget = dynamic_cast<engine::ui::Widget*>(&node);
        if (widget && widget->isTouchEnabled() && widget->isShownAndEnabled() && !widget->getName().empty()) {
            names.push_back(widget->getName());
        }
    });
    return names;
}

// Two equal values mean that the visible nodes' positions and label texts very likely have not
// changed; a changed picture alone does not show. Compare values within one run only, as std::hash
// may differ between runs.
unsigned long long ScreenReader::fingerprint() const
{
    unsigned long long hash = 1469598103934665603ull;
    // Multiplying after each xor makes the order of the values count as well.
    const auto mix = [&hash](unsigned long long value) { hash = (hash ^ value) * 1099511628211ull; };
    forEachNode(engine::Director::getInstance()->getRunningScene(), [&](engine::Node& node) {
        if (!node.isVisible()) return;
        const engine::Vec2& position = node.getPosition();
        // Positions count in sixteenths, so 10.5 and 10.53 both give 168. The cast goes through a
        // signed type because converting a negative float straight to unsigned is undefined.
        mix(static_cast<unsigned long long>(static_cast<long long>(position.x * 16)));
        mix(static_cast<unsigned long long>(static_cast<long long>(position.y * 16)));
        mix(std::hash<std::string>{}(labelText(&node)));
    });
    return hash;
}
