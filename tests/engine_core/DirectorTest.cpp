/*
 * Steps the director with mainLoop and checks scene changes, transitions, the design size, the
 * frame and step counters, and what gets drawn. HookScene writes its life-cycle calls into the
 * fixture's log, and the tests compare that log with the exact order they expect. A scene passed
 * to runWithScene or replaceScene takes over at the start of the next frame, so a frame has to run
 * before its effects can be checked. Tests that look at drawing hand the director a NullRenderer,
 * which counts calls.
 */
#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "engine/2d/LayerColor.h"
#include "engine/2d/TransitionFade.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/renderer/NullRenderer.h"

using namespace engine;
using coretest::CoreTest;

namespace {

using Log = std::vector<std::string>;

// A scene that logs its life cycle. Each hook calls the base first and logs afterwards, so an
// entry means that the base's work for that step is done. The log is borrowed and must outlive the
// scene, which is why the tests pass the fixture's log: it still exists when TearDown resets the
// director.
class HookScene : public Scene {
public:
    static HookScene* create(Log* log, const std::string& name)
    {
        auto* s = new HookScene();
        // Set before init and autorelease, because the hooks and the destructor write through
        // m_log without checking it for null.
        s->m_log = log;
        s->setName(name);
        s->init();
        s->autorelease();
        return s;
    }
    ~HookScene() override { m_log->push_back(getName() + ".destroyed"); }
    void onEnter() override
    {
        Scene::onEnter();
        m_log->push_back(getName() + ".onEnter");
    }
    void onEnterTransitionDidFinish() override
    {
        Scene::onEnterTransitionDidFinish();
        m_log->push_back(getName() + ".onEnterTransitionDidFinish");
    }
    void onExitTransitionDidStart() override
    {
        Scene::onExitTransitionDidStart();
        m_log->push_back(getName() + ".onExitTransitionDidStart");
    }
    void onExit() override
    {
        Scene::onExit();
        m_log->push_back(getName() + ".onExit");
    }
    void cleanup() override
    {
        Scene::cleanup();
        m_log->push_back(getName() + ".cleanup");
    }

private:
    Log* m_log = nullptr;
};

class DirectorTest : public CoreTest {};

} // namespace

TEST_F(DirectorTest, FixedWidthDesignResolution)
{
    struct Case {
        Size frame;
        float expectedHeight;
    };
    // With FixedWidth the width stays 960 and the height follows the shape of the frame, rounded
    // up: 1280x720 gives 960 * 720 / 1280 = 540, and 1000x999 gives 959.04, hence 960. The 720
    // asked for below does not fix the height.
    const Case cases[] = {
        {{1280, 720}, 540}, {{960, 640}, 640}, {{2048, 1536}, 720}, {{960, 720}, 720},
        {{1920, 1080}, 540}, {{800, 480}, 576}, {{1366, 768}, 540}, {{1000, 999}, 960},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frame.width << "x" << c.frame.height);
        director()->setFrameSize(c.frame);
        director()->setDesignResolutionSize(960, 720, ResolutionPolicy::FixedWidth);
        EXPECT_EQ(director()->getVisibleSize(), Size(960, c.expectedHeight));
        EXPECT_FLOAT_EQ(director()->getContentScale(), c.frame.width / 960.0f);
    }
    // A renderer set later gets the design size too; scenes and layers take it as their size.
    NullRenderer renderer(Size(1280, 720));
    // The policy set in the loop stays in force: the new frame size alone moves the height from
    // 960, left by the last case, to 540.
    director()->setFrameSize(Size(1280, 720));
    director()->setRenderer(&renderer);
    EXPECT_EQ(renderer.getDesignSize(), Size(960, 540));
    EXPECT_EQ(Scene::create()->getContentSize(), Size(960, 540));
    EXPECT_EQ(LayerColor::create(Color4B{0, 0, 0, 255})->getContentSize(), Size(960, 540));
}

