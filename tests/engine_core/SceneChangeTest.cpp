/*
 * Drives the director frame by frame and checks what becomes of input, callbacks and cleanup while
 * one scene replaces another, directly or through a fade. Scenes append strings such as
 * "menu.tapped" to the fixture's log, and the tests count them. Input goes straight to the
 * dispatcher between calls to frames(), so a test decides whether it lands before, during or after
 * the change. Waits are sized in 1/60 s steps: a 0.5 s fade takes 30 frames.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "engine/2d/Scheduler.h"
#include "engine/2d/TransitionFade.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"

using namespace engine;
using namespace coretest;

namespace {

using Log = std::vector<std::string>;

// Scenes as the game's scenes change them: from a touch, the back key or a callback.
class SceneChangeTest : public CoreTest {
protected:
    EventDispatcher* dispatcher() { return director()->getEventDispatcher(); }

    // A scene whose whole screen is a button: a release over it (or the back key) runs `onTap`.
    Scene* tappableScene(const std::string& name, std::function<void()> onTap)
    {
        // The child hook node logs lifecycle events under `name`. Both listeners are tied to the
        // scene itself, so their input depends on its place in the scene graph. Each copies
        // `onTap`, but whatever that captured by reference must outlive the listeners.
        Scene* scene = Scene::create();
        scene->addChild(HookNode::create(&log, name));
        auto* touch = EventListenerTouchOneByOne::create();
        touch->onTouchBegan = [](Touch*, Event*) { return true; };
        touch->onTouchEnded = [this, name, onTap](Touch*, Event*) {
            log.push_back(name + ".tapped");
            onTap();
        };
        touch->onTouchCancelled = [this, name](Touch*, Event*) { log.push_back(name + ".cancelled"); };
        dispatcher()->addEventListenerWithSceneGraphPriority(touch, scene);
        auto* keys = EventListenerKeyboard::create();
        keys->onKeyBack = [this, name, onTap](Event*) {
            log.push_back(name + ".back");
            onTap();
        };
        dispatcher()->addEventListenerWithSceneGraphPriority(keys, scene);
        return scene;
    }
    void tap()
    {
        dispatcher()->touchBegan(Vec2(100, 100));
        dispatcher()->touchEnded(Vec2(100, 100));
    }
    int count(const std::string& entry) const { return static_cast<int>(std::count(log.begin(), log.end(), entry)); }
};

TEST_F(SceneChangeTest, ADoubleTapOrABackKeyDuringAChangeStartsNoSecondOne)
{
    struct Case {
        const char* name;
        bool throughFade;
    };
    for (const Case c : {Case{"replace", false}, Case{"fade", true}}) {
        SCOPED_TRACE(c.name);
        // Both cases share one fixture, so director and log are emptied first; otherwise the
        // counts from "replace" would carry over into "fade".
        director()->reset();
        log.clear();
        int changes = 0;
        Scene* menu = tappableScene("menu", [&] {
            ++changes;
            Scene* loading = tappableScene("loading", [] {});
            director()->replaceScene(c.throughFade ? TransitionFade::create(0.5f, loading) : loading);
        });
        director()->runWithScene(menu);
        frames(1);
        tap();
        tap();  // the second tap of a double tap, before the next frame
        dispatcher()->keyBack();
        EXPECT_TRUE(director()->isChangingScene());
        frames(1);
        tap();  // during the fade
        dispatcher()->keyBack();
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(count("menu.tapped"), 1);
        EXPECT_EQ(count("menu.back"), 0);
        // With the single frame above this makes 31 frames, about 0.517 s, just past the end of
        // the fade.
        frames(30);
        EXPECT_FALSE(director()->isChangingScene());
        // Compared as a difference because in the plain replace case the loading scene may already
        // have taken the tap made one frame after the change.
        const int tapsBefore = count("loading.tapped");
        tap();
        EXPECT_EQ(count("loading.tapped"), tapsBefore + 1) << "the new scene takes touches once it runs alone";
    }
}

TEST_F(SceneChangeTest, ATouchHeldWhenTheChangeIsAskedForEndsCancelled)
{
    Scene* menu = tappableScene("menu", [] {});
    director()->runWithScene(menu);
    frames(1);
    dispatcher()->touchBegan(Vec2(100, 100));
    director()->replaceScene(tappableScene("map", [] {}));  // from a callback, before the release
    dispatcher()->touchMoved(Vec2(110, 100));
    // This release comes after the change was asked for, so it must not count as a tap; the
    // listener gets one cancel in its place.
    dispatcher()->touchEnded(Vec2(110, 100));
    EXPECT_EQ(count("menu.tapped"), 0);
    EXPECT_EQ(count("menu.cancelled"), 1);
}

// A card's scheduled callback and a pop-up's action on a scene: counted while they run.
struct Activity {
    int ticks = 0;
    int calls = 0;
    // Both callbacks capture `this`, so the Activity must stay at its address while they can run.
    // A copy is only a snapshot: the callbacks go on counting in the original.
    void start(Node* node)
    {
        node->schedule([this](float) { ++ticks; }, 0.0f, "tick");
        node->runAction(RepeatForever::create(
            Sequence::create(DelayTime::create(0.1f), CallFunc::create([this] { ++calls; }))));
    }
};

TEST_F(SceneChangeTest, AReplacedSceneIsCleanedUpEvenWhileSomeoneStillHoldsIt)
{
    Activity activity;
    RefPtr<Scene> card = Scene::create();  // held, as a pop-up holds its owner
    Node* panel = HookNode::create(&log, "card");
    card->addChild(panel);
    director()->runWithScene(card.get());
    frames(1);
    activity.start(panel);
    frames(12);
    // Shows that both kinds of work were running; otherwise the equality checks below would pass
    // on counters that had not moved.
    ASSERT_GT(activity.ticks, 0);
    ASSERT_GT(activity.calls, 0);
    director()->replaceScene(TransitionFade::create(0.5f, Scene::create()));
    frames(31);
    EXPECT_FALSE(director()->isChangingScene());
    // The held reference keeps the card from being destroyed, so this entry has to come from the
    // scene change, not from destruction.
    EXPECT_EQ(count("card.cleanup"), 1);
    const Activity before = activity;
    frames(30);
    EXPECT_EQ(activity.ticks, before.ticks) << "no callback runs on a scene that is gone";
    EXPECT_EQ(activity.calls, before.calls);
}

TEST_F(SceneChangeTest, ASceneThatReplacesAFadeBeforeItEndsEntersAndTheFadedInSceneIsCleanedUp)
{
    // The loading scene, faded in, is done before the fade is and asks for the map.
    director()->runWithScene(tappableScene("menu", [] {}));
    frames(1);
    Scene* loading = Scene::create();
    Node* steps = HookNode::create(&log, "loading");
    loading->addChild(steps);
    Activity activity;
    activity.start(steps);
    Scene* map = nullptr;
    // `map` is assigned while the argument is evaluated, so it is set before the director receives
    // the scene.
    steps->scheduleOnce([&](float) { director()->replaceScene(map = tappableScene("map", [] {})); }, 0.1f, "done");
    director()->replaceScene(TransitionFade::create(0.5f, loading));
    // Eight frames are about 0.133 s: past the 0.1 s delay of "done" but well short of the fade's
    // 30 frames.
    frames(8);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(director()->getRunningScene(), map);
    EXPECT_EQ(count("map.onEnter"), 1) << "the map enters although it replaced a transition";
    EXPECT_EQ(count("loading.onExit"), 1);
    EXPECT_EQ(count("loading.cleanup"), 1);
    EXPECT_EQ(count("menu.cleanup"), 1);
    const Activity before = activity;
    frames(30);
    EXPECT_EQ(activity.ticks, before.ticks);
    EXPECT_EQ(activity.calls, before.calls);
    tap();
    EXPECT_EQ(count("map.tapped"), 1);
}

} // namespace
