// A paused director draws its frames and runs no step: nothing scheduled, no action and no scene
// change moves, no frame is counted, and after the pause everything goes on as if it had not been.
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

} // namespace
