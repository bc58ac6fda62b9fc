/*
 * Checks when scheduled callbacks run, in what order and how long their nodes live, mostly by
 * stepping the director a set number of frames and comparing logs, counters or frame numbers
 * exactly. Per-frame updates run by priority and keyed callbacks follow them, while a node's
 * entries count time only as long as it is in the running scene. The last test drives a Scheduler
 * on its own, with plain addresses as targets.
 */
#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "engine/2d/Scheduler.h"
#include "engine/actions/CallFunc.h"

using namespace engine;
using coretest::CoreTest;
using coretest::HookNode;

namespace {
class SchedulerTest : public CoreTest {};
using Log = std::vector<std::string>;
} // namespace

TEST_F(SchedulerTest, UpdatesRunByPriorityThenSchedulingOrderAfterTheActions)
{
    Scene* scene = runScene();
    HookNode* a = HookNode::create(&log, "a");
    HookNode* b = HookNode::create(&log, "b");
    HookNode* c = HookNode::create(&log, "c");
    HookNode* d = HookNode::create(&log, "d");
    for (Node* n : {static_cast<Node*>(a), static_cast<Node*>(b), static_cast<Node*>(c), static_cast<Node*>(d)}) {
        scene->addChild(n);
    }
    log.clear();
    b->scheduleUpdateWithPriority(1);
    a->scheduleUpdate();
    c->scheduleUpdateWithPriority(-5);
    d->scheduleUpdate();
    // Both nodes can use the key "k" because keys belong to their target. Keyed callbacks keep
    // scheduling order, so d's runs before a's although a's update runs before d's.
    d->schedule([&](float) { log.push_back("d.keyed"); }, 0.0f, "k");
    a->schedule([&](float) { log.push_back("a.keyed"); }, 0.0f, "k");
    a->runAction(CallFunc::create([&] { log.push_back("action"); }));
    frames(1);
    EXPECT_EQ(log, (Log{"action", "c.update", "a.update", "d.update", "b.update", "d.keyed", "a.keyed"}));
}

TEST_F(SchedulerTest, UnschedulingDuringTheUpdateIsSafeAndNewEntriesStartNextFrame)
{
    Scene* scene = runScene();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    scene->addChild(a);
    scene->addChild(b);
    scene->addChild(c);
    a->schedule(
        [&](float) {
            log.push_back("a");
            b->unschedule("tick");                                                  // later in this frame: skipped
            // The next line still reads this lambda's captures, so a running callback has to
            // survive the removal of its own entry.
            a->unschedule("tick");                                                  // itself
            c->schedule([&](float) { log.push_back("c-new"); }, 0.0f, "tick");    // replaces c's, next frame
        },
        0.0f, "tick");
    b->schedule([&](float) { log.push_back("b"); }, 0.0f, "tick");
    c->schedule([&](float) { log.push_back("c-old"); }, 0.0f, "tick");
    frames(1);
    EXPECT_EQ(log, (Log{"a"}));
    frames(2);
    EXPECT_EQ(log, (Log{"a", "c-new", "c-new"}));
    EXPECT_FALSE(a->isScheduled("tick"));
    EXPECT_TRUE(c->isScheduled("tick"));

    // A node that removes itself from its update is kept alive until the update returns.
    Log life;
    HookNode* doomed = HookNode::create(&life, "doomed");
    scene->addChild(doomed);
    doomed->schedule([doomed](float) { doomed->removeFromParent(); }, 0.0f, "bye");
    frames(1);
    EXPECT_EQ(life.back(), "doomed.destroyed");
    frames(1);
}

TEST_F(SchedulerTest, IntervalsDelaysAndRepeatsAreFrameExact)
{
    Scene* scene = runScene();
    Node* n = Node::create();
    scene->addChild(n);
    const unsigned long long start = director()->getTotalFrames();
    // The frame total goes up only after the callbacks have run, hence the 1 added: a callback in
    // the first frame after `start` gets 1.
    auto now = [&] { return static_cast<int>(director()->getTotalFrames() + 1 - start); };
    std::vector<int> everySecond, once, thrice, delayed;
    std::vector<float> dts;
    n->schedule([&](float dt) { everySecond.push_back(now()); dts.push_back(dt); }, 1.0f, "second");
    n->scheduleOnce([&](float) { once.push_back(now()); }, 2.0f, "once");
    // A repeat count of 2 means two runs after the first: 0.5 s is 30 frames, so it runs at 30, 60
    // and 90.
    n->schedule([&](float) { thrice.push_back(now()); }, 0.5f, 2, 0.0f, "thrice");
    // A non-zero delay takes the place of the first interval: 1.5 s gives frame 90, then one
    // repeat 0.25 s, or 15 frames, later gives 105.
    n->schedule([&](float) { delayed.push_back(now()); }, 0.25f, 1, 1.5f, "delayed");
    frames(300);
    EXPECT_EQ(everySecond, (std::vector<int>{60, 120, 180, 240, 300}));
    EXPECT_NEAR(dts[0], 1.0f, 1e-4f);
    EXPECT_EQ(once, (std::vector<int>{120}));
    EXPECT_EQ(thrice, (std::vector<int>{30, 60, 90}));
    EXPECT_EQ(delayed, (std::vector<int>{90, 105}));
    EXPECT_FALSE(n->isScheduled("once"));
    EXPECT_TRUE(n->isScheduled("second"));
}

