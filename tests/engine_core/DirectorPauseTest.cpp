// A paused director draws its frames and runs no step: nothing scheduled, no action and no scene
// change moves, no frame is counted, and after the pause everything goes on as if it had not been.
// Only a panel marked to step while paused, with what lies under it, goes on meanwhile.
#include "CoreTestSupport.h"
#include "engine/2d/Scheduler.h"
#include "engine/actions/MoveBy.h"
#include "engine/renderer/NullRenderer.h"

using namespace engine;
using coretest::CoreTest;

namespace {

using DirectorPauseTest = CoreTest;

TEST_F(DirectorPauseTest, APausedGameDrawsButRunsNoStepAndGoesOnWhereItStood)
{
    NullRenderer renderer;
    director()->setRenderer(&renderer);
    Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    int updates = 0;
    director()->getScheduler()->scheduleUpdate([&updates](float) { ++updates; }, node, 0, false);
    frames(10);
    const auto steps = director()->getTotalFrames();
    const float x = node->getPositionX();
    const int drawnBefore = renderer.getFramesFinished();

    director()->pause();
    director()->replaceScene(Scene::create());
    frames(100);
    EXPECT_EQ(director()->getTotalFrames(), steps);
    EXPECT_EQ(node->getPositionX(), x);
    EXPECT_EQ(updates, 10);
    EXPECT_EQ(director()->getRunningScene(), scene) << "not even the scene changes";
    EXPECT_EQ(renderer.getFramesFinished(), drawnBefore + 100) << "every frame is drawn";

    director()->resume();
    director()->setStepsPerFrame(4);
    frames(1);
    EXPECT_EQ(director()->getTotalFrames(), steps + 4);
    EXPECT_NE(director()->getRunningScene(), scene);
}

// Over the paused game a panel that steps while paused moves, updates and runs its timers, one
// step a drawn frame whatever the speed; its children go with it. The paused scene's nodes, plain
// targets and the frame count stand still, and the scene's own step is unchanged after the pause.
TEST_F(DirectorPauseTest, APanelThatStepsWhilePausedGoesOnOverThePausedGame)
{
    Scene* scene = runScene();
    Node* game = Node::create();
    Node* panel = Node::create();
    Node* button = Node::create();
    scene->addChild(game);
    scene->addChild(panel);
    panel->addChild(button);
    panel->setStepsWhilePaused(true);
    for (Node* node : {game, panel, button}) {
        node->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    }
    int gameUpdates = 0, plainUpdates = 0, panelUpdates = 0, buttonTicks = 0;
    Scheduler* scheduler = director()->getScheduler();
    scheduler->schedule([&gameUpdates](float) { ++gameUpdates; }, game, 0.0f, Scheduler::kRepeatForever, 0.0f, false,
                        "tick");
    scheduler->scheduleUpdate([&plainUpdates](float) { ++plainUpdates; }, &plainUpdates, 0, false);
    scheduler->schedule([&panelUpdates](float) { ++panelUpdates; }, panel, 0.0f, Scheduler::kRepeatForever, 0.0f, false,
                        "tick");
    scheduler->schedule([&buttonTicks](float) { ++buttonTicks; }, button, 0.0f, Scheduler::kRepeatForever, 0.0f, false,
                        "tick");
    frames(10);
    const auto steps = director()->getTotalFrames();
    const float gameX = game->getPositionX();

    director()->pause();
    director()->setStepsPerFrame(4);
    frames(20);
    EXPECT_EQ(director()->getTotalFrames(), steps) << "the paused frames are not counted";
    EXPECT_EQ(game->getPositionX(), gameX);
    EXPECT_EQ(gameUpdates, 10);
    EXPECT_EQ(plainUpdates, 10) << "a plain target belongs to the paused game";
    EXPECT_EQ(panelUpdates, 30);
    EXPECT_EQ(buttonTicks, 30) << "under the panel, one step a drawn frame";
    EXPECT_FLOAT_EQ(panel->getPositionX(), 30.0f);
    EXPECT_FLOAT_EQ(button->getPositionX(), 30.0f);

    director()->resume();
    director()->setStepsPerFrame(1);
    frames(5);
    EXPECT_EQ(director()->getTotalFrames(), steps + 5);
    EXPECT_FLOAT_EQ(game->getPositionX(), gameX + 5.0f) << "the game goes on from where it stood";
    EXPECT_EQ(gameUpdates, 15);
    EXPECT_EQ(panelUpdates, 35);
    EXPECT_FALSE(game->stepsWhilePaused());
    EXPECT_TRUE(button->stepsWhilePaused());
}

} // namespace
