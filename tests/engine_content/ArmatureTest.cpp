/*
 * Plays the movements of one small exported armature, "unit", in a running scene and checks what
 * its bones, events and drawing show after a given number of frames. The fixture loads the export
 * before each test, and addUnit makes a node whose movement events are recorded with their frame.
 * A test starts a movement, steps the director with frames, and compares the outcome with values
 * worked out from the keyframes. Nodes share stored poses and the data manager but have their own
 * movement flags and easing, and several tests guard that boundary.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DrawTestSupport.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/LogCapture.h"

using namespace engine;

namespace {

struct Reported {
    unsigned long long frame;  // director frame on which it was reported
    std::string what;
};

class ArmatureTest : public contenttest::ContentNodeTest {
protected:
    // The base fixture is set up first. The export is added for each test anew, since one of them
    // empties the data manager.
    void SetUp() override
    {
        ContentNodeTest::SetUp();
        ASSERT_TRUE(ArmatureDataManager::getInstance()->addArmatureFileInfo("armature/unit.ExportJson"));
    }

    // A unit armature in the running scene whose movement and frame events are recorded.
    Armature* addUnit()
    {
        Armature* armature = Armature::create("unit");
        scene()->addChild(armature);
        armature->getAnimation()->setMovementEventCallFunc(
            [this](Armature*, MovementEventType type, const std::string& id) {
                // Indexed by the event type's numeric value, so the order of these names must
                // match the order of the enumerators.
                static const char* names[] = {"start", "complete", "loopComplete"};
                m_reported.push_back({frameNow(), id + ":" + names[static_cast<int>(type)]});
            });
        return armature;
    }
    // Frames counted from the next one: the first frame after a play is frame 1.
    void markPlay() { m_playFrame = Director::getInstance()->getTotalFrames(); }
    // The director's total goes up only after a frame's events have been reported, hence the + 1.
    // If the total is 50 at markPlay, an event in the next frame still sees 50 and gives 51 - 50 =
    // 1.
    unsigned long long frameNow() const { return Director::getInstance()->getTotalFrames() + 1 - m_playFrame; }

    std::vector<Reported> m_reported;
    unsigned long long m_playFrame = 0;
};

// Every entry ends in "; ", the last one too, so the expected texts end with a separator and a
// space.
std::string describe(const std::vector<Reported>& reported)
{
    std::string text;
    for (const Reported& r : reported) text += std::to_string(r.frame) + " " + r.what + "; ";
    return text;
}

TEST_F(ArmatureTest, NonLoopingMovementCompletesOnItsLastFrameAndStops)
{
    Armature* armature = addUnit();
    armature->getAnimation()->play("shoot");
    // Called right after play with no frame between, so that the numbering starts with the
    // movement's first frame.
    markPlay();
    // Four frames more than "shoot" needs: nothing further may be reported, and the frame index
    // must stay at 6.
    frames(10);
    EXPECT_EQ(describe(m_reported), "1 shoot:start; 6 shoot:complete; ");
    EXPECT_TRUE(armature->getAnimation()->isComplete());
    EXPECT_FALSE(armature->getAnimation()->isPlaying());
    EXPECT_EQ(armature->getAnimation()->getCurrentMovementID(), "shoot");
    EXPECT_EQ(armature->getAnimation()->getCurrentFrameIndex(), 6);
}

// loopArgument is the third argument of play: -1 leaves the choice to the movement's own flag, 0
// plays once and 1 loops, whatever the flag says.
struct LoopCase {
    const char* name;
    int loopArgument;
    bool clearFileFlag;  // getAnimationData()->getMovement("idle")->loop = false before playing
    const char* expected;
};

class ArmatureLoopTest : public ArmatureTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(ArmatureLoopTest, LoopFlagDecidesBetweenLoopCompleteAndComplete)
{
    const LoopCase& c = GetParam();
    Armature* armature = addUnit();
    if (c.clearFileFlag) {
        armature->getAnimation()->getAnimationData()->getMovement("idle")->loop = false;
    }
    armature->getAnimation()->play("idle", -1, c.loopArgument);
    markPlay();
    // "idle" lasts 4 frames, so 12 frames hold three rounds, ending on frames 4, 8 and 12. A
    // movement played once reports its end on frame 4 and then nothing.
    frames(12);
    EXPECT_EQ(describe(m_reported), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ArmatureLoopTest,
    ::testing::Values(
        LoopCase{"FileFlagLoops", -1, false, "1 idle:start; 4 idle:loopComplete; 8 idle:loopComplete; 12 idle:loopComplete; "},
        LoopCase{"ClearedFlagPlaysOnce", -1, true, "1 idle:start; 4 idle:complete; "},
        LoopCase{"ArgumentZeroPlaysOnce", 0, false, "1 idle:start; 4 idle:complete; "},
        LoopCase{"ArgumentOneLoopsEvenWhenCleared", 1, true,
                 "1 idle:start; 4 idle:loopComplete; 8 idle:loopComplete; 12 idle:loopComplete; "}),
    [](const ::testing::TestParamInfo<LoopCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(ArmatureTest, LoopFlagBelongsToOneArmatureNode)
{
    Armature* changed = addUnit();
    changed->getAnimation()->getAnimationData()->getMovement("idle")->loop = false;
    // Made after the flag was cleared on the first node, so it would show the change if nodes
    // wrote into the shared export.
    Armature* other = Armature::create("unit");
    EXPECT_TRUE(other->getAnimation()->getAnimationData()->getMovement("idle")->loop);
}

TEST_F(ArmatureTest, FrameEventCarriesTheBoneAndItsOffsetInTheArmature)
{
    Armature* armature = addUnit();
    armature->setScaleX(-1.0f);  // a mirrored unit still reports unmirrored offsets
    armature->setPosition(300.0f, 50.0f);
    std::vector<std::string> events;
    Vec2 offset;
    Vec2 bonePosition;
    armature->getAnimation()->setFrameEventCallFunc([&](Bone* bone, const std::string& name, int origin, int current) {
        events.push_back(bone->getName() + ":" + name + "@" + std::to_string(origin) + "/" + std::to_string(current) +
                         " frame " + std::to_string(frameNow()));
        // Copied inside the callback, because the bone moves on: the test runs to frame 8, well
        // past the event on frame 3.
        offset = bone->getOffset();
        bonePosition = bone->getPosition();
    });
    armature->getAnimation()->play("shoot");
    markPlay();
    frames(8);
    ASSERT_EQ(events, std::vector<std::string>{"bow:archer@3/3 frame 3"});
    // body at (0, 40) scaled 2; the bow bound at (10, 20) in the body and keyed +6 over 6 frames.
    EXPECT_FLOAT_EQ(offset.x, 2.0f * (10.0f + 3.0f));
    // The bow stands at (26, 80) on frame 3: x is 2 * (10 + 3), as half of the keyed 6 has passed,
    // and y is 40 + 2 * 20. Neither the node's position (300, 50) nor its mirroring enters into
    // it.
    EXPECT_FLOAT_EQ(offset.y, 40.0f + 2.0f * 20.0f);
    EXPECT_EQ(bonePosition, offset);
}

TEST_F(ArmatureTest, FrameEventsRepeatInEveryLoop)
{
    Armature* armature = addUnit();
    int fired = 0;
    armature->getAnimation()->setFrameEventCallFunc([&](Bone*, const std::string&, int, int) { ++fired; });
    armature->getAnimation()->play("shoot", -1, 1);
    // Three rounds of the 6-frame "shoot", with its single event once in each.
    frames(6 * 3);
    EXPECT_EQ(fired, 3);
}

TEST_F(ArmatureTest, UnknownMovementIsLoggedAndChangesNothing)
{
    Armature* armature = addUnit();
    armature->getAnimation()->play("idle");
    frames(2);
    LogCapture capture;
    // Both bad requests come while "idle" is playing, so the checks below can tell a refused play
    // from one that stopped or replaced the movement.
    armature->getAnimation()->play("fly");
    armature->getAnimation()->playWithIndex(9);
    EXPECT_TRUE(capture.contains("armature \"unit\" has no movement \"fly\"")) << capture.text();
    EXPECT_TRUE(capture.contains("no movement number 9")) << capture.text();
    EXPECT_EQ(armature->getAnimation()->getCurrentMovementID(), "idle");
    EXPECT_TRUE(armature->getAnimation()->isPlaying());
}

TEST_F(ArmatureTest, UnknownArmatureIsLoggedAndNotMade)
{
    LogCapture capture;
    // The result is null for an unknown name, so a caller has to check it before using the node.
    EXPECT_EQ(Armature::create("dragon9"), nullptr);
    EXPECT_TRUE(capture.contains("no armature \"dragon9\"")) << capture.text();
    EXPECT_FALSE(ArmatureDataManager::getInstance()->addArmatureFileInfo("armature/missing.ExportJson"));
}

// Frame 2 is halfway through the slide. Sine-in has covered 1 - cos(45°), about 0.293, which gives
// 2.343. Linear gives 4, quad-out 1 - 0.5 * 0.5 = 0.75 and so 6, and an easing of -1 holds the
// first key at 0.
struct EasingCase {
    const char* name;
    int tweenEasing;
    float expectedX;  // body x at frame 2 of the 4-frame "slide" from 0 to 8 keyed sine-in
};

class ArmatureEasingTest : public ArmatureTest, public ::testing::WithParamInterface<EasingCase> {};

TEST_P(ArmatureEasingTest, KeyframesMoveAlongTheirEasingUnlessThePlayReplacesIt)
{
    Armature* armature = addUnit();
    // The two -1 arguments leave blending and looping at their defaults; only the easing is
    // varied. kTweenEasingFromFile keeps the one keyed in the export.
    armature->getAnimation()->play("slide", -1, -1, GetParam().tweenEasing);
    frames(2);
    EXPECT_NEAR(armature->getBone("body")->getOffset().x, GetParam().expectedX, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, ArmatureEasingTest,
                         ::testing::Values(EasingCase{"FromFileSineIn", kTweenEasingFromFile, 8.0f * (1.0f - 0.70710678f)},
                                           EasingCase{"Linear", 0, 4.0f}, EasingCase{"NoneHolds", -1, 0.0f},
                                           EasingCase{"QuadOut", 5, 6.0f}),
                         [](const ::testing::TestParamInfo<EasingCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(ArmatureTest, NodesOfOneArmatureSharingFramesKeepTheirOwnEasing)
{
    Armature* fromFile = addUnit();
    Armature* linear = addUnit();
    Armature* holding = addUnit();
    // All three play the same frames at the same time. If stored poses were not kept apart by
    // easing, the node that worked one out first would decide the position of the others.
    fromFile->getAnimation()->play("slide");
    linear->getAnimation()->play("slide", -1, -1, 0);
    holding->getAnimation()->play("slide", -1, -1, -1);
    frames(2);
    EXPECT_NEAR(fromFile->getBone("body")->getOffset().x, 8.0f * (1.0f - 0.70710678f), 1e-4f);
    EXPECT_FLOAT_EQ(linear->getBone("body")->getOffset().x, 4.0f);
    EXPECT_FLOAT_EQ(holding->getBone("body")->getOffset().x, 0.0f);
}

TEST_F(ArmatureTest, TheSharedFramesGoWithTheLastNodeOfTheArmatureAndComeBackTheSame)
{
    // Holding the table here keeps it alive after the last node is gone, so that it can still be
    // asked how many frames it keeps.
    const std::shared_ptr<PoseTable> table = ArmatureDataManager::getInstance()->getPoseTable("unit");
    ASSERT_TRUE(table);
    Armature* first = addUnit();
    Armature* second = addUnit();
    first->getAnimation()->play("slide");
    second->getAnimation()->play("slide");
    frames(2);
    // Kept as a plain number, because the node it comes from is removed before the comparison at
    // the end.
    const float shown = first->getBone("body")->getOffset().x;
    EXPECT_GT(table->framesKept(), 0u);
    first->removeFromParent();
    // A frame is run after each removal before the table is asked, and the removed node is not
    // touched again.
    frames(1);
    EXPECT_GT(table->framesKept(), 0u) << "another node still plays the armature";
    second->removeFromParent();
    frames(1);
    EXPECT_EQ(table->framesKept(), 0u) << "no node shows the armature any more";

    Armature* again = addUnit();
    again->getAnimation()->play("slide");
    frames(2);
    EXPECT_FLOAT_EQ(again->getBone("body")->getOffset().x, shown) << "worked out again to the same values";
}

TEST_F(ArmatureTest, ArmatureKeepsPlayingAfterTheDataManagerForgetsItsExport)
{
    Armature* armature = addUnit();
    // The node already has what it needs to play, so forgetting the export affects only later
    // calls to create.
    ArmatureDataManager::getInstance()->removeAll();
    armature->getAnimation()->play("slide", -1, -1, 0);
    frames(2);
    EXPECT_FLOAT_EQ(armature->getBone("body")->getOffset().x, 4.0f);
    // Takes up the line that the refused create logs.
    LogCapture capture;
    EXPECT_EQ(Armature::create("unit"), nullptr);
}

TEST_F(ArmatureTest, KeyedOpacityAndDisplayReachThePictures)
{
    Armature* armature = addUnit();
    armature->getAnimation()->play("slide", -1, -1, 0);
    frames(2);
    EXPECT_EQ(armature->getBone("body")->getDisplayRenderNode()->getDisplayedOpacity(), 128);
    armature->getAnimation()->play("hide");
    frames(1);
    // A bone keyed to show nothing has no render node at all, so code that reads a bone's picture
    // must expect null.
    EXPECT_EQ(armature->getBone("bow")->getDisplayRenderNode(), nullptr);
    contenttest::RecordingRenderer renderer;
    drawScene(renderer);
    EXPECT_EQ(renderer.quads.size(), 1u);  // the body only
}

TEST_F(ArmatureTest, BlendsIntoTheNextMovementOverDurationTo)
{
    Armature* armature = addUnit();
    armature->getAnimation()->play("slide", -1, -1, 0);
    frames(4);  // body at x 8
    // The second argument is the length of the blend in frames. From x = 8 to the 0 of "idle" over
    // 4 frames, the body is at 4 after two frames and at 0 after four.
    armature->getAnimation()->play("idle", 4);
    frames(2);
    EXPECT_FLOAT_EQ(armature->getBone("body")->getOffset().x, 4.0f);
    frames(2);
    EXPECT_FLOAT_EQ(armature->getBone("body")->getOffset().x, 0.0f);
}

TEST_F(ArmatureTest, CallbacksMayChainMovementsAndRemoveTheArmature)
{
    Armature* armature = addUnit();
    // Both actions happen while the animation is reporting an event, so it must cope with a new
    // movement being started, or its own node being removed, before the callback returns.
    armature->getAnimation()->setMovementEventCallFunc([](Armature* a, MovementEventType type, const std::string& id) {
        if (type != MovementEventType::COMPLETE) return;
        if (id == "shoot") a->getAnimation()->play("hide");
        if (id == "hide") a->removeFromParent();
    });
    armature->getAnimation()->play("shoot");
    frames(6);
    // "shoot" ends on frame 6 and its callback has already started "hide", so the new movement is
    // current without another frame.
    EXPECT_EQ(armature->getAnimation()->getCurrentMovementID(), "hide");
    frames(3);
    // Only the scene is asked here, since the removal may have been the end of the armature.
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
}

TEST_F(ArmatureTest, BoundingBoxCoversTheShownPicturesInTheParent)
{
    Armature* armature = addUnit();
    armature->setPosition(100.0f, 10.0f);
    // body: 10 x 20 centred at (0, 40), scaled 2 -> x -10..10, y 20..60; bow: 4 x 8 from its
    // origin (20, 80) in the armature, scaled 2 -> x 20..28, y 80..96.
    const Rect box = armature->getBoundingBox();
    // Both pictures together span x -10..28 and y 20..96 in the armature. Its position (100, 10)
    // moves that to 90..128 and 30..106 in the parent.
    EXPECT_FLOAT_EQ(box.getMinX(), 90.0f);
    EXPECT_FLOAT_EQ(box.getMaxX(), 128.0f);
    EXPECT_FLOAT_EQ(box.getMinY(), 30.0f);
    EXPECT_FLOAT_EQ(box.getMaxY(), 106.0f);
}

TEST_F(ArmatureTest, PausedMovementDoesNotAdvance)
{
    Armature* armature = addUnit();
    armature->getAnimation()->play("shoot");
    frames(2);
    armature->getAnimation()->pause();
    frames(10);
    EXPECT_EQ(armature->getAnimation()->getCurrentFrameIndex(), 2);
    armature->getAnimation()->resume();
    // Two frames before the pause and four after it make the 6 of "shoot"; had the ten paused
    // frames counted, the index above would not still be 2.
    frames(4);
    EXPECT_TRUE(armature->getAnimation()->isComplete());
}

} // namespace
