// The rank marks I to V in the map's panels, as a player sees them: on every hero button of the
// role panel and on every recruitment offer, each the rank of its hero's quality.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "Classes/data/DBHelper.h"
#include "Classes/data/Tables.h"
#include "Classes/heroes/HeroInfo.h"
#include "Classes/heroes/HeroManager.h"
#include "Classes/map/RolePanel.h"
#include "engine/ui/ScrollView.h"
#include "map/MapPanelFixture.h"
#include "support/ShownRank.h"
#include "layout/LayoutNames.h"

namespace MapUi = layout::MapScene;

namespace {

// Compares the rank drawn on a widget, as shownRank reads it, with the quality in the data behind
// that widget. For the role panel the test plants its own roster and takes the quality from the
// HeroInfo attached to each button. For recruitment it lets the game make the offers and reads
// them back from the database.
class PanelQualityMarksTest : public MapPanelFixture {};

TEST_F(PanelQualityMarksTest, EveryHeroOfTheRolePanelShowsTheRankOfItsQuality)
{
    boot();
    execOnSave("DELETE FROM hero_package");
    for (int quality = 1; quality <= 5; ++quality) {
        // Five rows of the same hero differ only in id and quality, so a rank can't come from the
        // hero's kind.
        execOnSave("INSERT INTO hero_package (id, hero_id, quality, num) VALUES (" + std::to_string(quality) + ", 100, " +
                   std::to_string(quality) + ", 1)");
    }
    // The save was changed after the boot, so the tables are refreshed and the hero manager
    // dropped before the map builds its panel from them.
    Tables::getTables()->refreshTablePackAllDate();
    HeroManager::destroyInstance();
    enterMap();
    tapAndSettle(MapUi::btn_role);
    // Ranks 1 to 5 index the array directly, and slot 0 isn't checked.
    int seen[6] = {};
    for (engine::Node* button : map()->getRolePanel()->getList(0)->getChildren()) {
        const auto* hero = static_cast<const HeroInfo*>(button->getUserObject());
        EXPECT_EQ(shownRank(button), hero->getQuality()) << button->getName();
        ++seen[shownRank(button)];
    }
    // A count of exactly one per rank also catches a missing or doubled button, which the
    // comparison inside the loop would let through.
    for (int quality = 1; quality <= 5; ++quality) EXPECT_EQ(seen[quality], 1) << "rank " << quality;
}

TEST_F(PanelQualityMarksTest, EveryRecruitmentOfferShowsTheRankOfItsQuality)
{
    enterMap();
    tapAndSettle(MapUi::btn_employ);
    tapAndSettle(MapUi::select_0);
    // Read only after the site is chosen, so that the row holds the offers now on the tabs.
    const TABLE_SAVE_EMPLOY offers = DBHelper::getTableEmployDate().value();
    // Kept in tab order, so that one index serves both the widget's name and its quality.
    const std::array<int, 5> qualities = {offers.employ_tab0_quality, offers.employ_tab1_quality,
                                          offers.employ_tab2_quality, offers.employ_tab3_quality,
                                          offers.employ_tab4_quality};
    for (int i = 0; i < 5; ++i) {
        engine::ui::Widget* tab = ui().find("bound_employ1/tab" + std::to_string(i));
        ASSERT_NE(tab, nullptr) << i;
        EXPECT_EQ(shownRank(tab), qualities[static_cast<std::size_t>(i)]) << "offer " << i;
    }
}

} // namespace
