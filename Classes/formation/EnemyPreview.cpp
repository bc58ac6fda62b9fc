/*
 * Fills the enemy's slot buttons with heroes and shows the battle value of each lane. The
 * constructor collects the buttons and gives each an empty record and hidden pictures; showLevel
 * or showTask then puts a new record on every slot it has data for, draws it and sums the lanes.
 * The record travels as the button's user object, which is where sumLanes reads it, so it must be
 * set before the sums are made.
 */
#include "Classes/formation/EnemyPreview.h"

#include <string>

#include "Classes/data/DBHelper.h"
#include "Classes/formation/BoardPieces.h"
#include "Classes/formation/FormationBoard.h"
#include "Classes/heroes/HeroFrame.h"
#include "Classes/shell/QualityMark.h"
#include "Classes/state/GameConst.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"

using engine::ui::Button;
using engine::ui::Helper;
using engine::ui::TextureResType;

EnemyPreview::EnemyPreview(engine::ui::Widget* root, const FormationBoard& board)
{
    for (int lane = 0; lane < formation::kLanes; ++lane) {
        // Lanes count from 0 but the layout's names from 1: lane 0 is enemyLine1 and lane 4 is
        // enemyLine5. A label that is not found stays null and is skipped by sumLanes.
        m_laneLabels[lane] = Helper::seekWidgetByPath<engine::ui::TextAtlas>(
            root, "panel_slate/enemyLine" + std::to_string(lane + 1) + "/value");
    }
    engine::ui::Widget* group = Helper::findWidgetByName(root, "enemy_group");
    for (engine::Node* child : group->getChildren()) {
        if (auto* slot = dynamic_cast<Button*>(child)) {
            slot->setUserObject(HeroInfo::create());
            slot->setTouchEnabled(false);
            BoardPieces::addSlotPictures(slot, true);
            m_slots.push_back(slot);
            // Tags 47 to 66 stand for slots 0 to 19. The range check keeps a button with another
            // tag from asking the board about a slot it does not have.
            const int index = slot->getTag() - kFirstEnemyTag;
            if (index >= 0 && index < formation::kSlots && board.isLocked(index)) {
                slot->loadTextureNormal(BoardPieces::kLockedFrame, TextureResType::PLIST);
            }
        }
    }
}

void EnemyPreview::showLevel(int levelId)
{
    for (Button* slot : m_slots) {
        HeroInfo* enemy = HeroInfo::create();
        enemy->initEnemyVariable(slot->getTag() - kFirstEnemyTag, levelId);
        slot->setUserObject(enemy);
        draw(slot, enemy);
    }
    sumLanes();
}

// The task's table says, row by row, which of its rows stands in each slot.
void EnemyPreview::showTask()
{
    const RowList rows = DBHelper::getTaskEnemyDate();
    for (Button* slot : m_slots) {
        // A tag below 47 gives a negative number, which becomes a huge one when cast to size_t, so
        // the single size check below rejects both ends.
        const std::size_t i = static_cast<std::size_t>(slot->getTag() - kFirstEnemyTag);
        if (i >= rows.size()) {
            continue;
        }
        // Two steps lead to the hero: if row 3 has ids 7, the slot with tag 50 shows the hero of
        // row 7. An ids outside the table leaves the slot as it was.
        const std::size_t k = static_cast<std::size_t>(DBHelper::toInt(rows[i], "ids"));
        if (k >= rows.size()) {
            continue;
        }
        const RowMap& row = rows[k];
        HeroInfo* enemy = HeroInfo::create();
        enemy->initEnemyTaskVariable(DBHelper::toInt(row, "hero_id"), DBHelper::toInt(row, "quality"),
                                     DBHelper::toInt(row, "level"));
        slot->setUserObject(enemy);
        draw(slot, enemy);
    }
    sumLanes();
}

void EnemyPreview::draw(Button* slot, const HeroInfo* enemy)
{
    // An id of -1 means that nobody stands here, so no picture is switched on.
    if (enemy->getHeroID() == -1) {
        return;
    }
    auto* portrait = static_cast<engine::ui::ImageView*>(slot->getChildByTag(BoardPieces::kPortraitTag));
    portrait->loadTexture(GameConst::shareConst()->getStringByHeroId(enemy->getHeroID(), enemy->getQuality()),
                          TextureResType::PLIST);
    portrait->setVisible(true);
    auto* value = static_cast<engine::ui::TextAtlas*>(slot->getChildByTag(BoardPieces::kValueTag));
    value->setString(std::to_string(enemy->getBattleValue()));
    value->setVisible(true);
    slot->getChildByTag(BoardPieces::kPlateTag)->setVisible(true);
    slot->loadTextureNormal(HeroFrame::pictureOf(enemy->getQuality(), false), TextureResType::PLIST);
    QualityMark::show(slot, enemy->getQuality());
}

// Lane by lane, in the order of the layout's slots.
void EnemyPreview::sumLanes()
{
    int sums[formation::kLanes] = {};
    int position = 0;
    for (Button* slot : m_slots) {
        const int value = static_cast<HeroInfo*>(slot->getUserObject())->getBattleValue();
        if (value != -1) {
            // The lane comes from the button's place in m_slots, not from its tag: the fourth
            // button is position 3 in lane 0, the fifth position 4 in lane 1. The group may hold
            // at most 20 buttons, since position 20 would give lane 5, past the end of sums.
            sums[formation::laneOf(position)] += value;
        }
        ++position;
    }
    for (int lane = 0; lane < formation::kLanes; ++lane) {
        if (m_laneLabels[lane]) {
            m_laneLabels[lane]->setString(std::to_string(sums[lane]));
        }
    }
}
