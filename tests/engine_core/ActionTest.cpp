/*
 * Checks that actions finish on an exact frame and with exact end values, alone, eased, nested or
 * repeated. Durations are turned into frames at 60 per second, and a test steps the director with
 * frames() and then reads the node the actions ran on. Nodes mostly come from runningNode(), since
 * actions move forward only while their node is in the running scene. Later tests cover callbacks,
 * pausing, tags, clones, reversal, the orbit camera and null arguments.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "engine/actions/Action.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/CallFuncN.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseElasticOut.h"
#include "engine/actions/EaseIn.h"
#include "engine/actions/EaseSineIn.h"
#include "engine/actions/EaseSineInOut.h"
#include "engine/actions/EaseSineOut.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/FiniteTimeAction.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/OrbitCamera.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"

using namespace engine;
using coretest::CoreTest;

namespace {

// Nodes made by one test share a single scene, created when the first of them is asked for. The
// scene pointer holds no reference.
class ActionTest : public CoreTest {
protected:
    Node* runningNode()
    {
        if (!m_scene) m_scene = runScene();
        Node* node = Node::create();
        m_scene->addChild(node);
        return node;
    }
    // Frames until the node has no action left (0 when it had none), at most `limit`.
    int framesUntilDone(Node* node, int limit = 10000)
    {
        // The check comes after the frame, so the smallest count returned is 1. An action that
        // outlasts the limit gives -1, which matches no expected count.
        for (int f = 1; f <= limit; ++f) {
            frames(1);
            if (node->getNumberOfRunningActions() == 0) return f;
        }
        return -1;
    }

    Scene* m_scene = nullptr;
};

} // namespace

TEST_F(ActionTest, IntervalActionsEndOnTheRoundedFrameWithTheExactEndValue)
{
    // Several of these are not whole numbers of frames: 0.51 s is 30.6 frames and ends on 31, 0.49
    // s is 29.4 and ends on 29, and 0.0166 s is 0.996 and ends on 1. Values such as 0.1 and 1/3
    // have no exact float form, so an action that added up frame times could end a frame early or
    // late.
    const float durations[] = {0.5f, 1.0f, 0.25f, 2.0f, 0.1f, 1.0f / 3.0f, 0.3f, 0.7f, 1.1f, 0.8f, 0.05f, 3.7f, 10.0f,
                               0.0166f, 0.51f, 0.49f};
    for (float d : durations) {
        SCOPED_TRACE(d);
        Node* node = runningNode();
        node->setPosition(3.25f, 7.5f);
        node->runAction(MoveBy::create(d, Vec2(100, -40)));
        const int expected = static_cast<int>(std::lround(d * 60.0));
        EXPECT_EQ(framesUntilDone(node), expected);
        // Compared without a tolerance: the last frame has to land on start plus delta, free of
        // rounding gathered on the way.
        EXPECT_EQ(node->getPositionX(), 3.25f + 100.0f);
        EXPECT_EQ(node->getPositionY(), 7.5f - 40.0f);
    }
}

TEST_F(ActionTest, EveryKindOfActionReachesItsEndValue)
{
    Node* node = runningNode();
    node->setPosition(10, 20);
    node->setScale(2.0f);
    node->setRotation(15.0f);
    node->setOpacity(200);
    // The four actions change different properties and so can run together. By actions work from
    // the current value: scale 2.0 becomes 2.0 x 1.5 = 3 and 2.0 x 0.5 = 1, and rotation becomes
    // 15 + 90 = 105.
    node->runAction(MoveTo::create(0.5f, Vec2(-33.3f, 77.7f)));
    node->runAction(ScaleBy::create(0.5f, 1.5f, 0.5f));
    node->runAction(RotateBy::create(0.5f, 90.0f));
    node->runAction(FadeTo::create(0.5f, 17));
    // One frame short of the 30 that 0.5 s takes, to prove that none of the four ends early.
    frames(29);
    EXPECT_EQ(node->getNumberOfRunningActions(), 4u);
    frames(1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(node->getPosition(), Vec2(-33.3f, 77.7f));
    EXPECT_EQ(node->getScaleX(), 3.0f);
    EXPECT_EQ(node->getScaleY(), 1.0f);
    EXPECT_EQ(node->getRotation(), 105.0f);
    EXPECT_EQ(node->getOpacity(), 17);

    // The target scale is negative on x, so the value passes through zero and the node ends
    // mirrored.
    node->runAction(ScaleTo::create(0.25f, -1.2f, 1.2f));
    node->runAction(FadeOut::create(0.25f));
    EXPECT_EQ(framesUntilDone(node), 15);
    EXPECT_EQ(node->getScaleX(), -1.2f);
    EXPECT_EQ(node->getScaleY(), 1.2f);
    EXPECT_EQ(node->getOpacity(), 0);
    node->runAction(FadeIn::create(1.0f));
    frames(30);
    // Half of 255 is 127.5, so the tolerance of 1 allows rounding either way.
    EXPECT_NEAR(node->getOpacity(), 128, 1);
    frames(30);
    EXPECT_EQ(node->getOpacity(), 255);
}

TEST_F(ActionTest, EasingsKeepTheDurationAndTheEndValue)
{
    struct Case {
        const char* name;
        std::function<ActionInterval*(ActionInterval*)> wrap;
        float halfway;  // eased progress at t = 0.5
    };
    const float pi = 3.14159265f;
    // Each halfway value is the easing curve at t = 0.5. Ease in raises t to its rate: 0.5 squared
    // is 0.25, or 50 of the 200 units. Elastic out is 2^(-10t) * sin((t - period / 4) * 2 * pi /
    // period) + 1. With a period of 0.3 the sine is 0.5, so the result is 1 + 0.5 / 32 = 1.015625
    // and the node is already past its goal, at about 203.1.
    const Case cases[] = {
        {"sine in", [](ActionInterval* a) { return EaseSineIn::create(a); }, 1.0f - std::cos(pi / 4)},
        {"sine out", [](ActionInterval* a) { return EaseSineOut::create(a); }, std::sin(pi / 4)},
        {"sine in-out", [](ActionInterval* a) { return EaseSineInOut::create(a); }, 0.5f},
        {"ease in 2", [](ActionInterval* a) { return EaseIn::create(a, 2.0f); }, 0.25f},
        {"ease in 3", [](ActionInterval* a) { return EaseIn::create(a, 3.0f); }, 0.125f},
        {"elastic out 0.3", [](ActionInterval* a) { return EaseElasticOut::create(a, 0.3f); },
         std::pow(2.0f, -5.0f) * std::sin((0.5f - 0.075f) * 2 * pi / 0.3f) + 1.0f},
        {"elastic out 0.45", [](ActionInterval* a) { return EaseElasticOut::create(a, 0.45f); },
         std::pow(2.0f, -5.0f) * std::sin((0.5f - 0.1125f) * 2 * pi / 0.45f) + 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = runningNode();
        node->runAction(c.wrap(MoveBy::create(1.1f, Vec2(200, 0))));
        // 1.1 s is 66 frames, so 33 is exactly the middle, and the easing must leave another 33 to
        // run.
        frames(33);
        EXPECT_NEAR(node->getPositionX(), 200.0f * c.halfway, 1e-3f);
        EXPECT_EQ(framesUntilDone(node), 33);
        EXPECT_EQ(node->getPositionX(), 200.0f);
    }
}

TEST_F(ActionTest, ElasticOutOvershootsBeforeSettling)
{
    Node* node = runningNode();
    node->runAction(EaseElasticOut::create(MoveBy::create(1.1f, Vec2(0, -200)), 0.3f));
    float lowest = 0;
    // Looks at every one of the 66 frames, because the overshoot lies between the start and the
    // end and the final position would not show it.
    for (int f = 0; f < 66; ++f) {
        frames(1);
        lowest = std::min(lowest, node->getPositionY());
    }
    EXPECT_LT(lowest, -200.0f);
    EXPECT_EQ(node->getPositionY(), -200.0f);
}

TEST_F(ActionTest, SequencesAndRepeatsStayFrameExactWhenNested)
{
    // make puts the marker, an instant action, after the timed part. The frame on which the marker
    // is called is therefore the frame on which that part ended.
    struct Case {
        const char* name;
        std::function<FiniteTimeAction*(FiniteTimeAction* marker)> make;
        int expectedFrame;
    };
    // Expected frames are the parts added up. The nested case is 6 + 12 for the inner sequence and
    // 3 x 6 for the repeat, 36 in total. A spawn lasts as long as its longest part, so 0.3 and 0.7
    // give 42. Thirty thirds of a second give 600, where a small error per cycle would have thirty
    // chances to grow into a whole frame.
    const Case cases[] = {
        {"2 s then 0.5 s", [](FiniteTimeAction* m) { return Sequence::create(DelayTime::create(2.0f), DelayTime::create(0.5f), m); }, 150},
        {"0.1 + 0.2 nested, then 3 x 0.1",
         [](FiniteTimeAction* m) {
             return Sequence::create(Sequence::create(DelayTime::create(0.1f), DelayTime::create(0.2f)),
                                     Repeat::create(DelayTime::create(0.1f), 3), m);
         },
         36},
        {"ten 0.1 s steps", [](FiniteTimeAction* m) { return Sequence::create(Repeat::create(Sequence::create(DelayTime::create(0.05f), DelayTime::create(0.05f)), 10), m); }, 60},
        {"spawn of 0.3 and 0.7", [](FiniteTimeAction* m) { return Sequence::create(Spawn::create(DelayTime::create(0.3f), DelayTime::create(0.7f)), m); }, 42},
        {"thirds", [](FiniteTimeAction* m) { return Sequence::create(Repeat::create(DelayTime::create(1.0f / 3.0f), 30), m); }, 600},
        {"odd parts 0.51 + 0.49", [](FiniteTimeAction* m) { return Sequence::create(DelayTime::create(0.51f), DelayTime::create(0.49f), m); }, 60},
        {"eased sequence", [](FiniteTimeAction* m) { return Sequence::create(EaseSineOut::create(Sequence::create(DelayTime::create(0.25f), DelayTime::create(0.25f))), m); }, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = runningNode();
        // Stays at -1 when the marker is never called, which no case expects.
        int calledOn = -1;
        const unsigned long long start = director()->getTotalFrames();
        // The total does not yet count the frame in progress while the callback runs, hence the +
        // 1: a call on the first frame gives 1.
        node->runAction(c.make(CallFunc::create([&] { calledOn = static_cast<int>(director()->getTotalFrames() + 1 - start); })));
        // Five extra frames let a late marker still report its frame, and give the finished
        // sequence time to be removed.
        frames(c.expectedFrame + 5);
        EXPECT_EQ(calledOn, c.expectedFrame);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(ActionTest, SequenceOfMovesEndsExactlyAndSpawnRunsPartsTogether)
{
    Node* node = runningNode();
    node->runAction(Sequence::create(MoveBy::create(0.5f, Vec2(100, 0)), MoveBy::create(0.25f, Vec2(0, 50)),
                                     MoveBy::create(0.25f, Vec2(-100, -50))));
    // The three moves take 30, 15 and 15 frames. Stopping at each border shows that one part has
    // reached its exact end before the next adds to it.
    frames(30);
    EXPECT_EQ(node->getPosition(), Vec2(100, 0));
    frames(15);
    EXPECT_EQ(node->getPosition(), Vec2(100, 50));
    frames(15);
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

    Node* other = runningNode();
    other->runAction(Spawn::create(MoveBy::create(0.5f, Vec2(10, 0)), ScaleTo::create(1.0f, 3.0f)));
    frames(30);
    EXPECT_EQ(other->getPositionX(), 10.0f);
    // The move is over after 30 frames, while the scale is halfway from 1 to 3. The spawn lives on
    // for the 30 frames its longer part still needs.
    EXPECT_NEAR(other->getScale(), 2.0f, 1e-4f);
    EXPECT_EQ(framesUntilDone(other), 30);
    EXPECT_EQ(other->getScale(), 3.0f);
}

TEST_F(ActionTest, RepeatAndRepeatForeverRestartEachCycleFromTheTargetsState)
{
    Node* node = runningNode();
    // Each cycle starts from where the last one left the node, so three moves of 10 end at 30
    // rather than going back to 0.
    node->runAction(Repeat::create(MoveBy::create(0.5f, Vec2(10, 0)), 3));
    EXPECT_EQ(framesUntilDone(node), 90);
    EXPECT_EQ(node->getPositionX(), 30.0f);

    Node* bob = runningNode();
    bob->setPosition(5, 5);
    int cycles = 0;
    bob->runAction(RepeatForever::create(Sequence::create(MoveBy::create(0.5f, Vec2(0, 10)),
                                                          MoveBy::create(0.5f, Vec2(0, -10)),
                                                          CallFunc::create([&] { ++cycles; }))));
    frames(30);
    EXPECT_EQ(bob->getPositionY(), 15.0f);
    frames(30);
    EXPECT_EQ(bob->getPositionY(), 5.0f);
    EXPECT_EQ(cycles, 1);
    // One cycle is 60 frames, so 99 more bring the count to 100. Any drift in the timing or in the
    // position would show up after so many repeats.
    frames(60 * 99);
    EXPECT_EQ(cycles, 100);
    EXPECT_EQ(bob->getPositionY(), 5.0f);
    EXPECT_EQ(bob->getNumberOfRunningActions(), 1u);

    // A cycle of instants runs once per frame.
    int calls = 0;
    // Ends the bobbing, so the node can be used again with just the new action on it.
    bob->stopAllActions();
    bob->runAction(RepeatForever::create(Sequence::create(CallFunc::create([&] { ++calls; }))));
    frames(10);
    EXPECT_EQ(calls, 10);
}

TEST_F(ActionTest, CallbacksRunInOrderAndReceiveTheTarget)
{
    std::vector<std::string> order;
    Node* a = runningNode();
    Node* b = runningNode();
    Node* seen = nullptr;
    a->runAction(Sequence::create(CallFunc::create([&] { order.push_back("a1"); }),
                                  CallFunc::create([&] { order.push_back("a2"); }), DelayTime::create(0.5f),
                                  CallFuncN::create([&](Node* n) {
                                      seen = n;
                                      order.push_back("a3");
                                  })));
    b->runAction(Spawn::create(CallFunc::create([&] { order.push_back("b1"); }),
                               Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { order.push_back("b2"); }))));
    // Instant actions take no time: a1 and a2 both run on the first frame, as the sequence goes on
    // until it meets the delay.
    frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"a1", "a2", "b1"}));
    // Frame 30 ends both delays. The action of node a was started first and is stepped first, so
    // a3 comes before b2.
    frames(29);
    EXPECT_EQ(order, (std::vector<std::string>{"a1", "a2", "b1", "a3", "b2"}));
    EXPECT_EQ(seen, a);
}

TEST_F(ActionTest, ShowHideRemoveSelfAndActionsStartedFromCallbacks)
{
    Node* node = runningNode();
    node->setVisible(false);
    node->runAction(Sequence::create(Show::create(), DelayTime::create(0.5f), Hide::create()));
    frames(1);
    EXPECT_TRUE(node->isVisible());
    frames(29);
    EXPECT_FALSE(node->isVisible());

    // An action run from a callback starts stepping on the next frame.
    int endedOn = 0;
    node->runAction(Sequence::create(DelayTime::create(1.0f), CallFuncN::create([&](Node* n) {
        n->runAction(Sequence::create(MoveBy::create(0.5f, Vec2(1, 0)), CallFunc::create([&] { endedOn = 1; })));
    })));
    // The delay ends on frame 60 and the callback starts the inner move there. Its 30 frames are
    // 61 to 90, so after 29 more frames it is still running and the next one ends it.
    frames(60);
    EXPECT_EQ(endedOn, 0);
    frames(29);
    EXPECT_EQ(endedOn, 0);
    frames(1);
    EXPECT_EQ(endedOn, 1);

    // Removing itself in the middle of a sequence: no crash, the rest is dropped with the node.
    Node* doomed = runningNode();
    Scene* scene = director()->getRunningScene();
    doomed->runAction(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(), MoveBy::create(1, Vec2(5, 5))));
    frames(6);
    // Only the first node is left. From here on the test does not touch doomed, since its removal
    // may have destroyed it.
    EXPECT_EQ(scene->getChildren().size(), 1u);
    // Longer than the 60 frames of the dropped move, so any step still scheduled for the removed
    // node would have run by now.
    frames(70);
}

TEST_F(ActionTest, ActionsArePausedWhileTheNodeIsNotRunning)
{
    // The reference keeps the node alive while it has no parent, both at the start and after each
    // removal below.
    RefPtr<Node> node = Node::create();
    node->runAction(MoveBy::create(0.5f, Vec2(60, 0)));
    // Far more than the 30 frames the move needs, so an action that ran without a scene would have
    // finished.
    frames(100);
    EXPECT_EQ(node->getPositionX(), 0.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);

    Scene* scene = runScene();  // one frame ran: the node is not in the scene yet
    scene->addChild(node.get());
    frames(15);
    EXPECT_EQ(node->getPositionX(), 30.0f);
    node->removeFromParentAndCleanup(false);  // exits: paused, state kept
    frames(50);
    EXPECT_EQ(node->getPositionX(), 30.0f);
    scene->addChild(node.get());
    // 15 of the 30 frames were used before the node left the scene, and the pause must not count,
    // so exactly 15 remain.
    EXPECT_EQ(framesUntilDone(node.get()), 15);
    EXPECT_EQ(node->getPositionX(), 60.0f);

    // Cleanup stops them for good.
    node->runAction(MoveBy::create(0.5f, Vec2(60, 0)));
    // Unlike the call with false above, this one also cleans up, and the action is dropped instead
    // of paused.
    node->removeFromParent();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, TagsStopAndCloneGiveIndependentCopies)
{
    Node* node = runningNode();
    Action* move = MoveBy::create(1.0f, Vec2(60, 0));
    move->setTag(7);
    node->runAction(move);
    // The node keeps the very action it was given, not a copy, so the pointers are equal.
    EXPECT_EQ(node->getActionByTag(7), move);
    frames(30);
    node->stopActionByTag(7);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    frames(30);
    // Stopping leaves the node where the move had brought it, at 30 of 60, without jumping to the
    // end or back to the start.
    EXPECT_EQ(node->getPositionX(), 30.0f);

    // Clones carry the same parameters; each runs on its own.
    auto* seq = Sequence::create(MoveBy::create(0.5f, Vec2(10, 0)), RotateBy::create(0.5f, 45.0f),
                                 EaseElasticOut::create(ScaleTo::create(0.5f, 2.0f), 0.3f));
    EXPECT_EQ(seq->getDuration(), 1.5f);
    Node* x = runningNode();
    Node* y = runningNode();
    x->runAction(seq);
    // The clone is taken after the original was started on x. It must carry the parameters but
    // neither the target nor the progress, so both nodes finish together.
    y->runAction(seq->clone());
    EXPECT_EQ(framesUntilDone(x), 90);
    EXPECT_EQ(x->getPositionX(), 10.0f);
    EXPECT_EQ(y->getPositionX(), 10.0f);
    EXPECT_EQ(y->getRotation(), 45.0f);
    EXPECT_EQ(y->getScale(), 2.0f);

    // Built from By actions, whose reverse follows from their own deltas. The result undoes what
    // the first sequence did to x: 10 units and 45 degrees go back to 0.
    auto* back = Sequence::create(MoveBy::create(0.5f, Vec2(10, 0)), RotateBy::create(0.5f, 45.0f))->reverse();
    ASSERT_NE(back, nullptr);
    x->runAction(back);
    frames(60);
    EXPECT_EQ(x->getPositionX(), 0.0f);
    EXPECT_EQ(x->getRotation(), 0.0f);
}

// Plays a card flip: back turns from 0 to 90 degrees and hides, then front appears and turns from
// 270 to 360. Each half takes 0.25 s, or 15 frames.
TEST_F(ActionTest, OrbitCameraSetsTheNodesCamera)
{
    Node* back = runningNode();
    Node* front = runningNode();
    front->setVisible(false);
    const float h = 0.25f;
    // The closing delay keeps this sequence as long as the one on front, so both are finished
    // after 30 frames.
    back->runAction(Sequence::create(OrbitCamera::create(h, 1, 0, 0, 90, 90, 0), Hide::create(), DelayTime::create(h)));
    front->runAction(Sequence::create(DelayTime::create(h), Show::create(), OrbitCamera::create(h, 1, 0, 270, 90, 90, 0)));
    frames(8);
    EXPECT_TRUE(back->getOrbitCamera().active);
    // After 8 of 15 frames the angle is 90 x 8 / 15 = 48.
    EXPECT_NEAR(back->getOrbitCamera().angleZ, 48.0f, 1e-3f);
    EXPECT_EQ(back->getOrbitCamera().angleX, 90.0f);
    frames(7);
    EXPECT_EQ(back->getOrbitCamera().angleZ, 90.0f);
    // Hide on one node and Show on the other fall on the same frame, so there is no frame with
    // both sides or neither. The orbit on front has already set its starting angle of 270.
    EXPECT_FALSE(back->isVisible());
    EXPECT_TRUE(front->isVisible());
    EXPECT_EQ(front->getOrbitCamera().angleZ, 270.0f);
    frames(15);
    EXPECT_EQ(front->getOrbitCamera().angleZ, 360.0f);
    EXPECT_EQ(front->getOrbitCamera().radius, 1.0f);
    EXPECT_EQ(front->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(back->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, MovesStackWithOtherChangesOfPosition)
{
    Node* node = runningNode();
    node->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    node->runAction(MoveBy::create(1.0f, Vec2(0, 60)));
    // Both moves are half done and the node is at (30, 30). The push makes that (130, 30), and the
    // remaining steps bring it to (160, 60). A move that wrote start plus progress would wipe out
    // the push and the other move.
    frames(30);
    node->setPositionX(node->getPositionX() + 100);  // the game's own update moves it too
    frames(30);
    EXPECT_EQ(node->getPosition(), Vec2(160, 60));
}

// 0.00001 s rounds to zero frames, yet an action still needs one step to apply its end value, so
// both finish on frame 1.
TEST_F(ActionTest, ZeroAndTinyDurationsEndOnTheFirstFrame)
{
    Node* node = runningNode();
    node->runAction(ScaleTo::create(0.00001f, 1.5f));
    node->runAction(MoveBy::create(0.0f, Vec2(4, 4)));
    EXPECT_EQ(framesUntilDone(node), 1);
    EXPECT_EQ(node->getScale(), 1.5f);
    EXPECT_EQ(node->getPosition(), Vec2(4, 4));
    // A missing inner action gives null from create itself, so the caller gets no wrapper that
    // would fail later, when it is stepped.
    EXPECT_EQ(Sequence::create(nullptr), nullptr);
    EXPECT_EQ(Repeat::create(nullptr, 2), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
    EXPECT_EQ(EaseSineIn::create(nullptr), nullptr);
}
