/*
 * Changes progress through each manager, restarts the game and checks that the newly created
 * managers read the same state back from the save. Changes made directly in a manager's fields
 * need its save call before the restart. Nothing fetched earlier is used afterwards: the managers
 * are requested again and the task tabs are compared through a copy.
 */
#include <gtest/gtest.h>

#include "GameConst.h"
#include "GameDataFixture.h"
#include "Tables.h"
#include "TalentManager.h"
#include "TaskManager.h"

namespace {

using RestartTest = GameDataFixture;

TEST_F(RestartTest, ProgressSurvivesARestart)
{
    GameConst* state = GameConst::shareConst();
    state->addExpUpdate(130);  // level 2 with 30 left over
    state->expendCoin(700);
    state->addGameDiamond(5);
    state->expendDay(45);      // into month 2
    state->expendDay(3);
    state->setNewEmployMark(true);
    state->addGameCoin(0);     // a later flush carries the unflushed keys too
    Tables::getTables()->addAHeroToPakcage(103, 4);
    DBHelper::updateLevelStatus(0, 1090, 5);
    // The record is filled by position: save id, relist, flag, then five pairs that start with a
    // hero id. The third pair's 102 is what employ_tab2 returns below.
    DBHelper::saveTableEmployDate({1, 1, 2, 100, 2, 101, 3, 102, 1, -1, 1, -1, 1});
    // Entry 6 is the one isTaskPrometheusUnlock reads, and 2 means in effect.
    TalentManager::shareManager()->m_nTalentStatus[6] = 2;
    TalentManager::shareManager()->saveTalentCityDate();
    TaskManager* tasks = TaskManager::shareManager();
    const std::vector<int> tabs(tasks->m_nTabDetailId[0], tasks->m_nTabDetailId[0] + 5);

    restart();

    GameConst* again = GameConst::shareConst();
    EXPECT_NE(again, nullptr);
    EXPECT_EQ(again->getTheGameLevel(), 2);
    EXPECT_EQ(again->getTheGameExp(), 30);
    EXPECT_EQ(again->getGameCoin(), 2300);
    EXPECT_EQ(again->getGameDiamond(), 35);
    EXPECT_EQ(again->getTimeDay(), 4);
    EXPECT_EQ(again->getTimeMonth(), 2);
    EXPECT_EQ(again->getTimeYear(), 1700);
    EXPECT_TRUE(again->isNewEmployMark());
    ASSERT_EQ(Tables::getTables()->m_vecHeroPackage.size(), 4u);
    EXPECT_EQ(Tables::getTables()->getHeroPackage(3)->hero_id, 103);
    // The new hero reads level 2 because roster rows take the player's level, which the 130
    // experience raised.
    EXPECT_EQ(Tables::getTables()->getHeroPackage(3)->level, 2);
    EXPECT_EQ(DBHelper::getLevelSaveStatus(0, 1090), 5);
    // Cities 1000 and 1010 are occupied from the start; state 5 written for 1090 adds it to the
    // taxed ones, for 670 in total.
    EXPECT_EQ(GameConst::getCityOccupyTaxCnt(), 120 + 150 + 400);
    EXPECT_EQ(DBHelper::getTableEmployDate().employ_tab2, 102);
    EXPECT_TRUE(TalentManager::shareManager()->isTaskPrometheusUnlock());
    TaskManager* tasksAgain = TaskManager::shareManager();
    EXPECT_EQ(std::vector<int>(tasksAgain->m_nTabDetailId[0], tasksAgain->m_nTabDetailId[0] + 5), tabs);
    EXPECT_EQ(tasksAgain->m_nLevel1[0], 2);
}

} // namespace
