/*
 * Checks that UiTestDriver touches only what a player could touch, and that it gives a readable
 * reason when it refuses. The fixture builds a small widget tree in a running scene, and the
 * widgets' listeners write "name:EVENT" strings into the shared heard list. A test calls the
 * driver, then compares the returned UiCheck and its reason with what was heard; a refused touch
 * must leave that list empty. A second fixture adds a menu above the widgets, since menu items are
 * looked up and touched by calls of their own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/VerboseLog.h"
#include "engine/2d/Application.h"
#include "engine/2d/Director.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Scene.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/base/LogCapture.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiLayer.h"
#include "engine/ui/UiTestDriver.h"
#include "WidgetTestSupport.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Two panels side by side, each with a button "btn_ok" (so the bare name is ambiguous), a
// pop-up over the left panel's button, a hidden button and a disabled one.
class UiTestDriverTest : public uitest::WidgetTest {
protected:
    // Builds the whole tree before the scene runs, then gives the scene one frame to take over,
    // because the driver refuses touches while a scene change is pending and find is needed for
    // the listeners.
    void SetUp() override
    {
        WidgetTest::SetUp();
        m_layer = UiLayer::create();
        Layout* root = makeWidget<Layout>(nullptr, "root", Rect(0, 0, 960, 720), false);
        m_layer->addWidget(root);
        Layout* left = makeWidget<Layout>(root, "bound_left", Rect(0, 0, 480, 720), false);
        Layout* right = makeWidget<Layout>(root, "bound_right", Rect(480, 0, 480, 720), false);
        // Positions are relative to the parent. The left button covers x 100 to 200 on the screen
        // and the right one x 580 to 680, as its panel starts at 480; btn_close therefore has its
        // centre at (630, 325), which later tests use as a number.
        makeWidget<Widget>(left, "btn_ok", Rect(100, 100, 100, 50), true);
        makeWidget<Widget>(right, "btn_ok", Rect(100, 100, 100, 50), true);
        makeWidget<Widget>(right, "btn_close", Rect(100, 300, 100, 50), true);
        makeWidget<Widget>(right, "btn_hidden", Rect(100, 400, 100, 50), true)->setVisible(false);
        makeWidget<Widget>(right, "btn_off", Rect(100, 500, 100, 50), true)->setEnabled(false);
        ScrollView* list = makeWidget<ScrollView>(right, "list", Rect(300, 100, 150, 200), true);
        makeWidget<Widget>(list, "item0", Rect(0, 0, 150, 50), true);
        // Over the left button; it takes touches, as a pop-up's shade does.
        m_popup = makeWidget<Layout>(root, "panel_pop", Rect(50, 50, 300, 300), true);
        // Starts hidden so that it covers nothing; it spans 50 to 350 both ways and would
        // otherwise take the touches meant for the left button at (150, 125).
        m_popup->setVisible(false);
        Scene* scene = Scene::create();
        scene->addChild(m_layer);
        Director::getInstance()->runWithScene(scene);
        m_driver.advanceFrames(1);
        for (const char* path : {"bound_left/btn_ok", "bound_right/btn_ok", "bound_right/btn_close", "panel_pop"}) {
            // The hidden pop-up is not found by name, so the pointer kept above stands in for it.
            // Both btn_ok buttons report under the same name, so heard does not tell left from
            // right.
            listen(m_driver.find(path) ? m_driver.find(path) : m_popup);
        }
    }

    // Makes a widget whose rect is given by its lower left corner in the parent's coordinates,
    // which is why the anchor is set to (0, 0). With a null parent the caller has to attach the
    // result itself, as the root is given to its layer.
    template <typename T>
    T* makeWidget(Widget* parent, const char* name, const Rect& rect, bool touchable)
    {
        T* widget = T::create();
        widget->setName(name);
        widget->setAnchorPoint(Vec2(0, 0));
        widget->setPosition(rect.origin);
        widget->setSize(rect.size);
        widget->setTouchEnabled(touchable);
        if (parent) parent->addChild(widget);
        return widget;
    }

    // Plain pointers into the scene's tree, valid only as long as that scene lives.
    UiLayer* m_layer = nullptr;
    Layout* m_popup = nullptr;
    UiTestDriver m_driver;
};

TEST_F(UiTestDriverTest, FindsByNameOrPathAndSaysWhyNot)
{
    // What expected means depends on found: a second look-up that must give the same widget, or
    // text that must appear both in the reason and in the log.
    struct Case {
        const char* name;
        const char* expected;  // the widget found by path, or a part of the reason
        bool found;
    };
    // A path need not start at the root, and it names a list's row directly under the list,
    // without the inner container between them. The button btn_close exists, but under the other
    // panel, so the path through bound_left must not find it.
    const Case cases[] = {
        {"btn_close", "bound_right/btn_close", true},
        {"bound_left/btn_ok", "bound_left/btn_ok", true},
        {"bound_right/list/item0", "item0", true},
        {"btn_ok", "ambiguous: 2 shown widgets", false},
        {"btn_hidden", "'btn_hidden' cannot be used: it is hidden", false},
        {"btn_off", "'btn_off' cannot be used: it is disabled", false},
        {"bound_left/btn_close", "no widget named 'bound_left/btn_close'", false},
        {"btn_nothing", "no widget named 'btn_nothing'", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const VerboseLog verbose;  // it reads trace lines
        LogCapture log;
        Widget* widget = nullptr;
        const UiCheck check = m_driver.lookUp(c.name, widget);
        EXPECT_EQ(static_cast<bool>(check), c.found) << check;
        // Compared with the widget from lookUp in every case, so a failure has to give null from
        // both.
        EXPECT_EQ(m_driver.findShown(c.name), widget) << "the quiet look-up finds the same";
        if (c.found) {
            Widget* expected = nullptr;
            ASSERT_TRUE(m_driver.lookUp(c.expected, expected));
            EXPECT_EQ(widget, expected);
        } else {
            EXPECT_EQ(widget, nullptr);
            EXPECT_NE(check.reason().find(c.expected), std::string::npos) << check;
            EXPECT_TRUE(log.contains(c.expected)) << "a failure is logged too";
        }
    }
    // A parent's state counts: with its panel disabled, a button is not there for the player.
    m_driver.find("bound_right")->setEnabled(false);
    Widget* widget = nullptr;
    const UiCheck check = m_driver.lookUp("btn_close", widget);
    EXPECT_NE(check.reason().find("'bound_right' is disabled"), std::string::npos) << check;
    EXPECT_NE(m_driver.find("btn_ok"), nullptr) << "one button named so is left";
}

TEST_F(UiTestDriverTest, TapReachesTheWidgetOrFailsWithoutTouchingAnything)
{
    EXPECT_TRUE(m_driver.tap("bound_left/btn_ok"));
    EXPECT_EQ(heard, (std::vector<std::string>{"btn_ok:BEGAN", "btn_ok:ENDED"}));

    // The pop-up opens over the button: the tap would land on the pop-up.
    heard.clear();
    m_popup->setVisible(true);
    // The driver works out who would receive the touch before it sends one, so the refusal leaves
    // no touch active in the dispatcher.
    const UiCheck covered = m_driver.tap("bound_left/btn_ok");
    EXPECT_FALSE(covered);
    EXPECT_NE(covered.reason().find("would go to 'panel_pop'"), std::string::npos) << covered;
    EXPECT_TRUE(heard.empty()) << "neither the pop-up nor the button heard anything";
    EXPECT_FALSE(Director::getInstance()->getEventDispatcher()->isTouchActive());

    // A widget that does not take touches passes them to the one under it: a failure too.
    m_popup->setTouchEnabled(false);
    EXPECT_TRUE(m_driver.tap("bound_left/btn_ok"));
    heard.clear();
    m_driver.find("bound_right/btn_close")->setTouchEnabled(false);
    const UiCheck untouchable = m_driver.tap("btn_close");
    EXPECT_NE(untouchable.reason().find("not touch enabled"), std::string::npos) << untouchable;
    EXPECT_TRUE(heard.empty());
}

TEST_F(UiTestDriverTest, TapOnANodeOtherThanAUiLayerIsCaughtAfterwards)
{
    // A listener of another kind on top (a menu, a drag layer) claims the touch first: the driver
    // sees that the button did not get it and cancels the touch.
    Node* cover = Node::create();
    // Drawn above the UI layer, so its listener is asked before the widgets are. The node has no
    // size, but the listener claims a touch at any point.
    m_layer->getParent()->addChild(cover, 10);
    auto* listener = EventListenerTouchOneByOne::create();
    int cancelled = 0;
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    listener->onTouchCancelled = [&](Touch*, Event*) { ++cancelled; };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, cover);
    const UiCheck check = m_driver.tap("btn_close");
    EXPECT_NE(check.reason().find("taken by a node above it"), std::string::npos) << check;
    // Here the touch has really begun, so the driver must end it, and as a cancel: a normal
    // release could set off whatever the cover does with a tap.
    EXPECT_EQ(cancelled, 1);
    EXPECT_TRUE(heard.empty());
}

TEST_F(UiTestDriverTest, PressMoveReleaseReportTheEndOfTheTouch)
{
    ASSERT_TRUE(m_driver.press("btn_close"));
    EXPECT_EQ(m_driver.touchedWidget(), m_driver.find("btn_close"));
    // Still inside btn_close, which covers x 580 to 680 and y 300 to 350, so the release counts as
    // a tap.
    m_driver.moveTo(Vec2(660, 320));
    EXPECT_TRUE(m_driver.release()) << "lifted over the button";
    EXPECT_EQ(heard, (std::vector<std::string>{"btn_close:BEGAN", "btn_close:MOVED", "btn_close:ENDED"}));

    heard.clear();
    ASSERT_TRUE(m_driver.press("btn_close"));
    // Lifts at a point away from the button without a move before it, so the button hears CANCELED
    // straight after BEGAN. Only the bare panels lie there, and they take no touches.
    const UiCheck off = m_driver.release(Vec2(900, 700));
    EXPECT_FALSE(off);
    EXPECT_NE(off.reason().find("off 'btn_close': its touch was cancelled"), std::string::npos) << off;
    EXPECT_EQ(heard, (std::vector<std::string>{"btn_close:BEGAN", "btn_close:CANCELED"}));

    EXPECT_FALSE(m_driver.release()) << "no touch in progress";
    EXPECT_FALSE(m_driver.press(Vec2(900, 700))) << "nothing takes a touch on the bare background";
}

TEST_F(UiTestDriverTest, BackKeyGoesToTheSceneOrSaysNobodyListens)
{
    // No keyboard listener exists yet, so the driver has to report that the key reached nobody.
    EXPECT_FALSE(m_driver.pressBack());
    int backs = 0;
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyBack = [&](Event*) { ++backs; };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, m_layer);
    EXPECT_TRUE(m_driver.pressBack());
    EXPECT_EQ(backs, 1);
}

// Counts the application's focus changes as the game's application object would see them.
class CountingApplication : public Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override
    {
        ++backgrounds;
        // Stopping the Director is what makes advanceFrames run nothing in the background;
        // startAnimation on return lets the frames go on.
        Director::getInstance()->stopAnimation();
    }
    void applicationWillEnterForeground() override
    {
        ++foregrounds;
        Director::getInstance()->startAnimation();
    }
    int backgrounds = 0;
    int foregrounds = 0;
};

TEST_F(UiTestDriverTest, FocusLossCancelsTheTouchAndStopsTheFramesUntilFocusReturns)
{
    // Never handed to the driver: being constructed is enough to make it the application that is
    // told of focus changes, so it must live until the last of them.
    CountingApplication app;
    ASSERT_TRUE(m_driver.press("btn_close"));
    m_driver.loseFocus();
    m_driver.loseFocus();  // minimised after losing focus: one change
    EXPECT_EQ(app.backgrounds, 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"btn_close:BEGAN", "btn_close:CANCELED"}));
    // Taken after the focus is lost, so the difference at the end shows that only the five later
    // frames ran and none were made up for.
    const unsigned long long before = Director::getInstance()->getTotalFrames();
    EXPECT_EQ(m_driver.advanceFrames(5), 0) << "no frames in the background";
    m_driver.gainFocus();
    EXPECT_EQ(app.foregrounds, 1);
    EXPECT_EQ(m_driver.advanceFrames(5), 5);
    EXPECT_EQ(Director::getInstance()->getTotalFrames() - before, 5u);
}

TEST_F(UiTestDriverTest, FramesRunThroughTheInstalledStep)
{
    int steps = 0;
    // The step replaces the driver's own way of running a frame. It returns false, true, false,
    // true, so four calls count as two frames, while every call is still made.
    m_driver.setFrameStep([&] {
        ++steps;
        Director::getInstance()->mainLoop();
        return steps % 2 == 0;  // a step may report that no frame ran
    });
    EXPECT_EQ(m_driver.advanceFrames(4), 2);
    EXPECT_EQ(steps, 4);
}

TEST_F(UiTestDriverTest, NoTouchesWhileTheSceneChanges)
{
    // The new scene takes over only in the next frame, and none is run here: btn_close is still in
    // the old scene, but a touch now would go to a scene about to leave.
    Director::getInstance()->replaceScene(Scene::create());
    const UiCheck check = m_driver.tap("btn_close");
    EXPECT_NE(check.reason().find("the scene is changing"), std::string::npos) << check;
    EXPECT_TRUE(heard.empty());
}

// A gift button: a menu item in a menu above the widgets, at the middle of the screen.
class UiTestDriverMenuTest : public UiTestDriverTest {
protected:
    // Adds to the widget tree a menu at z 1, above the UI layer. The item is 100 x 50 with its
    // lower left corner at (-50, -25) from the menu's origin, so its centre is the middle of the
    // screen, (480, 360), where no shown widget takes touches.
    void SetUp() override
    {
        UiTestDriverTest::SetUp();
        m_item = MenuItem::create([this](Ref*) { heard.push_back("item_gift:activated"); });
        m_item->setName("item_gift");
        m_item->setAnchorPoint(Vec2(0, 0));
        m_item->setContentSize(Size(100, 50));
        m_item->setPosition(Vec2(-50, -25));  // from the menu's origin at the centre of the screen
        m_menu = Menu::create({m_item});
        m_layer->getParent()->addChild(m_menu, 1);
    }

    Menu* m_menu = nullptr;
    MenuItem* m_item = nullptr;
};

TEST_F(UiTestDriverMenuTest, TapsAMenuItemOrSaysWhyNot)
{
    EXPECT_TRUE(m_driver.tapItem("item_gift"));
    EXPECT_EQ(heard, (std::vector<std::string>{"item_gift:activated"}));
    heard.clear();

    m_item->setEnabled(false);
    const UiCheck disabled = m_driver.tapItem("item_gift");
    EXPECT_NE(disabled.reason().find("'item_gift' cannot be used: it is disabled"), std::string::npos) << disabled;
    m_item->setEnabled(true);
    // The item itself is enabled again, so the refusal can only come from its menu. This goes
    // through the overload that takes the item and not its name.
    m_menu->setEnabled(false);
    EXPECT_FALSE(m_driver.tapItem(*m_item));
    // Put back so that each later refusal has one cause only.
    m_menu->setEnabled(true);

    // A pop-up on a UI layer drawn above the menu covers the item.
    UiLayer* popupLayer = UiLayer::create();
    Layout* shade = makeWidget<Layout>(nullptr, "panel_shade", Rect(0, 0, 960, 720), true);
    popupLayer->addWidget(shade);
    // z 2 puts the shade over the menu at z 1; it fills the screen and takes touches, so it would
    // receive the tap.
    m_layer->getParent()->addChild(popupLayer, 2);
    const UiCheck covered = m_driver.tapItem("item_gift");
    EXPECT_NE(covered.reason().find("would go to 'panel_shade'"), std::string::npos) << covered;
    // Taken away again, or the next tap could be refused for being covered and not for the name
    // being ambiguous.
    popupLayer->removeFromParent();

    // Another shown item with the same name in a second menu: the driver must not pick one of
    // them.
    Menu* second = Menu::create({MenuItem::create()});
    second->getChildren().front()->setName("item_gift");
    m_layer->getParent()->addChild(second);
    const UiCheck ambiguous = m_driver.tapItem("item_gift");
    EXPECT_NE(ambiguous.reason().find("ambiguous"), std::string::npos) << ambiguous;
    EXPECT_TRUE(heard.empty());
}

TEST_F(UiTestDriverMenuTest, ReleaseOffTheItemIsReportedAndDoesNotActivateIt)
{
    const Vec2 centre(480, 360);
    // Pressing a bare point finds the menu item too, and touchedItem tells which one took the
    // touch.
    ASSERT_TRUE(m_driver.press(centre));
    EXPECT_EQ(m_driver.touchedItem(), m_item);
    // The item reaches up to y 385, so 600 is well off it.
    const UiCheck off = m_driver.release(Vec2(480, 600));
    EXPECT_NE(off.reason().find("off 'item_gift'"), std::string::npos) << off;
    EXPECT_TRUE(heard.empty());
}

// A button and the gift item slid about the screen: every touch at a point that the screen does
// not show is refused before anything hears it, whichever way the test asks for it.
TEST_F(UiTestDriverMenuTest, RefusesEveryTouchAPlayerCouldNotMakeOffTheScreen)
{
    Widget* slide = makeWidget<Widget>(m_driver.find("root"), "btn_slide", Rect(0, 0, 100, 50), true);
    listen(slide);
    // One spot to try. The centre alone decides: at x 940 the button reaches to 990, past the
    // edge, and can still be touched.
    struct Place {
        const char* what;
        Size frame;    // the window; the design height follows its shape
        Vec2 centre;   // of the button or the item
        bool onScreen;
    };
    // The screen takes in its left edge but not its right one, so x 0 is on it and x 960 is not.
    // The design width stays 960, so a 1280 x 720 window shows 960 * 720 / 1280 = 540 units of
    // height: y 600 is above it and y 500 is not.
    const Place places[] = {
        {"inside", {960, 720}, {700, 600}, true},
        {"half past the right edge, centre in", {960, 720}, {940, 600}, true},
        {"half past the right edge, centre out", {960, 720}, {990, 600}, false},
        {"slid out past the right edge", {960, 720}, {1100, 600}, false},
        {"below the bottom", {960, 720}, {700, -20}, false},
        {"past the left edge", {960, 720}, {-1, 600}, false},
        {"on the left edge", {960, 720}, {0, 600}, true},
        {"on the right edge", {960, 720}, {960, 600}, false},
        {"above the top of a wide window", {1280, 720}, {700, 600}, false},
        {"under the top of a wide window", {1280, 720}, {700, 500}, true},
    };
    // One way of touching. A named target is found by the driver and ignores the point passed to
    // run; the raw ones use it.
    struct Touch {
        const char* how;
        const char* name;  // named in the reason; empty for a raw point
        bool onItem;
        std::function<UiCheck(UiTestDriver&, const Vec2&)> run;
    };
    // On the screen in both window shapes, so a drag ending here can only be refused for its
    // start.
    const Vec2 middle(480, 360);
    const Touch touches[] = {
        {"tap", "'btn_slide'", false, [](UiTestDriver& d, const Vec2&) { return d.tap("btn_slide"); }},
        {"press", "'btn_slide'", false,
         [](UiTestDriver& d, const Vec2&) {
             UiCheck check = d.press("btn_slide");
             // A press that succeeds leaves its touch active; it is ended here so that the next
             // case does not start with one in progress.
             if (check) d.release();
             return check;
         }},
        {"drag from it", "'btn_slide'", false,
         [&](UiTestDriver& d, const Vec2&) { return d.drag("btn_slide", middle, 2); }},
        {"tap at the point", "", false, [](UiTestDriver& d, const Vec2& at) { return d.tapAt(at); }},
        {"drag from the point", "", false, [&](UiTestDriver& d, const Vec2& at) { return d.drag(at, middle, 2); }},
        {"tap the item", "menu item 'item_gift'", true,
         [](UiTestDriver& d, const Vec2&) { return d.tapItem("item_gift"); }},
    };
    for (const Place& place : places) {
        Director::getInstance()->setFrameSize(place.frame);
        for (const Touch& touch : touches) {
            SCOPED_TRACE(std::string(place.what) + ", " + touch.how);
            // The one touched sits at the point; the other is hidden out of the way.
            slide->setPosition(place.centre - Vec2(50, 25));
            // Both would lie at the same point, and the menu is drawn above the widgets, so the
            // item would cover the button if both were shown.
            slide->setVisible(!touch.onItem);
            // From the screen to the menu's coordinates, whose origin is at (480, 360), then from
            // the centre to the lower left corner: a centre of (700, 600) gives (170, 215).
            m_item->setPosition(place.centre - Vec2(480, 360) - Vec2(50, 25));
            m_menu->setVisible(touch.onItem);
            heard.clear();
            const VerboseLog verbose;  // it reads trace lines
            LogCapture log;
            const UiCheck check = touch.run(m_driver, place.centre);
            EXPECT_EQ(static_cast<bool>(check), place.onScreen) << check;
            if (place.onScreen) {
                EXPECT_FALSE(heard.empty()) << "the button or the item took the touch";
                continue;
            }
            // Whole numbers, as the driver writes them: "(990, 600)".
            const std::string point = "(" + std::to_string(static_cast<int>(place.centre.x)) + ", " +
                                      std::to_string(static_cast<int>(place.centre.y)) + ")";
            // For a raw point the name is empty, and the text searched for starts with " at (990,
            // 600)".
            EXPECT_NE(check.reason().find(std::string(touch.name) + " at " + point + " is off the screen"),
                      std::string::npos)
                << check;
            EXPECT_TRUE(log.contains("off the screen"));
            EXPECT_TRUE(heard.empty()) << "nothing heard the refused touch";
            EXPECT_FALSE(Director::getInstance()->getEventDispatcher()->isTouchActive());
        }
    }
}

TEST_F(UiTestDriverTest, RefusesADragThatWouldEndOffTheScreen)
{
    // Lies beyond the 960 wide screen, with its centre at (1050, 125). It is shown and enabled, so
    // only its place can be the reason for a refusal.
    Widget* away = makeWidget<Widget>(m_driver.find("root"), "btn_away", Rect(1000, 100, 100, 50), true);
    listen(away);
    struct Case {
        const char* how;
        std::function<UiCheck()> run;
        const char* reason;
    };
    // The start is fine each time, the centre of btn_close at (630, 325). The end has to be
    // checked before the press, or the button would hear a BEGAN for a drag that cannot be
    // finished.
    const Case cases[] = {
        {"to a point", [&] { return m_driver.drag("btn_close", Vec2(980, 325), 2); },
         "the drag's end at (980, 325) is off the screen"},
        {"between points", [&] { return m_driver.drag(Vec2(630, 325), Vec2(630, 725), 2); },
         "the drag's end at (630, 725) is off the screen"},
        {"to a widget", [&] { return m_driver.drag("btn_close", "btn_away", 2); },
         "the centre of 'btn_away' at (1050, 125) is off the screen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        const UiCheck check = c.run();
        EXPECT_NE(check.reason().find(c.reason), std::string::npos) << check;
        EXPECT_TRUE(heard.empty());
        EXPECT_FALSE(Director::getInstance()->getEventDispatcher()->isTouchActive());
    }
    // The rightmost whole x and the lowest y, as 960 is already off. The drag succeeds although it
    // ends away from the button it began on.
    EXPECT_TRUE(m_driver.drag("btn_close", Vec2(959, 0), 2)) << "the last point the screen shows";
}

} // namespace

namespace {

// What picture a shown image or button draws, by the name it was loaded by: a file's path or a
// sprite frame's name; nothing for a widget without a picture, a hidden one or none at all.
TEST_F(UiTestDriverTest, ReadsThePictureAWidgetDrawsByItsName)
{
    // The frames have to be in the cache first, because the PLIST pictures below are looked up
    // there by frame name.
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/sheet.plist"));
    Widget* root = m_driver.find("root");
    ASSERT_NE(root, nullptr);
    ImageView* price = ImageView::create("ui/btn.png");
    price->setName("img_price");
    root->addChild(price);
    Button* star = Button::create("ui/slot.png", "", "", TextureResType::PLIST);
    star->setName("btn_star");
    root->addChild(star);

    EXPECT_EQ(m_driver.pictureName("img_price"), "ui/btn.png");
    EXPECT_EQ(m_driver.pictureName("btn_star"), "ui/slot.png");
    // Swaps a picture from a file for a sprite frame; the driver has to answer with the new name
    // and not the one the image was created with.
    price->loadTexture("ui/slot.png", TextureResType::PLIST);
    EXPECT_EQ(m_driver.pictureName("img_price"), "ui/slot.png") << "the picture drawn now";
    EXPECT_EQ(m_driver.pictureName("bound_right/btn_close"), "") << "a widget without a picture";
    price->setVisible(false);
    // Hidden, missing and without a picture all give the same empty name, so a caller cannot tell
    // these apart by it.
    EXPECT_EQ(m_driver.pictureName("img_price"), "") << "hidden";
    EXPECT_EQ(m_driver.pictureName("img_none"), "");
}

} // namespace
