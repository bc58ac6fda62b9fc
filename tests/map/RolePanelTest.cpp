// The role panel as a player uses it: opened from the map's role button, its lists of the
// roster, a hero selected and shown, closed again.
#include <gtest/gtest.h>

#include "Classes/data/DBHelper.h"
#include "Classes/heroes/HeroInfo.h"
#include "Classes/heroes/HeroManager.h"
#include "Classes/map/RolePanel.h"
#include "Classes/shell/SoundPaths.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ScrollView.h"
#include "tests/map/MapPanelFixture.h"
#include "layout/LayoutNames.h"

namespace MapUi = layout::MapScene;

namespace {

using engine::ui::Button;

// Opens the role panel as a player does and compares its lists, selection and labels with the hero
// manager and the database. The rule that places the buttons is tested on its own, without a map.
// Tests that need a certain roster write it to the save before entering the map, and the panel is
// then opened with the role button. Each list button carries its HeroInfo as user object, which is
// how a test gets from a button to the values its labels must show.
class RolePanelTest : public MapPanelFixture {
protected:
    // Needs the map to be entered, since the panel is reached through it.
    RolePanel& panel() { return *map()->getRolePanel(); }
    // Takes the buttons that exist at the moment of the call. With a long roster these are only
    // the ones in sight, not one for each hero.
    std::vector<Button*> listButtons(int list)
    {
        std::vector<Button*> buttons;
        for (engine::Node* node : panel().getList(list)->getChildren()) buttons.push_back(static_cast<Button*>(node));
        return buttons;
    }
    const HeroInfo* infoOf(Button* button) { return static_cast<HeroInfo*>(button->getUserObject()); }
};

// The cases follow one rule: x is 60 plus 100 for each column, and y is the top offset plus 50
// plus 90 for each row below the button. Button 4 of 5 is on the last of two rows: 150 + 50 = 200.
// Button 0 of 5 has one row below it: 150 + 50 + 90 = 290.
TEST(RoleListPlaces, FourToARowFromTheTopOfTheList)
{
    struct Case {
        int k, buttons;
        float x, y;
    } const cases[] = {
        {0, 1, 60, 280},  {3, 4, 360, 280},                                       // one row: top offset 230
        {0, 5, 60, 290},  {1, 5, 160, 290}, {3, 5, 360, 290}, {4, 5, 60, 200},   // two rows: 150
        {8, 9, 60, 120},                                                          // three rows: 70
        {0, 13, 60, 320}, {12, 13, 60, 50},                                       // four rows and more: 0
    };
    for (const Case& c : cases) {
        const engine::Vec2 place = RolePanel::placeOf(c.k, c.buttons);
        EXPECT_EQ(place.x, c.x) << c.k << " of " << c.buttons;
        EXPECT_EQ(place.y, c.y) << c.k << " of " << c.buttons;
    }
}

TEST_F(RolePanelTest, OpeningShowsAllHeroesWithTheFirstSelectedClearsTheSignAndStopsTheClock)
{
    // Set before the map is entered, so that the sign is already on the role button when the test
    // looks for it.
    state()->setNewRoleMark(true);
    enterMap();
    ASSERT_TRUE(ui().find(layout::path(MapUi::btn_role, MapUi::sign2)) != nullptr);
    tapAndSettle(MapUi::btn_role);
    EXPECT_TRUE(ui().isShown(MapUi::bound_role));
    EXPECT_FALSE(state()->isNewRoleMark());
    EXPECT_FALSE(ui().isShown(layout::path(MapUi::btn_role, MapUi::sign2)));
    EXPECT_EQ(trackedEvents().back(), (std::pair<std::string, std::string>{"page", "role"}));

    EXPECT_TRUE(ui().isShown(MapUi::scroll_all));
    EXPECT_FALSE(ui().isShown(MapUi::scroll_magic));
    const std::vector<Button*> all = listButtons(0);
    // Equal counts need a roster short enough for every hero to have a button at once.
    ASSERT_EQ(all.size(), HeroManager::shareManager()->getArrayAllHeroes().size());
    ASSERT_FALSE(all.empty());
    const HeroInfo* first = infoOf(all.front());
    EXPECT_EQ(panel().getSelectedButton(), all.front());
    EXPECT_EQ(label(MapUi::life_nums), std::to_string(first->getLife()));
    EXPECT_EQ(label(MapUi::attack_min_nums), std::to_string(first->getAttackMin()));
    EXPECT_EQ(label(MapUi::attack_max_nums), std::to_string(first->getAttackMax()));
    EXPECT_EQ(label(layout::path(MapUi::bound_name, MapUi::fnt_name)), DBHelper::getHeroNameByHeroId(first->getHeroID()));
    EXPECT_NE(label(MapUi::txt), "");

    // Taken with the panel already open, so any later change would mean that the clock runs behind
    // it.
    const int day = state()->getTimeDay(), progress = state()->getTimeLoadingPre();
    ui().advanceFrames(400);
    EXPECT_EQ(state()->getTimeDay(), day);
    EXPECT_EQ(state()->getTimeLoadingPre(), progress);
    tapAndSettle(layout::path(MapUi::bound_role, MapUi::btn_close));
    EXPECT_FALSE(ui().isShown(MapUi::bound_role));
    EXPECT_TRUE(map()->isTimeRun());
    ui().advanceFrames(5);
    // Five frames are enough to move a running clock, so the 400 frames without a change above
    // were really the panel holding it.
    EXPECT_GT(state()->getTimeLoadingPre(), progress);
}

TEST_F(RolePanelTest, AHeroKindWithNoneLeftIsHiddenAndTheNextClosesUp)
{
    // Only the first row has a count of 0; the other four must stay visible, among them two more
    // of the same hero in other qualities.
    execOnSave("DELETE FROM hero_package;"
               "INSERT INTO hero_package (id, hero_id, quality, num) VALUES "
               "(1, 100, 1, 0), (2, 102, 1, 2), (3, 100, 2, 1), (4, 102, 2, 1), (5, 100, 3, 1);");
    enterMap();
    tapAndSettle(MapUi::btn_role);
    std::vector<Button*> shown;
    for (Button* button : listButtons(0)) {
        // A button with no heroes left stays in the list but is disabled, so the list still has
        // five children.
        EXPECT_EQ(button->isEnabled(), infoOf(button)->getNums() != 0);
        if (button->isEnabled()) shown.push_back(button);
    }
    ASSERT_EQ(shown.size(), 4u);
    // The four shown take places 0 to 3 of five: x from 60 to 360, all at y 290. Counting only the
    // shown ones would make it one row at y 280.
    for (std::size_t k = 0; k < shown.size(); ++k) {
        // Rows are counted over all five buttons: two rows, the four shown on the first.
        EXPECT_EQ(shown[k]->getPosition(), RolePanel::placeOf(static_cast<int>(k), 5)) << k;
        EXPECT_EQ(static_cast<engine::ui::TextAtlas*>(engine::ui::Helper::findWidgetByName(shown[k], "nums_pop"))
                      ->getString(),
                  std::to_string(infoOf(shown[k])->getNums()));
    }
}

TEST_F(RolePanelTest, TheMagicTabShowsItsListAndSelectsTheFirstHeroOfAllAndASecondHeroTakesTheSelection)
{
    enterMap();
    tapAndSettle(MapUi::btn_role);
    const std::vector<Button*> all = listButtons(0);
    // The test taps the second hero, so it needs at least two.
    ASSERT_GE(all.size(), 2u);
    ASSERT_TRUE(passes(ui().tap("scroll_all/" + all[1]->getName())));
    EXPECT_EQ(panel().getSelectedButton(), all[1]);
    EXPECT_EQ(label(layout::path(MapUi::bound_name, MapUi::fnt_name)), DBHelper::getHeroNameByHeroId(infoOf(all[1])->getHeroID()));
    // The name plate outlives the animations that replace each other beside it.
    ASSERT_TRUE(passes(ui().tap("scroll_all/" + all[0]->getName())));
    EXPECT_EQ(label(layout::path(MapUi::bound_name, MapUi::fnt_name)), DBHelper::getHeroNameByHeroId(infoOf(all[0])->getHeroID()));

    ASSERT_TRUE(passes(ui().tap(MapUi::tab_magic)));
    // List 3 is the magic list; list 0, used above, holds all heroes.
    EXPECT_EQ(panel().getShownList(), 3);
    EXPECT_TRUE(ui().isShown(MapUi::scroll_magic));
    EXPECT_FALSE(ui().isShown(MapUi::scroll_all));
    // The selected button belongs to the list of all heroes although that list is now hidden. The
    // comparison relies on the buttons surviving the change of tab.
    EXPECT_EQ(panel().getSelectedButton(), all[0]);
    EXPECT_EQ(effectsPlayed().back(), SoundPaths::kBtnTab);
}

// A roster of hundreds: each list holds buttons only for the heroes in sight; one far down is
// scrolled to and chosen, and stays chosen across scrolling away and back.
TEST_F(RolePanelTest, ALongRosterBuildsOnlyTheButtonsInSightAndAHeroFarDownIsScrolledToAndChosen)
{
    std::string values;
    for (int k = 0; k < 300; ++k) {
        // Ids run from 1 to 300, the hero changes with every row and the quality after every
        // seven. For k = 40 this gives id 41, hero 100 + 5 = 105 and quality 1 + 5 % 5 = 1.
        values += (k ? ", (" : "(") + std::to_string(k + 1) + ", " + std::to_string(100 + k % 7) + ", " +
                  std::to_string(1 + k / 7 % 5) + ", 1)";
    }
    execOnSave("DELETE FROM hero_package; INSERT INTO hero_package (id, hero_id, quality, num) VALUES " + values + ";");
    enterMap();
    tapAndSettle("btn_role");
    ASSERT_EQ(HeroManager::shareManager()->getArrayAllHeroes().size(), 300u);
    // All lists are checked, the hidden ones too, since each could build its buttons in full. The
    // limit of 24 is six rows of four.
    for (int list = 0; list < RolePanel::kLists; ++list) {
        EXPECT_LE(panel().getList(list)->getChildrenCount(), 24u) << "a few rows of four, not hundreds; list " << list;
    }
    // Index 280 is in row 70 of 75, far below the first view. The button's name comes from the
    // hero's table id, not from its place in the list.
    const std::string far = "hero_" + std::to_string(HeroManager::shareManager()->getArrayAllHeroes()[280]->getTableId());
    EXPECT_FALSE(ui().isShown("scroll_all/" + far));
    // Scrolling has to come before the tap, because the hero has no button to tap until its row is
    // in sight.
    ASSERT_TRUE(passes(ui().scrollToRow("scroll_all/" + far)));
    ASSERT_TRUE(passes(ui().tap("scroll_all/" + far)));
    // The button is looked up again by name; a pointer kept from before a scroll could by now
    // stand for another hero.
    EXPECT_EQ(panel().getSelectedButton(), ui().find("scroll_all/" + far));
    const HeroInfo* chosen = infoOf(panel().getSelectedButton());
    EXPECT_EQ(label("bound_name/fnt_name"), DBHelper::getHeroNameByHeroId(chosen->getHeroID()));

    ASSERT_TRUE(passes(ui().scrollToRow("scroll_all/hero_0")));
    EXPECT_EQ(panel().getSelectedButton(), nullptr) << "its button shows another hero now";
    ASSERT_TRUE(passes(ui().scrollToRow("scroll_all/" + far)));
    // The choice is remembered apart from the button: it had no button while the hero was out of
    // sight, and it gets one again when the row returns.
    EXPECT_EQ(panel().getSelectedButton(), ui().find("scroll_all/" + far)) << "chosen again in sight";
}

} // namespace
