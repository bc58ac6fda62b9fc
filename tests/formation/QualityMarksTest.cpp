// The rank marks I to V on the formation board, as a player sees them: on every frame that shows a hero's quality by its colour (roster lists, the player's and the
// enemy's slots, the hero being dragged), and on no empty slot.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/data/Tables.h"
#include "Classes/formation/BattleScene.h"
#include "Classes/heroes/HeroInfo.h"
#include "Classes/heroes/HeroManager.h"
#include "Classes/shell/QualityMark.h"
#include "Classes/state/GameConst.h"
#include "engine/2d/Scene.h"
#include "engine/base/UserDefault.h"
#include "engine/renderer/OffscreenRenderer.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"
#include "support/GameFixture.h"
#include "support/PictureChecks.h"
#include "support/ShownRank.h"
#include "support/UiExpect.h"
#include "layout/LayoutNames.h"

namespace BoardUi = layout::BattleScene;

namespace {

class QualityMarksTest : public GameFixture {
protected:
    // A roster of one hero of each quality, package ids 0 to 4 in quality order, on the board of a
    // city battle, past its teaching.
    BattleScene* openBoardWithEveryQuality()
    {
        engine::UserDefault::getInstance()->setBoolForKey("save_teach_battle", false);
        engine::UserDefault::getInstance()->flush();
        execOnSave("DELETE FROM hero_package");
        for (int quality = QualityMark::kLowest; quality <= QualityMark::kHighest; ++quality) {
            execOnSave("INSERT INTO hero_package (id, hero_id, quality, num) VALUES (" + std::to_string(quality) +
                       ", 100, " + std::to_string(quality) + ", 1)");
        }
        Tables::getTables()->refreshTablePackAllDate();
        HeroManager::destroyInstance();
        boot();
        state()->m_nBattleType = 0;
        state()->m_nBattleLevelId = 1060;
        startAt(BattleScene::scene());
        return board();
    }

    BattleScene* board() const
    {
        engine::Scene* scene = runningScene();
        return scene ? dynamic_cast<BattleScene*>(scene->getChildren().front()) : nullptr;
    }

    // Every node in sight that shows the mark of `quality`.
    static void collectShownRank(const engine::Node* node, int quality, std::vector<const engine::Node*>& out)
    {
        const auto* widget = dynamic_cast<const engine::ui::Widget*>(node);
        if (!node->isVisible() || (widget && !widget->isEnabled())) return;
        if (shownRank(node) == quality) out.push_back(node);
        for (const engine::Node* child : node->getChildren()) collectShownRank(child, quality, out);
    }
    static int enemyQualityOf(const engine::Node* slot)
    {
        const auto* enemy = dynamic_cast<const HeroInfo*>(slot->getUserObject());
        return enemy && enemy->getHeroID() != -1 ? enemy->getQuality() : 0;
    }
    // Package ids follow the roster's order, which is by quality here.
    static int qualityOfPackage(int packageId) { return packageId == -1 ? 0 : packageId + 1; }
};

TEST_F(QualityMarksTest, EveryFrameOfAHeroOnTheBoardShowsItsRank)
{
    ASSERT_NE(openBoardWithEveryQuality(), nullptr);
    ASSERT_TRUE(passes(ui().tap(BoardUi::btn_pop)));
    ui().advanceFrames(35);
    for (int id = 0; id < 5; ++id) {
        engine::ui::Widget* listed = ui().find("hero_" + std::to_string(id));
        ASSERT_NE(listed, nullptr) << id;
        EXPECT_EQ(shownRank(listed), id + 1) << "list button of package " << id;
    }

    int enemies = 0;
    for (engine::Node* slot : ui().find(BoardUi::enemy_group)->getChildren()) {
        if (slot->getTag() < BattleScene::kFirstEnemyTag) continue;
        EXPECT_EQ(shownRank(slot), enemyQualityOf(slot)) << "enemy slot " << slot->getTag();
        enemies += enemyQualityOf(slot) != 0;
    }
    EXPECT_GT(enemies, 0);

    const engine::Vec2 from = ui().find("hero_4")->getWorldCenter();
    const engine::Vec2 to = ui().find(layout::path(BoardUi::hero_group, BoardUi::slot3))->getWorldCenter();
    ASSERT_TRUE(passes(ui().press("hero_4")));
    for (int step = 1; step <= 8; ++step) {
        ui().moveTo(from + (to - from) * (static_cast<float>(step) / 8.0f));
        ui().advanceFrames(1);
    }
    std::vector<const engine::Node*> ranked;
    collectShownRank(runningScene(), 5, ranked);
    ASSERT_EQ(ranked.size(), 2u) << "the list button and the hero being dragged";
    ui().release();  // a drop off the list button: the board takes it, not the button
    ui().advanceFrames(1);

    int filled = 0;
    for (int s = 0; s < 20; ++s) {
        engine::ui::Widget* slot = ui().find("hero_group/slot" + std::to_string(s));
        if (!slot) continue;
        const int quality = qualityOfPackage(board()->board().packageAt(s));
        EXPECT_EQ(shownRank(slot), quality) << "slot " << s;
        filled += quality != 0;
    }
    EXPECT_EQ(filled, 1);
    if (std::getenv("ZORVANEL_SCREENSHOT_DIR")) {
        ASSERT_TRUE(passes(ui().tap(BoardUi::btn_sort_auto)));
        ui().advanceFrames(60);
        keepScreenshot(renderer(), "board-ranks");
    }
}

} // namespace
