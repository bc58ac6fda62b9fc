#pragma once

#include <string>

#include "engine/2d/Node.h"
#include "engine/base/RefPtr.h"
#include "engine/input/EventListenerMouse.h"
#include "engine/input/TouchPhaseListener.h"
#include "engine/ui/Helper.h"

namespace engine {
}

namespace engine::ui {

class ScrollView;
class Widget;

// The layer that holds a screen's widget trees and hands them the touches. While it is running
// it listens to the director's event dispatcher; the dispatch itself (touchBegan ... touchCancelled)
// works without one, for tests.
//
// One touch at a time: the topmost widget under the finger (in drawing order) that is touch
// enabled, enabled and visible (with everything above it) and not cut away by a clipping parent
// gets BEGAN and then MOVED; when the finger lifts it gets ENDED if the finger is over it and
// CANCELED otherwise. When the finger moves further than kScrollThreshold along a scroll view that
// holds the widget (and that is touch enabled at that moment), the scroll view takes the touch:
// the widget gets CANCELED and the view scrolls with the finger.
//
// The mouse pointer, with no button down, hovers over the widget a touch there would take, unless
// a layer above covers the point; the wheel glides the scroll view that holds that widget (when
// the view takes touches now: a shade over it, or a view turned off, keeps the wheel from it).
class UiLayer : public Node {
public:
    static constexpr float kScrollThreshold = 8.0f;  // design units

    static UiLayer* create();
    ~UiLayer() override;

    // The root widget of the screen (the first widget added).
    void addWidget(Widget* widget);
    Widget* getRootWidget() const;
    // Any widget of the layer by name, depth first; logs the file and the name when missing.
    Widget* getWidgetByName(const std::string& name);
    // The typed form, e.g. getWidgetByName<Button>("btn_close"): see Helper::seekWidgetByName<T>.
    template <typename T>
    T* getWidgetByName(const std::string& name)
    {
        return Helper::seekWidgetByName<T>(this, name);
    }

    // The layout file the widgets came from, for log lines.
    void setSourceFile(const std::string& file) { m_sourceFile = file; }
    const std::string& getSourceFile() const { return m_sourceFile; }

    // Points in world (design) coordinates. touchBegan is true when a widget took the touch.
    bool touchBegan(const Vec2& point);
    void touchMoved(const Vec2& point);
    void touchEnded(const Vec2& point);
    void touchCancelled();
    // The widget that holds the current touch, if any.
    Widget* getTouchedWidget() const { return m_target.get(); }

    // The topmost widget that would take a touch at this point, or null.
    Widget* widgetAt(const Vec2& point);
    // Other touch targets inside the layer (a menu on a panel) get the touch unless a widget that
    // would take it is drawn above them.
    bool letsTouchReach(Node* descendant, const Vec2& worldPoint) override;

    // The pointer over `point`, `covered` by a layer above or not; whether a widget of this layer
    // lies there (covering the layers below).
    bool hoverAt(const Vec2& point, bool covered);
    Widget* getHoveredWidget() const { return m_hovered.get(); }
    // The wheel over `point`; whether a widget of this layer lies there (it takes the wheel).
    bool scrollAt(const Vec2& point, const Vec2& amount);

    void onEnter() override;
    void onExit() override;

protected:
    UiLayer() = default;
    template <typename T, typename... Args>
    friend T* engine::createAutoreleased(Args&&...);

private:
    void finishTouch(const Vec2& point, bool fingerLifted);
    void handOverToScrollView(const Vec2& point);
    void releaseTouch();
    void setHovered(Widget* widget);

    std::string m_sourceFile;
    RefPtr<Widget> m_target;
    RefPtr<ScrollView> m_scrollHost;  // the scroll view that may take the touch over
    bool m_scrolling = false;
    Vec2 m_touchStart;
    Vec2 m_lastPoint;
    TouchPhaseListener m_touches;
    RefPtr<EventListenerMouse> m_mouse;
    RefPtr<Widget> m_hovered;
};

} // namespace engine::ui
