/*
 * Drives touches and back-key presses straight into the director's EventDispatcher and checks who
 * receives them, and in what order. The handlers append short strings to one shared log, so a
 * single vector shows the order across nodes. A touch runs as begin, optional moves, then end or
 * cancel. Comparisons cover the whole log, so it is cleared between scenarios.
 */
#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "engine/2d/Layer.h"
#include "engine/input/Event.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"

using namespace engine;
using coretest::CoreTest;

namespace {

using Log = std::vector<std::string>;

class TouchTest : public CoreTest {
protected:
    EventDispatcher* dispatcher() { return director()->getEventDispatcher(); }

    // A listener that logs every phase with its name and claims when `claims` is set.
    EventListenerTouchOneByOne* listen(Node* node, const std::string& name, bool claims, Log* out)
    {
        auto* l = EventListenerTouchOneByOne::create();
        // The lambdas copy `name`, `node` and `out`, so they stay usable after listen() returns,
        // but the log behind `out` must outlive the listener. The returned `claims` decides
        // whether the later phases reach this listener.
        l->onTouchBegan = [=](Touch* t, Event* e) {
            out->push_back(name + ".began");
            EXPECT_EQ(e->getCurrentTarget(), node);
            return claims;
        };
        l->onTouchMoved = [=](Touch* t, Event*) { out->push_back(name + ".moved"); };
        l->onTouchEnded = [=](Touch* t, Event*) {
            // "Ended over the widget" is the listener's own test.
            const Rect box(0, 0, node->getContentSize().width, node->getContentSize().height);
            out->push_back(name + (box.containsPoint(node->convertToNodeSpace(t->getLocation())) ? ".ended-inside" : ".ended-outside"));
        };
        l->onTouchCancelled = [=](Touch*, Event*) { out->push_back(name + ".cancelled"); };
        // Ties the listener's rank to the node's place in the drawing order instead of a fixed
        // number.
        dispatcher()->addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }
};

class BackLayer : public Layer {
public:
    static BackLayer* create(Log* log, const std::string& name)
    {
        // autorelease() gives up the creating reference, so a caller must add the layer to a
        // parent or retain it.
        auto* l = new BackLayer();
        l->init();
        l->setName(name);
        l->m_log = log;
        l->autorelease();
        return l;
    }
    void onKeyBackClicked() override { m_log->push_back(getName() + ".back"); }
    bool onTouchBegan(Touch*, Event*) override
    {
        m_log->push_back(getName() + ".began");
        return true;
    }
    void onTouchEnded(Touch*, Event*) override { m_log->push_back(getName() + ".ended"); }
    // Not owned. The handlers dereference it without a check, so layers must come from create(),
    // which sets it.
    Log* m_log = nullptr;
};

} // namespace

// `front` is asked first but returns false, so the touch falls through to `high`, which claims it
// and keeps it from `low`. The invisible `hidden` is skipped despite its z-order of 10.
TEST_F(TouchTest, TheTopmostClaimingListenerAloneFollowsTheTouch)
{
    Scene* scene = runScene();
    Node* low = Node::create();
    Node* high = Node::create();
    Node* front = Node::create();  // drawn last but does not claim
    Node* hidden = Node::create();
    for (Node* n : {low, high, front, hidden}) n->setContentSize(Size(100, 100));
    // `high` is added before `low`, so only the z-order, 2 against 1, can put it on top.
    scene->addChild(high, 2);
    scene->addChild(low, 1);
    Node* holder = Node::create();
    scene->addChild(holder, 3);
    holder->addChild(front, -1);  // below its parent, still above `high`
    scene->addChild(hidden, 10);
    hidden->setVisible(false);
    listen(low, "low", true, &log);
    listen(high, "high", true, &log);
    listen(front, "front", false, &log);
    listen(hidden, "hidden", true, &log);

    dispatcher()->touchBegan(Vec2(50, 50));
    dispatcher()->touchMoved(Vec2(60, 60));
    dispatcher()->touchEnded(Vec2(70, 70));
    EXPECT_EQ(log, (Log{"front.began", "high.began", "high.moved", "high.ended-inside"}));

    // Released elsewhere: still "ended", and the listener sees that it is outside.
    log.clear();
    dispatcher()->touchBegan(Vec2(50, 50));
    dispatcher()->touchEnded(Vec2(500, 500));
    EXPECT_EQ(log, (Log{"front.began", "high.began", "high.ended-outside"}));

    // The platform's cancel.
    log.clear();
    dispatcher()->touchBegan(Vec2(50, 50));
    dispatcher()->touchCancelled();
    EXPECT_EQ(log, (Log{"front.began", "high.began", "high.cancelled"}));
}