TEST_F(DirectorTest, ReplaceSceneExitsTheOldSceneAndEntersTheNewOne)
{
    director()->runWithScene(HookScene::create(&log, "first"));
    EXPECT_EQ(director()->getRunningScene(), nullptr);  // at the next frame
    frames(1);
    EXPECT_EQ(log, (Log{"first.onEnter", "first.onEnterTransitionDidFinish"}));
    log.clear();
    director()->replaceScene(HookScene::create(&log, "second"));
    frames(1);
    // The old scene leaves and is cleaned up before the new one enters, but it is destroyed only
    // after the new scene's entry is complete.
    EXPECT_EQ(log, (Log{"first.onExitTransitionDidStart", "first.onExit", "first.cleanup", "second.onEnter",
                        "second.onEnterTransitionDidFinish", "first.destroyed"}));
    EXPECT_EQ(director()->getRunningScene()->getName(), "second");
}

TEST_F(DirectorTest, FadeTransitionRunsThirtyFramesThroughBlack)
{
    NullRenderer renderer;
    director()->setRenderer(&renderer);
    director()->runWithScene(HookScene::create(&log, "old"));
    frames(1);
    // Drops the entry calls of the old scene, so that the comparisons below begin with the
    // replacement.
    log.clear();
    HookScene* next = HookScene::create(&log, "new");
    auto* fade = TransitionFade::create(0.5f, next);
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->getFadeColor(), (Color3B{0, 0, 0}));
    director()->replaceScene(fade);
    frames(1);
    EXPECT_EQ(director()->getRunningScene(), fade);
    // Both scenes take part while the fade runs: the old one has only begun its exit and the new
    // one has entered, but has not yet been told that the transition is over.
    EXPECT_EQ(log, (Log{"old.onExitTransitionDidStart", "new.onEnter"}));
    // The frame that entered the fade counts as its first, so this reaches frame 15 of the 30 that
    // 0.5 s makes.
    frames(14);
    // Half-way: fully black, the old scene hidden, the new one shown under the colour.
    EXPECT_EQ(fade->getFadeLayer()->getOpacity(), 255);
    EXPECT_TRUE(next->isVisible());
    EXPECT_FALSE(fade->getOutScene()->isVisible());
    frames(14);
    EXPECT_EQ(director()->getRunningScene(), fade);
    frames(1);  // frame 30
    EXPECT_EQ(director()->getRunningScene(), next);
    // The new scene has a single onEnter: it was entered by the transition and is not entered
    // again when it becomes the running scene. The old scene's onExit, held back until now, comes
    // before the new scene's onEnterTransitionDidFinish.
    EXPECT_EQ(log, (Log{"old.onExitTransitionDidStart", "new.onEnter", "old.onExit", "new.onEnterTransitionDidFinish",
                        "old.cleanup", "old.destroyed"}));
    EXPECT_TRUE(next->isRunning());
    EXPECT_TRUE(next->isTransitionFinished());
    // While fading, the black layer was drawn as one fill per frame.
    EXPECT_GT(renderer.getCounts().fills, 0);

    // Asked during a frame (from a call-back), the new scene still runs 30 frames later.
    HookScene* third = HookScene::create(&log, "third");
    // The callback runs within the first frame, and the replacement waits for the start of the
    // next one. The fade therefore fills frames 2 to 31, and the third scene is not yet the
    // running one after 30.
    next->runAction(CallFunc::create([third] { Director::getInstance()->replaceScene(TransitionFade::create(0.5f, third)); }));
    frames(30);
    EXPECT_NE(director()->getRunningScene(), third);
    frames(1);
    EXPECT_EQ(director()->getRunningScene(), third);
}

