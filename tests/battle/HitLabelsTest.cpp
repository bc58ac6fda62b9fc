// The words over a crowded fight as the player sees them: no "CRIT!", "DODGE", "WIN" or "LOSE"
// covers another while it shows.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/battle/BattleManager.h"
#include "Classes/battle/BattleWarScene.h"
#include "Classes/battle/HitLabels.h"
#include "Classes/data/DBHelper.h"
#include "Classes/data/Tables.h"
#include "Classes/heroes/HeroManager.h"
#include "Classes/state/GameConst.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/TextureCache.h"
#include "engine/armature/ArmatureAnimation.h"
#include "battle/BattleSceneFixture.h"
#include "support/PictureChecks.h"

namespace {

// One number serves for the rows put in the save and for the formation slots filled, so each slot
// gets a unit of its own.
constexpr int kRosterSize = 20;

// Runs the whole battle scene rather than a single lane, since words of neighbouring lanes can
// cover each other too.
class HitLabelsTest : public BattleSceneFixture {
protected:
    // Twenty assassins of the best quality (they dodge and strike critically most often) on every
    // slot, against the final city's twenty.
    void startCrowdedBattle()
    {
        // Builds one value list for a single INSERT: the first pass gives "(1, 104, 5, 1)", the
        // second adds ", (2, 104, 5, 1)", and so on to id 20.
        std::string rows;
        for (int i = 1; i <= kRosterSize; ++i) {
            rows += (i > 1 ? ", (" : "(") + std::to_string(i) + ", 104, 5, 1)";
        }
        execOnSave("DELETE FROM hero_package; INSERT INTO hero_package (id, hero_id, quality, num) VALUES " + rows + ";");
        // The save was changed directly, so the tables are refreshed and the hero manager dropped
        // before the battle starts; otherwise units loaded earlier could take the field.
        Tables::getTables()->refreshTablePackAllDate();
        HeroManager::destroyInstance();
        Formation formation;
        for (int slot = 0; slot < kRosterSize; ++slot) {
            formation[static_cast<std::size_t>(slot)] = slot;
        }
        DBHelper::saveMemoryQuene(formation.data());
        state()->m_nBattleType = 0;
        state()->m_nBattleLevelId = 1140;
        startBattle();
    }

    // The words showing, found in the lanes themselves: every hit sign and every result word
    // whose movement plays, as boxes on the screen.
    std::vector<engine::Rect> wordsShown() const
    {
        // Signs are recognised by their picture: a sprite counts when it holds the very texture
        // the cache keeps under that key.
        engine::TextureCache* cache = engine::TextureCache::getInstance();
        const engine::Texture2D* dodge = cache->getTextureForKey("shanbi.png");
        const engine::Texture2D* critical = cache->getTextureForKey("baoji.png");
        std::vector<engine::Rect> boxes;
        for (const auto& line : m_pBattle->getBattleManager()->getLines()) {
            for (engine::Node* child : line->getChildren()) {
                auto* sprite = dynamic_cast<engine::Sprite*>(child);
                if (sprite && (sprite->getTexture() == dodge || sprite->getTexture() == critical)) {
                    boxes.push_back(onScreen(line.get(), sprite->getBoundingBox()));
                }
            }
            // A result word counts only while its movement plays. One that has come to rest is
            // left out even if still visible, which lets the test's loop find a frame without
            // words.
            engine::Armature* word = line->getWinLose();
            if (word && word->isVisible() && word->getAnimation()->isPlaying()) {
                boxes.push_back(onScreen(line.get(), word->getBoundingBox()));
            }
        }
        return boxes;
    }
    // Only the corner is converted and the size is taken over as it is, so the box is right only
    // for lanes drawn unscaled and unrotated.
    static engine::Rect onScreen(const engine::Node* lane, const engine::Rect& box)
    {
        const engine::Vec2 origin = lane->convertToWorldSpace(box.origin);
        return engine::Rect(origin.x, origin.y, box.size.width, box.size.height);
    }
};

TEST_F(HitLabelsTest, NoWordCoversAnotherInACrowdedFight)
{
    startCrowdedBattle();
    int most = 0;
    int frames = 0;
    // The limit is 7200 frames, two minutes at 60 a second, so a battle that never ends cannot
    // hang the test.
    for (; frames < 60 * 120; ++frames) {
        ui().advanceFrames(1);
        const std::vector<engine::Rect> boxes = wordsShown();
        // Starting b after a compares each pair once and no box with itself: 8 boxes make 28
        // comparisons.
        for (std::size_t a = 0; a < boxes.size(); ++a) {
            for (std::size_t b = a + 1; b < boxes.size(); ++b) {
                ASSERT_FALSE(HitLabels::overlap(boxes[a], boxes[b]))
                    << "frame " << frames << ": words at (" << boxes[a].origin.x << ", " << boxes[a].origin.y
                    << ") and (" << boxes[b].origin.x << ", " << boxes[b].origin.y << ")";
            }
        }
        // The picture is taken only when the count beats every earlier frame, so the last one
        // taken shows the fullest moment.
        if (static_cast<int>(boxes.size()) > most) {
            most = static_cast<int>(boxes.size());
            keepScreenshot(renderer(), "battle-crowded-words");
        }
        const BATTLEWAR_STATUS status = m_pBattle->getStatus();
        // The result alone does not end the loop, because words may still be playing when the
        // battle is decided.
        if ((status == BATTLEWAR_WIN || status == BATTLEWAR_LOSE) && wordsShown().empty()) {
            break;
        }
    }
    EXPECT_GE(most, 8) << "a crowded fight shows many words at once";
    // Compares the manager's own record with the screen: a box still held after its word has gone
    // would fail here.
    EXPECT_EQ(m_pBattle->getBattleManager()->getHitLabels().liveBoxes().size(), 0u) << "after " << frames << " frames";
}

} // namespace
