#include "engine/ui/UiTestDriver.h"

#include <vector>

#include "engine/2d/Director.h"
#include "engine/2d/Scene.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

namespace {

// Aligned widgets are placed by their parents when drawn or touched; place the widget's ancestors
// from the top down so that its centre is where the next touch will find it.
void placeFromTheTop(Widget& widget)
{
    std::vector<Widget*> ancestors;
    for (Node* node = widget.getParent(); node != nullptr; node = node->getParent()) {
        if (auto* parent = dynamic_cast<Widget*>(node)) ancestors.push_back(parent);
    }
    for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it) (*it)->layoutChildren();
}

} // namespace

Node* UiTestDriver::searchRoot() const
{
    return m_searchRoot ? m_searchRoot : Director::getInstance()->getRunningScene();
}

Widget* UiTestDriver::find(const std::string& name) const
{
    return Helper::seekWidgetByName(searchRoot(), name);
}

bool UiTestDriver::centreOf(const std::string& name, Vec2& centre) const
{
    Widget* widget = find(name);
    if (widget == nullptr) return false;
    if (!widget->isShownAndEnabled()) {
        log("ui test: widget '%s' is not shown, so it cannot be touched", name.c_str());
        return false;
    }
    placeFromTheTop(*widget);
    centre = widget->getWorldCenter();
    return true;
}

bool UiTestDriver::tap(const std::string& name)
{
    Vec2 centre;
    if (!centreOf(name, centre)) return false;
    tapAt(centre);
    return true;
}

void UiTestDriver::tapAt(const Vec2& point)
{
    press(point);
    release(point);
}

bool UiTestDriver::drag(const std::string& fromName, const std::string& toName, int frames)
{
    Vec2 to;
    if (!centreOf(toName, to)) return false;
    return drag(fromName, to, frames);
}

bool UiTestDriver::drag(const std::string& fromName, const Vec2& to, int frames)
{
    Vec2 from;
    if (!centreOf(fromName, from)) return false;
    drag(from, to, frames);
    return true;
}

void UiTestDriver::drag(const Vec2& from, const Vec2& to, int frames)
{
    press(from);
    const int steps = frames < 1 ? 1 : frames;
    for (int step = 1; step <= steps; ++step) {
        moveTo(from + (to - from) * (float(step) / float(steps)));
        advanceFrames(1);
    }
    release(to);
}

void UiTestDriver::press(const Vec2& point)
{
    Director::getInstance()->getEventDispatcher()->touchBegan(point);
}

void UiTestDriver::moveTo(const Vec2& point)
{
    Director::getInstance()->getEventDispatcher()->touchMoved(point);
}

void UiTestDriver::release(const Vec2& point)
{
    Director::getInstance()->getEventDispatcher()->touchEnded(point);
}

void UiTestDriver::advanceFrames(int frames)
{
    for (int i = 0; i < frames; ++i) {
        Director::getInstance()->mainLoop();
    }
}

} // namespace engine::ui