TEST_F(SchedulerTest, PausedTargetsKeepTheirStateAndCleanupUnschedules)
{
    Scene* scene = runScene();
    RefPtr<Node> n = Node::create();
    int ticks = 0;
    int keyed = 0;
    struct Counter : Node {
        int* count;
        void update(float) override { ++*count; }
    };
    auto* counter = new Counter();
    counter->count = &ticks;
    RefPtr<Node> keepCounter = counter;
    // The object starts with a count of 1 and the RefPtr adds its own; dropping the first leaves
    // `keepCounter` as the owner until the scene takes a reference.
    counter->release();
    counter->scheduleUpdate();  // not running yet: paused
    n->schedule([&](float) { ++keyed; }, 0.5f, "half");
    frames(40);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(keyed, 0);
    scene->addChild(counter);
    scene->addChild(n.get());
    // The 40 frames outside the scene add nothing to the interval, so the first keyed call needs
    // the full 30 frames of 0.5 s.
    frames(30);
    EXPECT_EQ(ticks, 30);
    EXPECT_EQ(keyed, 1);
    n->removeFromParentAndCleanup(false);  // paused with 0 s of its interval used
    frames(100);
    scene->addChild(n.get());
    // The 100 paused frames do not count either: 29 frames fall one short, and the next one makes
    // the call.
    frames(29);
    EXPECT_EQ(keyed, 1);
    frames(1);
    EXPECT_EQ(keyed, 2);
    counter->removeFromParent();  // cleanup
    n->removeFromParent();
    // Coming back does not restore "half", because the removal above ran cleanup and dropped the
    // entry.
    scene->addChild(n.get());
    frames(60);
    EXPECT_EQ(keyed, 2);
    EXPECT_EQ(ticks, 160);  // 30 + 100 + 30 frames in the scene, none after its cleanup
}

TEST_F(SchedulerTest, AutoreleasedObjectsAreDrainedAtTheEndOfEachFrame)
{
    Scene* scene = runScene();
    // Nothing but the autorelease pool holds this node, so it outlives create() and goes when the
    // frame ends.
    HookNode::create(&log, "dropped");
    HookNode* kept = HookNode::create(&log, "kept");
    scene->addChild(kept);
    EXPECT_EQ(log, (Log{"kept.onEnter", "kept.onEnterTransitionDidFinish"}));
    frames(1);
    EXPECT_EQ(log, (Log{"kept.onEnter", "kept.onEnterTransitionDidFinish", "dropped.destroyed"}));
    // Objects made during a frame live until that frame's end.
    bool aliveInFrame = false;
    Log later;
    kept->scheduleOnce(
        [&](float) {
            HookNode* temp = HookNode::create(&later, "temp");
            aliveInFrame = temp->getReferenceCount() == 1;
        },
        0.0f, "make");
    frames(1);
    EXPECT_TRUE(aliveInFrame);
    EXPECT_EQ(later, (Log{"temp.destroyed"}));
}

TEST_F(SchedulerTest, PlainSchedulerTargetsAndExactStep)
{
    Scheduler scheduler;
    int owner = 0;
    scheduler.scheduleUpdate([&](float) { log.push_back("late"); }, &owner, 10, false);
    scheduler.scheduleUpdate([&](float) { log.push_back("early"); }, &log, -10, false);
    scheduler.update(1.0f / 60.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"early", "late"}));
    scheduler.pauseTarget(&owner);
    EXPECT_TRUE(scheduler.isTargetPaused(&owner));
    scheduler.update(1.0f / 60.0f);
    EXPECT_EQ(log.size(), 3u);
    scheduler.unscheduleAll();
    scheduler.update(1.0f / 60.0f);
    EXPECT_EQ(log.size(), 3u);
    // The float nearest 1/60 differs from the double 1/60 once widened, so a plain cast would fail
    // this exact comparison.
    EXPECT_EQ(exactStep(1.0f / 60.0f), 1.0 / 60.0);
}