TEST_F(DirectorTest, TransitionSubclassesChooseTheOrderAndFinish)
{
    director()->runWithScene(HookScene::create(&log, "board"));
    frames(1);
    // A transition without a timer of its own beyond the base: the action it runs on itself
    // decides when finish is called. sceneOrder has already run when create returns, as the check
    // of isInSceneOnTop before the first frame shows.
    struct Doors : TransitionScene {
        static Doors* create(float t, Scene* s)
        {
            auto* d = new Doors();
            d->initWithDuration(t, s);
            d->autorelease();
            return d;
        }
        void sceneOrder() override { m_isInSceneOnTop = false; }
        void onEnter() override
        {
            TransitionScene::onEnter();
            runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([this] {
                setInSceneOnTop(true);
                finish();
            })));
        }
    };
    HookScene* battle = HookScene::create(&log, "battle");
    // Held by the test because the director lets go of the transition once it is finished, and
    // isInSceneOnTop is still read after that.
    RefPtr<Doors> doors = Doors::create(1.0f, battle);
    EXPECT_FALSE(doors->isInSceneOnTop());
    EXPECT_EQ(doors->getDuration(), 1.0f);
    EXPECT_EQ(doors->getOutScene()->getName(), "board");
    director()->replaceScene(doors.get());
    // The delay of 1 s takes 60 frames, the entering frame included, so battle is the running
    // scene by the end of the last one.
    frames(60);
    EXPECT_EQ(director()->getRunningScene(), battle);
    EXPECT_TRUE(doors->isInSceneOnTop());
}

TEST_F(DirectorTest, TransitionTellsTheIncomingSceneOnceThatItsEntryIsDone)
{
    director()->runWithScene(HookScene::create(&log, "board"));
    frames(1);
    // Doors that open on the incoming scene half-way and end a second later.
    struct Doors : TransitionScene {
        static Doors* create(float t, Scene* s)
        {
            auto* d = new Doors();
            d->initWithDuration(t, s);
            d->autorelease();
            return d;
        }
        void onEnter() override
        {
            TransitionScene::onEnter();
            runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([this] { finishEntry(); }),
                                       DelayTime::create(1.0f), CallFunc::create([this] { finish(); })));
        }
    };
    HookScene* battle = HookScene::create(&log, "battle");
    RefPtr<Doors> doors = Doors::create(1.0f, battle);
    director()->replaceScene(doors.get());
    // Enters the transition and gets its opening calls out of the way, so that the cleared log
    // shows only what happens later.
    frames(2);
    log.clear();
    // Now 32 frames in, past the 30 that the first delay takes. finishEntry has told battle that
    // its entry is done, yet the doors stay the running scene.
    frames(30);
    EXPECT_EQ(log, Log{"battle.onEnterTransitionDidFinish"});
    EXPECT_TRUE(battle->isTransitionFinished());
    EXPECT_EQ(director()->getRunningScene(), doors.get());
    doors->finishEntry();  // a second call changes nothing
    // That makes 102 frames, and finish was due after 1.5 s, or 90.
    frames(70);
    EXPECT_EQ(director()->getRunningScene(), battle);
    // The final finish does not repeat battle's onEnterTransitionDidFinish. There is no
    // board.destroyed, unlike old.destroyed in the fade test, as the test still holds the doors
    // and they keep their outgoing scene.
    EXPECT_EQ(log, (Log{"battle.onEnterTransitionDidFinish", "board.onExit", "board.cleanup"}));
}

TEST_F(DirectorTest, StoppedAnimationRunsNoFramesAndEndIsAFlag)
{
    Scene* scene = runScene();
    int ticks = 0;
    // An interval of 0 calls back in every step, so ticks counts the steps that really ran; while
    // the animation is stopped, mainLoop runs none.
    scene->schedule([&](float) { ++ticks; }, 0.0f, "t");
    director()->stopAnimation();
    frames(10);
    EXPECT_EQ(ticks, 0);
    EXPECT_FALSE(director()->isAnimating());
    director()->startAnimation();
    const auto before = director()->getTotalFrames();
    frames(10);
    EXPECT_EQ(ticks, 10);
    EXPECT_EQ(director()->getTotalFrames(), before + 10);
    director()->setAnimationInterval(1.0 / 60.0);
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 60.0);
    director()->setDisplayStats(false);
    EXPECT_FALSE(director()->isDisplayStats());
    director()->end();
    EXPECT_TRUE(director()->isEnded());
    frames(1);
    EXPECT_EQ(ticks, 10);
}

