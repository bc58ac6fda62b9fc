// The one place that changes scenes: a way out that the launch never said how to make leaves the
// running scene in front with a line saying what is missing, instead of an empty screen.
#include <gtest/gtest.h>

#include "Classes/map/MapScene.h"
#include "Classes/shell/SceneFlow.h"
#include "Classes/shell/SceneRoster.h"
#include "engine/2d/Scene.h"
#include "engine/base/LogCapture.h"
#include "support/GameFixture.h"

namespace {

class SceneFlowTest : public GameFixture {
protected:
    void TearDown() override
    {
        SceneRoster::install();  // the makers are the game's; the next test finds them whole
        GameFixture::TearDown();
    }
    bool mapInFront() const
    {
        engine::Scene* scene = runningScene();
        return scene && !scene->getChildren().empty() && dynamic_cast<MapScene*>(scene->getChildren().front());
    }
};

TEST_F(SceneFlowTest, AWayToASceneNobodyMakesKeepsTheRunningSceneAndSaysSo)
{
    boot();
    startAt([] { return MapScene::scene(); });
    ASSERT_TRUE(mapInFront());
    SceneFlow::setMaker(SceneFlow::Screen::Board, {});
    engine::LogCapture log;
    SceneFlow::cutToBoard();
    ui().advanceFrames(5);
    EXPECT_TRUE(mapInFront());
    EXPECT_TRUE(log.contains("SceneFlow: no way to make scene")) << log.text();
}

TEST_F(SceneFlowTest, TheLaunchTellsHowEverySceneIsMade)
{
    boot();
    startAt([] { return MapScene::scene(); });
    engine::LogCapture log;
    SceneFlow::cutToBoard();
    ui().advanceFrames(5);
    EXPECT_FALSE(mapInFront()) << "the board came";
    EXPECT_FALSE(log.contains("SceneFlow: no way")) << log.text();
}

} // namespace
