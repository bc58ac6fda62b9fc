/*
 * Reads one example armature file and compares the resulting bones, displays, movements and events
 * with the values expected from it. Bones refer to their parents, and tracks and events to their
 * bones, by index into the bone list, so the tests translate names with boneIndex(). A failed
 * lookup gives null, or -1 for an index.
 */
#include "FixtureText.h"

#include "engine/formats/ArmatureReader.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class ArmatureReaderTest : public ::testing::Test {
protected:
    ArmatureFileData m_file = ArmatureReader::readFile(fixturePath("archer.ExportJson"));
    // Points into `m_file`, so it must be declared after it: members are initialised in
    // declaration order. It is null if the armature is not found, hence the assertion that opens
    // the tests using it.
    const ArmatureData* m_archer = m_file.armature("archer0");
};

TEST_F(ArmatureReaderTest, ReadsArmaturesByNameWithTheirSheets)
{
    ASSERT_FALSE(m_file.empty());
    EXPECT_EQ(m_file.frameRate, 60);
    EXPECT_EQ(m_file.sheets, (std::vector<std::string>{"Animation/human/archer/archer0.plist"}));
    ASSERT_NE(m_archer, nullptr);
    ASSERT_NE(m_file.armature("winlose"), nullptr);
    EXPECT_EQ(m_file.armature("nobody"), nullptr);
}

TEST_F(ArmatureReaderTest, ReadsTheBoneHierarchyWithBindTransformsAndDisplays)
{
    ASSERT_NE(m_archer, nullptr);
    ASSERT_EQ(m_archer->bones.size(), 3u);
    const ArmatureBone& body = m_archer->bones[0];
    EXPECT_EQ(body.parent, -1);
    EXPECT_FLOAT_EQ(body.y, 40);
    EXPECT_EQ(body.displays[0].anchor, Vec2(0.5f, 0.2f));
    // boneIndex() returns -1 for an unknown name, which this cast would turn into a huge index, so
    // the fixture must contain "bow".
    const ArmatureBone& bow = m_archer->bones[static_cast<std::size_t>(m_archer->boneIndex("bow"))];
    EXPECT_EQ(bow.parent, m_archer->boneIndex("body"));
    EXPECT_FLOAT_EQ(bow.x, 18);
    EXPECT_FLOAT_EQ(bow.rotation, -10);
    EXPECT_FLOAT_EQ(bow.scaleX, 1.5f);
    EXPECT_FLOAT_EQ(bow.scaleY, 1.0f);
    EXPECT_EQ(bow.z, 2);
    ASSERT_EQ(bow.displays.size(), 2u);
    EXPECT_EQ(bow.displays[0].frame, "archer0/bow.png");
    EXPECT_EQ(bow.displays[0].offset, Vec2(4, 0));
    // The second display names a picture file, while the first names a frame.
    EXPECT_EQ(bow.displays[1].file, "Animation/far/archer0.png");
    EXPECT_EQ(m_archer->boneIndex("tail"), -1);
}

TEST_F(ArmatureReaderTest, ReadsMovementsWithLoopFlagsKeyframesAndFrameEvents)
{
    ASSERT_NE(m_archer, nullptr);
    const ArmatureMovement* idle = m_archer->movement("load1");
    const ArmatureMovement* attack = m_archer->movement("attack1");
    ASSERT_NE(idle, nullptr);
    ASSERT_NE(attack, nullptr);
    EXPECT_TRUE(idle->loop);
    EXPECT_EQ(idle->duration, 40);
    EXPECT_FALSE(attack->loop);
    EXPECT_EQ(attack->duration, 30);
    EXPECT_FLOAT_EQ(attack->speed, 1.5f);
    EXPECT_EQ(m_archer->movement("jump"), nullptr);

    const int bow = m_archer->boneIndex("bow");
    ASSERT_NE(attack->trackOf(bow), nullptr);
    // A bone that the movement does not animate has no track, so the lookup gives null.
    EXPECT_EQ(attack->trackOf(m_archer->boneIndex("head")), nullptr);
    const std::vector<ArmatureKeyframe>& keys = attack->trackOf(bow)->frames;
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(keys[0].easing, TweenEasing::SineInOut);  // the movement's easing
    EXPECT_EQ(keys[1].frame, 12);
    EXPECT_FLOAT_EQ(keys[1].rotation, 15);
    EXPECT_FLOAT_EQ(keys[1].scaleX, 1.0f);
    EXPECT_FLOAT_EQ(keys[1].scaleY, 0.5f);
    EXPECT_EQ(keys[1].opacity, 128);
    EXPECT_EQ(keys[1].easing, TweenEasing::None);
    // An index into the bone's displays: from this key on, the bow shows displays[1] instead of
    // displays[0].
    EXPECT_EQ(keys[2].display, 1);
    EXPECT_FLOAT_EQ(keys[2].x, -3);
    EXPECT_EQ(keys[0].display, 0);

    ASSERT_EQ(attack->events.size(), 1u);
    EXPECT_EQ(attack->events[0].name, "archer");
    // The event holds the bone's index, not its name.
    EXPECT_EQ(attack->events[0].bone, bow);
    EXPECT_EQ(attack->events[0].frame, 12);
    EXPECT_TRUE(idle->events.empty());
}

} // namespace
