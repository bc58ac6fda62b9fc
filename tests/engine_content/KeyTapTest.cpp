/*
 * Checks that KeyTap::tap presses a widget or menu item only when a player's finger could, and
 * reports whether it did. The fixture lays a hidden pop-up over a button and writes the touch
 * phases of both to m_phases, so a refused tap can be shown to have touched neither. The widget
 * test rebuilds this scene for each case in a table; the menu test adds its own item and counts
 * activations.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/2d/Director.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Scene.h"
#include "engine/input/EventDispatcher.h"
#include "engine/ui/KeyTap.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiLayer.h"
#include "engine/ui/UiTestDriver.h"
#include "WidgetTestSupport.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A button and, drawn over it when shown, a pop-up that takes touches; every touch phase either
// of them gets is written down.
class KeyTapTest : public uitest::WidgetTest {
public:
    void SetUp() override
    {
        WidgetTest::SetUp();
        UiLayer* layer = UiLayer::create();
        Layout* root = makeWidget(nullptr, "root", Rect(0, 0, 960, 720), false);
        layer->addWidget(root);
        m_button = makeWidget(root, "btn_speed", Rect(100, 100, 100, 50), true);
        // Spans 50 to 350 both ways and so covers the whole button, which lies at 100 to 200
        // across and 100 to 150 up. It is added after the button, which puts it on top once shown.
        m_popup = makeWidget(root, "panel_pop", Rect(50, 50, 300, 300), true);
        m_popup->setVisible(false);
        for (Widget* widget : {static_cast<Widget*>(m_button), static_cast<Widget*>(m_popup)}) {
            widget->addTouchEventListener([this](Widget* sender, TouchEventType type) {
                m_phases.push_back(sender->getName() + ":" + std::to_string(static_cast<int>(type)));
            });
        }
        Scene* scene = Scene::create();
        scene->addChild(layer);
        Director::getInstance()->runWithScene(scene);
        m_driver.advanceFrames(1);
    }

    // With a null parent the widget comes back unattached, and the caller has to add it somewhere
    // to keep it.
    Layout* makeWidget(Widget* parent, const char* name, const Rect& rect, bool touchable)
    {
        Layout* widget = Layout::create();
        widget->setName(name);
        // With this anchor the position is the lower left corner, so rect is the area covered. The
        // button's middle is then (150, 125), the point the finger case touches.
        widget->setAnchorPoint(Vec2(0, 0));
        widget->setPosition(rect.origin);
        widget->setSize(rect.size);
        widget->setTouchEnabled(touchable);
        if (parent) parent->addChild(widget);
        return widget;
    }

    const std::string kTapped = "btn_speed:0";  // BEGAN, then ENDED
    // These members are public because the case lambdas reach them through a KeyTapTest reference,
    // which protected access from a derived test class would not permit.
    Layout* m_button = nullptr;
    Layout* m_popup = nullptr;
    std::vector<std::string> m_phases;
    UiTestDriver m_driver;
};

TEST_F(KeyTapTest, TapsAButtonAPlayerCouldTapAndNothingElse)
{
    struct Case {
        const char* why;
        std::function<void(KeyTapTest&)> change;
        bool taps;
    };
    const Case cases[] = {
        {"shown and enabled", [](KeyTapTest&) {}, true},
        {"disabled", [](KeyTapTest& t) { t.m_button->setEnabled(false); }, false},
        {"hidden", [](KeyTapTest& t) { t.m_button->setVisible(false); }, false},
        {"its parent disabled", [](KeyTapTest& t) { static_cast<Widget*>(t.m_button->getParent())->setEnabled(false); }, false},
        {"not touch enabled", [](KeyTapTest& t) { t.m_button->setTouchEnabled(false); }, false},
        {"off the screen", [](KeyTapTest& t) { t.m_button->setPosition(Vec2(-300, 100)); }, false},
        {"under a pop-up", [](KeyTapTest& t) { t.m_popup->setVisible(true); }, false},
        {"a finger is down on it", [](KeyTapTest&) { Director::getInstance()->getEventDispatcher()->touchBegan(Vec2(150, 125)); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Runs on top of the SetUp the test framework has already done, so one case cannot affect
        // the next. The base fixture's SetUp and TearDown must therefore bear being repeated.
        SetUp();
        c.change(*this);
        // The finger case has by now sent a touch of its own; clearing here leaves only what tap()
        // causes.
        m_phases.clear();
        EXPECT_EQ(KeyTap::tap(m_button), c.taps);
        if (c.taps) {
            EXPECT_EQ(m_phases, (std::vector<std::string>{kTapped, "btn_speed:2"}));
        } else {
            EXPECT_EQ(m_phases, std::vector<std::string>{}) << "nothing was touched, the pop-up neither";
        }
        TearDown();
    }
}

TEST_F(KeyTapTest, TapsAMenuItemOnlyWhenItAndItsMenuAreEnabled)
{
    int activations = 0;
    // The callback holds the counter by reference, so the item may be activated only while this
    // test body runs.
    MenuItem* item = MenuItem::create([&activations](Ref*) { ++activations; });
    item->setContentSize(Size(80, 80));
    Menu* menu = Menu::create({item});
    menu->setPosition(Vec2(600, 400));
    Director::getInstance()->getRunningScene()->addChild(menu, 5);
    m_driver.advanceFrames(1);

    EXPECT_TRUE(KeyTap::tap(item));
    // No frame is run in between, so the activation has to happen within tap() itself.
    EXPECT_EQ(activations, 1);
    item->setEnabled(false);
    EXPECT_FALSE(KeyTap::tap(item));
    // Each condition is put back before the next is broken, so every refusal has a single cause.
    item->setEnabled(true);
    menu->setEnabled(false);
    EXPECT_FALSE(KeyTap::tap(item));
    menu->setEnabled(true);
    menu->setVisible(false);
    EXPECT_FALSE(KeyTap::tap(item));
    EXPECT_EQ(activations, 1);
}

} // namespace
