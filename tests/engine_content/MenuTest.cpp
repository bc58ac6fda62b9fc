/*
 * Sends touches through the real event dispatcher and checks which menu item or widget reacts. The
 * fixture puts an empty scene on the director; the tests add menus and widget layers to it, then
 * press, move and lift at world positions. Item callbacks append to fired, while panels passed to
 * listen report to heard, so the two lists together show who took a touch and who was passed over.
 * Both lists grow until a test clears them, so some expectations are cumulative.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/2d/Menu.h"
#include "engine/2d/MenuItemImage.h"
#include "engine/2d/MenuItemSprite.h"
#include "engine/2d/Scene.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/TextureCache.h"
#include "engine/base/LogCapture.h"
#include "engine/base/RefPtr.h"
#include "engine/input/EventDispatcher.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiLayer.h"
#include "WidgetTestSupport.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A running scene with one menu; items are 40 x 20 pictures centred where they are placed.
class MenuTest : public uitest::WidgetTest {
protected:
    // One pass of the main loop follows runWithScene, so every test body starts after a frame has
    // run with m_scene and touches can reach what is added to it.
    void SetUp() override
    {
        uitest::WidgetTest::SetUp();
        m_scene = Scene::create();
        Director::getInstance()->runWithScene(m_scene.get());
        Director::getInstance()->mainLoop();
    }

    // The three pictures are the normal, pressed and disabled looks, in that order. The callback
    // copies the name, so it does not depend on the caller's string, but it also holds the fixture
    // pointer and must not fire after the test has ended.
    MenuItemImage* button(const std::string& name, Vec2 position)
    {
        MenuItemImage* item = MenuItemImage::create("ui/btn.png", "ui/small.png", "label/digits.png",
                                                    [this, name](Ref*) { fired.push_back(name); });
        item->setName(name);
        item->setPosition(position);
        return item;
    }

    // A 200 x 200 touchable panel at the world origin in a widget layer.
    Layout* panelIn(UiLayer* layer, const std::string& name)
    {
        Layout* panel = Layout::create();
        panel->setName(name);
        panel->setSize(Size(200, 200));
        panel->setTouchEnabled(true);
        listen(panel);
        layer->addWidget(panel);
        return panel;
    }

    EventDispatcher* touches() { return Director::getInstance()->getEventDispatcher(); }
    // Press and lift at one point without a move between them, the shortest gesture that can fire
    // an item.
    void tap(Vec2 p)
    {
        touches()->touchBegan(p);
        touches()->touchEnded(p);
    }

    RefPtr<Scene> m_scene;
    // Names of the items whose callbacks ran, in firing order; tap() does not clear it.
    std::vector<std::string> fired;
};

TEST_F(MenuTest, MenuStartsAtTheDesignCentreAndPlacesItemsFromIt)
{
    Menu* menu = Menu::create({button("close", Vec2(190, -10))});
    EXPECT_EQ(menu->getPosition(), Vec2(480, 360));
    // Added to a picture, the menu's origin is the picture's point (480, 360).
    Sprite* picture = Sprite::create("ui/num.png");
    picture->setPosition(Vec2(100, 100));
    picture->addChild(menu);
    m_scene->addChild(picture);
    // The picture is 240 x 32 and centred on (100, 100), so its lower left corner is (-20, 84).
    // The menu adds (480, 360) and the item (190, -10), which puts the item's centre at (650, 434)
    // in the world.
    const Vec2 pictureOrigin(100 - 120, 100 - 16);
    const Vec2 itemCentre = pictureOrigin + Vec2(480 + 190, 360 - 10);
    tap(itemCentre);
    EXPECT_EQ(fired, std::vector<std::string>{"close"});
    tap(itemCentre + Vec2(21, 0));  // just right of the 40 wide picture
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(MenuTest, ItemFiresOnlyWhenTheFingerIsLiftedOverIt)
{
    // One gesture: press at down, pass through moves, then lift at up, or cancel, in which case up
    // is not used.
    struct Case {
        const char* name;
        Vec2 down;
        std::vector<Vec2> moves;
        Vec2 up;
        bool cancelled;
        int firings;
    };
    // The item reaches 20 units to either side of x = 480, so x = 600 is well outside it, while
    // the (5, 5) offset in the table stays inside.
    const Vec2 on(480, 360), off(600, 360);
    const Case cases[] = {
        {"tap", on, {}, on, false, 1},
        {"released beside it", on, {off}, off, false, 0},
        {"out and back", on, {off, on + Vec2(5, 5)}, on + Vec2(5, 5), false, 1},
        {"began beside it", off, {on}, on, false, 0},
        {"taken by the platform", on, {}, on, true, 0},
    };
    Menu* menu = Menu::create({button("ok", Vec2(0, 0))});
    m_scene->addChild(menu);
    // All cases share one menu, so a touch left over from one would disturb the next. "began
    // beside it" shows that an item is chosen at the press: sliding onto it later does not make it
    // fire.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fired.clear();
        touches()->touchBegan(c.down);
        for (const Vec2& p : c.moves) touches()->touchMoved(p);
        if (c.cancelled) {
            touches()->touchCancelled();
        } else {
            touches()->touchEnded(c.up);
        }
        EXPECT_EQ(static_cast<int>(fired.size()), c.firings);
        // The menu must forget its item after a lift and after a cancel alike, whether or not the
        // item fired.
        EXPECT_EQ(menu->getTouchedItem(), nullptr);
    }
}

TEST_F(MenuTest, DisabledOrHiddenItemsLetTheTouchThrough)
{
    struct Case {
        const char* name;
        std::function<void(Menu&, MenuItem&, Node&)> arrange;
    };
    const Case cases[] = {
        {"disabled item", [](Menu&, MenuItem& item, Node&) { item.setEnabled(false); }},
        {"hidden item", [](Menu&, MenuItem& item, Node&) { item.setVisible(false); }},
        {"hidden menu", [](Menu& menu, MenuItem&, Node&) { menu.setVisible(false); }},
        {"hidden parent", [](Menu&, MenuItem&, Node& holder) { holder.setVisible(false); }},
        {"disabled menu", [](Menu& menu, MenuItem&, Node&) { menu.setEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fired.clear();
        heard.clear();
        // The arrangements hide or disable nodes for good, so each case gets a new panel, holder,
        // menu and item.
        m_scene->removeAllChildren();
        UiLayer* below = UiLayer::create();
        // Moved to (400, 300), the 200 x 200 panel covers x 400 to 600 and y 300 to 500, so the
        // tap at (480, 360) lies over both it and the item.
        panelIn(below, "under")->setPosition(Vec2(400, 300));
        m_scene->addChild(below);
        Node* holder = Node::create();
        MenuItemImage* item = button("ok", Vec2(0, 0));
        Menu* menu = Menu::create({item});
        holder->addChild(menu);
        m_scene->addChild(holder);
        // Applied once the whole tree is attached. For "hidden parent" the menu and item keep
        // their own visible flags, so the hit test has to look at ancestors too.
        c.arrange(*menu, *item, *holder);
        tap(Vec2(480, 360));
        EXPECT_TRUE(fired.empty());
        // The touch goes on to what lies below.
        EXPECT_EQ(heard, (std::vector<std::string>{"under:BEGAN", "under:ENDED"}));
    }
}

TEST_F(MenuTest, PressedPictureShowsWhileTheFingerIsOnTheItem)
{
    MenuItemImage* item = button("ok", Vec2(0, 0));
    m_scene->addChild(Menu::create({item}));
    // Textures are compared by pointer, which relies on the cache returning the same texture for a
    // path the item has already loaded.
    Texture2D* normal = TextureCache::getInstance()->addImage("ui/btn.png");
    Texture2D* pressed = TextureCache::getInstance()->addImage("ui/small.png");
    Texture2D* disabled = TextureCache::getInstance()->addImage("label/digits.png");
    // Gives null unless exactly one quad was drawn, so showing two looks at once, or none, fails
    // the comparison as well.
    auto drawn = [this] {
        uitest::RecordingRenderer renderer;
        m_scene->visit(renderer, AffineTransform{}, false);
        return renderer.quads.size() == 1 ? renderer.quads[0].texture : nullptr;
    };
    EXPECT_EQ(drawn(), normal);
    touches()->touchBegan(Vec2(480, 360));
    EXPECT_EQ(drawn(), pressed);
    touches()->touchMoved(Vec2(700, 360));
    EXPECT_EQ(drawn(), normal);
    touches()->touchMoved(Vec2(481, 361));
    EXPECT_EQ(drawn(), pressed);
    touches()->touchEnded(Vec2(481, 361));
    EXPECT_EQ(drawn(), normal);
    item->setEnabled(false);
    EXPECT_EQ(drawn(), disabled);
}

TEST_F(MenuTest, TopmostItemAndMenuWin)
{
    // low-a spans x 460 to 500 and low-b 470 to 510, so x = 485 hits both and the item added later
    // wins.
    Menu* low = Menu::create({button("low-a", Vec2(0, 0)), button("low-b", Vec2(10, 0))});
    m_scene->addChild(low);
    tap(Vec2(485, 360));
    EXPECT_EQ(fired, std::vector<std::string>{"low-b"});
    Menu* high = Menu::create({button("high", Vec2(0, 0))});
    m_scene->addChild(high);
    tap(Vec2(485, 360));
    EXPECT_EQ(fired, (std::vector<std::string>{"low-b", "high"}));
    // Although high was added last, a z order of -1 puts it beneath low, so touch order must
    // follow drawing order and not only insertion order.
    high->setLocalZOrder(-1);
    tap(Vec2(485, 360));
    EXPECT_EQ(fired, (std::vector<std::string>{"low-b", "high", "low-b"}));
}

TEST_F(MenuTest, MenuAboveAWidgetLayerWinsAndAPopUpAboveAMenuSwallows)
{
    UiLayer* below = UiLayer::create();
    panelIn(below, "under");
    m_scene->addChild(below);
    Menu* menu = Menu::create({button("ok", Vec2(0, 0))});
    menu->setPosition(Vec2(100, 100));
    m_scene->addChild(menu);
    tap(Vec2(100, 100));
    EXPECT_EQ(fired, std::vector<std::string>{"ok"});
    EXPECT_TRUE(heard.empty());
    // The item covers x 80 to 120 and y 90 to 110. The menu takes no touch outside its items, so
    // (150, 150) reaches the panel.
    tap(Vec2(150, 150));  // beside the item: the layer below gets it
    EXPECT_EQ(heard, (std::vector<std::string>{"under:BEGAN", "under:ENDED"}));

    heard.clear();
    UiLayer* above = UiLayer::create();
    Layout* popUp = panelIn(above, "pop_up");
    m_scene->addChild(above);
    tap(Vec2(100, 100));
    EXPECT_EQ(fired.size(), 1u);
    EXPECT_EQ(heard, (std::vector<std::string>{"pop_up:BEGAN", "pop_up:ENDED"}));
    // A pop-up that does not take touches lets them through (the layout files set touch on them).
    popUp->setTouchEnabled(false);
    tap(Vec2(100, 100));
    EXPECT_EQ(fired.size(), 2u);
}

TEST_F(MenuTest, MenuInsideAWidgetTreeYieldsToWidgetsDrawnAboveIt)
{
    UiLayer* layer = UiLayer::create();
    Layout* map = panelIn(layer, "map");
    Menu* menu = Menu::create({button("gift", Vec2(0, 0))});
    menu->setPosition(Vec2(100, 100));
    map->addChild(menu);
    Layout* shade = Layout::create();
    shade->setName("panel_back");
    shade->setSize(Size(200, 200));
    shade->setTouchEnabled(true);
    listen(shade);
    // Added after the menu with the same z order, so the shade is drawn above it and covers the
    // item.
    map->addChild(shade);
    m_scene->addChild(layer);

    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::vector<std::string> fired;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"shade open above the menu", [] {}, {}, {"panel_back:BEGAN", "panel_back:ENDED"}},
        {"shade disabled", [shade] { shade->setEnabled(false); }, {"gift"}, {}},
        {"shade drawn below the menu", [shade, menu] {
             shade->setEnabled(true);
             menu->setLocalZOrder(1);
         }, {"gift"}, {}},
        {"panel holding the menu disabled", [map] { map->setEnabled(false); }, {}, {}},
    };
    // The cases build on each other. The third enables the shade again and raises the menu; the
    // last keeps that order, so only the disabled map can explain why neither the item nor a panel
    // reacts.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fired.clear();
        heard.clear();
        c.arrange();
        tap(Vec2(100, 100));
        EXPECT_EQ(fired, c.fired);
        EXPECT_EQ(heard, c.heard);
    }
}

TEST_F(MenuTest, ItemOfAnyNodeTakesTheSizeItIsGiven)
{
    Node* look = Node::create();  // an armature, say, without a size of its own
    look->setPosition(Vec2(50, 50));
    MenuItemSprite* gift = MenuItemSprite::create(look, nullptr, [this](Ref*) { fired.push_back("gift"); });
    // With a side of 150 the item reaches 75 units from its centre: the tap 70 away on both axes
    // fires it, the one 80 to the right does not.
    gift->setContentSize(Size(150, 150));
    gift->setPosition(Vec2(0, 0));
    m_scene->addChild(Menu::create({gift}));
    tap(Vec2(480 + 70, 360 + 70));
    tap(Vec2(480 + 80, 360));
    EXPECT_EQ(fired, std::vector<std::string>{"gift"});
    EXPECT_TRUE(look->isVisible());
    EXPECT_EQ(look->getPosition(), Vec2(50, 50));

    // The same animation as normal and pressed look: one child, shown while pressed too.
    Node* animation = Node::create();
    LogCapture captured;
    // One node in both roles must be added as a child once only, and without a logged complaint.
    MenuItemSprite* both = MenuItemSprite::create(animation, animation, nullptr);
    EXPECT_EQ(captured.text(), "");
    ASSERT_NE(both, nullptr);
    EXPECT_EQ(both->getChildrenCount(), 1u);
    both->selected();
    EXPECT_TRUE(animation->isVisible());
    // Dropping the pressed look must not detach the node, because it is still the normal look.
    both->setSelectedImage(nullptr);
    EXPECT_EQ(animation->getParent(), both);
}

TEST_F(MenuTest, CallbackMayRemoveItsOwnMenu)
{
    Menu* menu = Menu::create();
    // The menu is created first so that the callback can capture it. Removing it gives up the
    // scene's reference in the middle of the call, yet the sender and the captures are used
    // afterwards, so both must stay alive until the callback returns.
    MenuItemImage* item = MenuItemImage::create("ui/btn.png", "ui/btn.png", [this, menu](Ref* sender) {
        menu->removeFromParent();
        fired.push_back(static_cast<Node*>(sender)->getName());
    });
    item->setName("close");
    menu->addChild(item);
    m_scene->addChild(menu);
    AutoreleasePool::current().drain();  // the scene holds the only reference
    tap(Vec2(480, 360));
    EXPECT_EQ(fired, std::vector<std::string>{"close"});
    EXPECT_EQ(m_scene->getChildrenCount(), 0u);
    tap(Vec2(480, 360));
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(MenuTest, MissingPictureGivesNoItemAndSaysWhichOne)
{
    LogCapture captured;
    // The first picture exists, so the failure comes from the second alone. The result is null
    // instead of an item lacking a look, and the log names both the picture's role and its path.
    EXPECT_EQ(MenuItemImage::create("ui/btn.png", "ui/none.png", nullptr), nullptr);
    EXPECT_TRUE(captured.contains("pressed picture 'ui/none.png'"));
    MenuItemImage* noPressed = MenuItemImage::create("ui/btn.png", "", nullptr);
    ASSERT_NE(noPressed, nullptr);
    noPressed->selected();
    EXPECT_TRUE(noPressed->getNormalImage()->isVisible());
}

} // namespace