TEST_F(TouchTest, SwallowDisableAndRemovedListeners)
{
    Scene* scene = runScene();
    Node* low = Node::create();
    Node* high = Node::create();
    scene->addChild(low);
    scene->addChild(high);
    listen(low, "low", true, &log);
    // Holding a reference keeps the listener alive after its node is destroyed, which the
    // isRegistered() check below needs.
    RefPtr<EventListenerTouchOneByOne> top = listen(high, "high", true, &log);

    // Without swallowing, both listeners claim the same touch and both get its end. The z-orders
    // are equal, so the node added later, `high`, comes first.
    top->setSwallowTouches(false);
    dispatcher()->touchBegan(Vec2(1, 1));
    dispatcher()->touchEnded(Vec2(1, 1));
    EXPECT_EQ(log, (Log{"high.began", "low.began", "high.ended-outside", "low.ended-outside"}));

    log.clear();
    // A disabled listener is passed over but keeps its registration, so enabling it again below is
    // enough to bring it back.
    top->setEnabled(false);
    dispatcher()->touchBegan(Vec2(1, 1));
    dispatcher()->touchEnded(Vec2(1, 1));
    EXPECT_EQ(log, (Log{"low.began", "low.ended-outside"}));

    // A claimed touch whose node goes away mid-touch ends quietly.
    log.clear();
    top->setEnabled(true);
    top->setSwallowTouches(true);
    // `high` swallows this touch, so `low` never sees it begin and does not inherit it when `high`
    // goes away.
    dispatcher()->touchBegan(Vec2(1, 1));
    high->removeFromParent();
    frames(1);  // the node is destroyed, its listeners with it
    dispatcher()->touchMoved(Vec2(2, 2));
    dispatcher()->touchEnded(Vec2(2, 2));
    EXPECT_EQ(log, (Log{"high.began"}));
    EXPECT_FALSE(top->isRegistered());

    // Nodes that are not running get nothing.
    log.clear();
    // This node has no parent to hold it, so the RefPtr does. `low` still answers, which shows
    // that the touch itself was delivered.
    RefPtr<Node> offstage = Node::create();
    listen(offstage.get(), "offstage", true, &log);
    dispatcher()->touchBegan(Vec2(1, 1));
    dispatcher()->touchEnded(Vec2(1, 1));
    EXPECT_EQ(log, (Log{"low.began", "low.ended-outside"}));
}

TEST_F(TouchTest, LayersTakeTouchesAndTheTopmostBackEnabledLayerTakesTheBackKey)
{
    Scene* scene = runScene();
    BackLayer* menu = BackLayer::create(&log, "menu");
    BackLayer* popup = BackLayer::create(&log, "popup");
    scene->addChild(menu, 1);
    scene->addChild(popup, 2);
    menu->setKeypadEnabled(true);
    // `popup` lies above but has not enabled its keypad, so the key goes on to `menu`. The result
    // tells whether a layer took the key.
    EXPECT_TRUE(dispatcher()->keyBack());
    EXPECT_EQ(log, (Log{"menu.back"}));
    popup->setKeypadEnabled(true);
    dispatcher()->keyBack();
    EXPECT_EQ(log.back(), "popup.back");
    popup->setKeypadEnabled(false);
    dispatcher()->keyBack();
    EXPECT_EQ(log.back(), "menu.back");
    menu->setKeypadEnabled(false);
    EXPECT_FALSE(dispatcher()->keyBack());

    log.clear();
    menu->setTouchEnabled(true);
    dispatcher()->touchBegan(Vec2(10, 10));
    dispatcher()->touchEnded(Vec2(10, 10));
    EXPECT_EQ(log, (Log{"menu.began", "menu.ended"}));
    EXPECT_TRUE(menu->isTouchEnabled());
    menu->setTouchEnabled(false);
    log.clear();
    dispatcher()->touchBegan(Vec2(10, 10));
    EXPECT_TRUE(log.empty());
    // No touchEnded was sent, yet no touch is active, because a touch that nobody claims is not
    // kept.
    EXPECT_FALSE(dispatcher()->isTouchActive());
}
