// The shipped unit animations played as the battle plays them: a dead unit's weapon and shield
// lie on the ground, a bow or crossbow shows its shot leaving, the idles visibly move.

#include "UnitKinds.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/armature/Bone.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefPtr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace {

using assettest::UnitKind;
using assettest::unitExport;
using assettest::unitKinds;

// Kinds whose "weapon" is part of the body (claws), which stays on it.
const std::set<std::string> kClawed = {"dragon", "drake"};

// Plays each unit afresh for every pose it is asked for, so poses can be compared side by side
// without one disturbing another.
class UnitMotion : public ::testing::Test {
protected:
    // Set once for the suite; the paths made by unitExport are relative to this folder.
    static void SetUpTestSuite() { engine::FileUtils::getInstance()->setSearchPaths({ZORVANEL_ASSET_DIR}); }

    // The unit playing a movement, advanced to a frame of it.
    engine::RefPtr<engine::Armature> posed(const UnitKind& kind, int variant, const std::string& movement, int frame)
    {
        // Both the export's path and the armature's name are made from file stem and variant:
        // pikeman with variant 3 is read from "pikema3.ExportJson" and created as "pikema3".
        const std::string path = unitExport(kind, variant);
        EXPECT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(path)) << path;
        engine::RefPtr<engine::Armature> unit(engine::Armature::create(kind.file + std::to_string(variant)));
        if (unit) {
            unit->getAnimation()->play(movement);
            // Advances in steps of a sixtieth of a second, so `frame` counts updates after play.
            // With 0 the unit keeps the pose play gave it. A unit that could not be created comes
            // back null, which the tests check.
            for (int f = 0; f < frame; ++f) {
                unit->update(1.0f / 60.0f);
            }
        }
        return unit;
    }
};

// Compares the height of the gear in the first standing frame with its height 40 frames into the
// death.
TEST_F(UnitMotion, DeadUnitsDropTheirWeaponAndShieldOnTheGround)
{
    for (const UnitKind& kind : unitKinds()) {
        for (int v : kind.variants) {
            const auto standing = posed(kind, v, "load1", 0);
            const auto dead = posed(kind, v, "death", 40);
            ASSERT_TRUE(standing && dead) << kind.file << v;
            for (const char* gear : {"weapon", "offhand"}) {
                engine::Bone* held = standing->getBone(gear);
                engine::Bone* dropped = dead->getBone(gear);
                // Gear that has no reason to fall is skipped: a bone the unit lacks, the claws,
                // and anything fastened to the torso. The null test comes first because the later
                // parts use the bone.
                const bool worn = held == nullptr || (std::string(gear) == "weapon" && kClawed.count(kind.file)) ||
                                  (held->getParentBone() && held->getParentBone()->getName() == "torso");
                if (worn) {
                    continue;
                }
                // Makes sure the gear was held high to begin with; otherwise a low value after
                // death would prove nothing. The gap between 25 and 12 demands a real drop.
                EXPECT_GT(held->getOffset().y, 25.0f) << kind.file << v << " " << gear << " is not in the hand";
                EXPECT_LT(dropped->getOffset().y, 12.0f) << kind.file << v << " " << gear << " stays in the air";
            }
        }
    }
}

// Display 0 of the weapon is the loaded one and 1 the empty one. The four frames sit close around
// both changes, so a shot or a reload that moves by a few frames is noticed.
TEST_F(UnitMotion, BowsAndCrossbowsShowTheShotLeaving)
{
    for (const UnitKind& kind : unitKinds()) {
        if (kind.folder != "archer" && kind.folder != "shooter") {
            continue;
        }
        for (int v : kind.variants) {
            // loaded before the shot frame 16, empty until it is loaded again at 30
            for (const auto& [frame, display] : {std::pair{8, 0}, {16, 1}, {29, 1}, {31, 0}}) {
                // A new unit for each frame, so every count starts at the beginning of the attack.
                const auto unit = posed(kind, v, "attack1", frame);
                ASSERT_TRUE(unit) << kind.file << v;
                EXPECT_EQ(unit->getBone("weapon")->getDisplayIndex(), display) << kind.file << v << " at frame " << frame;
            }
        }
    }
}

TEST_F(UnitMotion, IdlesBreatheAndShiftTheWeight)
{
    for (const UnitKind& kind : unitKinds()) {
        // One variant is enough here, the first, which is 0 for every kind in the list.
        const int v = kind.variants.front();
        const auto breathIn = posed(kind, v, "load1", 0);
        const auto breathOut = posed(kind, v, "load1", 30);
        const auto leftFoot = posed(kind, v, "load2", 22);
        const auto rightFoot = posed(kind, v, "load2", 68);
        ASSERT_TRUE(breathIn && breathOut && leftFoot && rightFoot) << kind.file;
        // The length of the head's movement counts, in whatever direction: a shift of (1, 2) is
        // about 2.2 and passes, (1, 1) is about 1.4 and fails.
        const engine::Vec2 nod = breathOut->getBone("head")->getOffset() - breathIn->getBone("head")->getOffset();
        EXPECT_GE(std::hypot(nod.x, nod.y), 1.5f) << kind.file << " barely breathes";
        // Taken as an absolute value below, so it does not matter which side the unit leans to
        // first.
        const float shift = leftFoot->getBone("hip")->getOffset().x - rightFoot->getBone("hip")->getOffset().x;
        EXPECT_GE(std::abs(shift), 4.0f) << kind.file << " does not shift its weight";
    }
}

} // namespace
