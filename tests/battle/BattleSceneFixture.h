#pragma once

#include <array>

#include <gtest/gtest.h>

#include "Classes/battle/BattleWarScene.h"
#include "Classes/heroes/HeroManager.h"
#include "Classes/shell/AssetLoader.h"
#include "engine/2d/Scene.h"
#include "support/GameFixture.h"

// The battle scene as a player reaches it: the game launched and what the menu preloads before
// any battle loaded (the units' animations among the rest); the test sets up the battle, then
// startBattle() runs the scene.
class BattleSceneFixture : public GameFixture {
protected:
    static constexpr int kFootmen = 0;  // package ids of the starting roster: four footmen, three archers
    static constexpr int kArchers = 1;
    using Formation = std::array<int, 20>;

    static Formation emptyFormation()
    {
        Formation ids;
        ids.fill(-1);
        return ids;
    }
    // One hero on the front line of every lane, archers behind the first two.
    static Formation startingFormation()
    {
        Formation ids = emptyFormation();
        for (int lane = 0; lane < 5; ++lane) {
            ids[lane * 4 + 3] = lane < 4 ? kFootmen : kArchers;
        }
        ids[0 * 4 + 2] = kArchers;
        ids[1 * 4 + 2] = kArchers;
        return ids;
    }

    void SetUp() override
    {
        GameFixture::SetUp();
        boot(m_frameWidth, 720);
        while (AssetLoader::getInstance()->loadResSync() < 100) {
        }
    }
    void TearDown() override
    {
        // The roster the battle read stays with the hero manager, which the fixture keeps.
        HeroManager::destroyInstance();
        GameFixture::TearDown();
    }

    void startBattle()
    {
        startAt(BattleWarScene::scene());
        ASSERT_FALSE(HasFatalFailure());
        m_pBattle = dynamic_cast<BattleWarScene*>(runningScene()->getChildren().front());
        ASSERT_NE(m_pBattle, nullptr);
    }

    BattleWarScene* m_pBattle = nullptr;
    int m_frameWidth = 960;  // a test of another screen shape sets it in its constructor
};
