// The difficulty row of the camp selection, as a player uses it: the level tapped is drawn in
// colour, kept only when the campaign starts, and named on the map's top bar from then on.
#include <gtest/gtest.h>

#include <string>

#include "Classes/map/MapScene.h"
#include "Classes/shell/SelectCampScene.h"
#include "Classes/data/CampaignDifficulty.h"
#include "engine/2d/Director.h"
#include "engine/2d/Scene.h"
#include "engine/2d/TransitionScene.h"
#include "engine/base/UserDefault.h"
#include "engine/ui/TextBMFont.h"
#include "engine/ui/Widget.h"
#include "support/GameFixture.h"
#include "support/UiExpect.h"
#include "layout/LayoutNames.h"

namespace CampUi = layout::SelectCampScene;
namespace MapUi = layout::MapScene;

namespace {

constexpr const char* kButtons[] = {"btn_easy", "btn_normal", "btn_hard"};
constexpr const char* kNames[] = {"EASY", "NORMAL", "HARD"};
constexpr int kNoKey = -100;

class DifficultyChoiceTest : public GameFixture {
protected:
    template <typename T>
    bool inFront(int limit)
    {
        for (int i = 0; i <= limit; ++i) {
            engine::Scene* scene = runningScene();
            auto* director = engine::Director::getInstance();
            if (scene && !scene->getChildren().empty() && dynamic_cast<T*>(scene->getChildren().front()) &&
                !dynamic_cast<engine::TransitionScene*>(director->getRunningScene()) && !director->getNextScene()) {
                return true;
            }
            ui().advanceFrames(1);
        }
        return false;
    }
    static int storedLevel() { return engine::UserDefault::getInstance()->getIntegerForKey(CampaignDifficulty::kKey, kNoKey); }
    std::string topBarLevel()
    {
        auto* label = ui().findAs<engine::ui::TextBMFont>(layout::path(MapUi::bound_top, MapUi::fnt_difficulty));
        return label ? label->getString() : "no label";
    }
};

TEST_F(DifficultyChoiceTest, NormalIsChosenAtFirstAndTheTappedLevelIsInColour)
{
    startAt([] { return SelectCampScene::scene(); });
    for (int level = 0; level < CampaignDifficulty::kLevels; ++level) {
        EXPECT_EQ(ui().find(kButtons[level])->isGray(), level != CampaignDifficulty::kNormal) << kButtons[level];
        EXPECT_TRUE(isOnTheScreen(ui().find(kButtons[level])));
    }
    for (int chosen : {CampaignDifficulty::kHard, CampaignDifficulty::kEasy}) {
        ASSERT_TRUE(passes(ui().tap(kButtons[chosen])));
        for (int level = 0; level < CampaignDifficulty::kLevels; ++level) {
            EXPECT_EQ(ui().find(kButtons[level])->isGray(), level != chosen) << kButtons[level] << " with " << kNames[chosen];
        }
    }
    EXPECT_EQ(storedLevel(), kNoKey) << "nothing is kept before the campaign starts";
}

// Each level, tapped before a camp that cannot be played and then the human camp, is kept when
// the campaign starts (in place of what an earlier campaign kept) and shown on the top bar of the
// map the start leads to.
TEST_F(DifficultyChoiceTest, TheLevelIsKeptWhenTheCampaignStartsAndTheMapNamesIt)
{
    for (int level = 0; level < CampaignDifficulty::kLevels; ++level) {
        SCOPED_TRACE(kNames[level]);
        const int before = (level + 1) % CampaignDifficulty::kLevels;  // an earlier campaign's
        engine::UserDefault::getInstance()->setIntegerForKey(CampaignDifficulty::kKey, before);
        startAt([] { return SelectCampScene::scene(); });
        ASSERT_TRUE(passes(ui().tap(kButtons[level])));
        ASSERT_TRUE(passes(ui().tap(CampUi::btn_dark)));
        ASSERT_TRUE(passes(ui().tap(CampUi::btn_start)));
        ui().advanceFrames(10);
        EXPECT_EQ(storedLevel(), before) << "the dark camp starts nothing";
        ASSERT_TRUE(passes(ui().tap(layout::path(CampUi::dialog, CampUi::btn_close))));
        ui().advanceFrames(10);
        ASSERT_TRUE(passes(ui().tap(CampUi::btn_human)));
        ASSERT_TRUE(passes(ui().tap(CampUi::btn_start)));
        EXPECT_EQ(storedLevel(), level);
        ASSERT_TRUE(inFront<MapScene>(400));
        EXPECT_EQ(topBarLevel(), kNames[level]);
    }
}

// A player whose settings come from before the levels plays Normal, and the map says so.
TEST_F(DifficultyChoiceTest, AMapWithoutAChosenLevelShowsNormal)
{
    startAt([] { return MapScene::scene(); });
    EXPECT_EQ(topBarLevel(), "NORMAL");
    EXPECT_EQ(storedLevel(), kNoKey);
}

} // namespace