TEST_F(DirectorTest, FramesAreDrawnInOrderWithTheClearColourAndOpacityCascades)
{
    NullRenderer renderer;
    // Set before runScene, whose own frame is therefore drawn too. resetCounts clears the draw
    // counts but not the number of finished frames, hence 2 fills but 1 + 2 = 3 frames.
    director()->setRenderer(&renderer);
    director()->setClearColor(Color4F{1, 1, 1, 1});
    Scene* scene = runScene();
    LayerColor* panel = LayerColor::create(Color4B{255, 255, 255, 100}, 960, 720);
    scene->addChild(panel, -1);
    LayerColor* invisible = LayerColor::create(Color4B{0, 0, 0, 0});
    scene->addChild(invisible);
    renderer.resetCounts();
    frames(2);
    EXPECT_EQ(renderer.getCounts().fills, 2);  // the transparent layer draws nothing
    EXPECT_EQ(renderer.getFramesFinished(), 3);

    Node* card = Node::create();
    card->setOpacity(128);
    Node* face = Node::create();
    face->setOpacity(128);
    card->addChild(face);
    Node* badge = Node::create();
    face->addChild(badge);
    // Opacities multiply down the tree: 128 * 128 / 255 is 64 for face, and badge, itself at 255,
    // takes over the 64. The nodes need no scene or frame for this.
    EXPECT_EQ(face->getDisplayedOpacity(), 64);
    EXPECT_EQ(badge->getDisplayedOpacity(), 64);
    card->setOpacity(255);
    EXPECT_EQ(badge->getDisplayedOpacity(), 128);
    // The flag governs what a node passes on, not what it receives: face keeps 128 from card,
    // while badge falls back to its own 255. Colour has a separate flag, so card's colour still
    // reaches badge through face.
    face->setCascadeOpacityEnabled(false);
    EXPECT_EQ(face->getDisplayedOpacity(), 128);
    EXPECT_EQ(badge->getDisplayedOpacity(), 255);
    card->setColor(Color3B{255, 0, 128});
    EXPECT_EQ(badge->getDisplayedColor(), (Color3B{255, 0, 128}));
    card->setCascadeColorEnabled(false);
    EXPECT_EQ(badge->getDisplayedColor(), (Color3B{255, 255, 255}));
}

// A drawn frame runs the steps asked for and draws once; lowering the count, or ending the game,
// during a step ends the frame after that step.
TEST_F(DirectorTest, AFrameRunsTheStepsAskedForAndDrawsOnce)
{
    NullRenderer renderer;
    director()->setRenderer(&renderer);
    Scene* scene = runScene();
    std::vector<float> dts;
    scene->schedule([&](float dt) { dts.push_back(dt); }, 0.0f, "t");
    // The start count is captured when the lambda is made, which leaves out the frame that
    // runScene drew.
    const auto drawn = [&renderer, start = renderer.getFramesFinished()] { return renderer.getFramesFinished() - start; };
    // Requests below 1 count as 1, so 0 and -3 still run one step.
    const struct {
        int asked, steps;
    } cases[] = {{1, 1}, {4, 4}, {2, 2}, {0, 1}, {-3, 1}};
    for (const auto& c : cases) {
        director()->setStepsPerFrame(c.asked);
        dts.clear();
        const auto before = director()->getTotalFrames();
        const int pictures = drawn();
        frames(1);
        EXPECT_EQ(static_cast<int>(dts.size()), c.steps) << c.asked;
        EXPECT_EQ(director()->getTotalFrames(), before + c.steps) << c.asked;
        EXPECT_EQ(drawn(), pictures + 1) << "one picture a frame";
    }

    director()->setStepsPerFrame(1000);
    dts.clear();
    // Relies on callbacks running in the order they were scheduled: "t" adds the third entry and
    // "stop" sees it within the same step. The other way round, a fourth entry would be added
    // before the frame ended.
    scene->schedule([&](float) { if (dts.size() == 3) director()->setStepsPerFrame(1); }, 0.0f, "stop");
    frames(1);
    EXPECT_EQ(dts.size(), 3u) << "the frame ends after the step that lowered the count";
    scene->unschedule("stop");

    // Asked for again, since the callback above has lowered the count to 1.
    director()->setStepsPerFrame(1000);
    dts.clear();
    scene->schedule([&](float) { if (dts.size() == 2) director()->end(); }, 0.0f, "end");
    frames(1);
    EXPECT_EQ(dts.size(), 2u) << "no step after the end";
    director()->reset();
    EXPECT_EQ(director()->getStepsPerFrame(), 1);
}
