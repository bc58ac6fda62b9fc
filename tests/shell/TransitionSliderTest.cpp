/*
 * Drives the door transition between two scenes frame by frame and checks the doors' positions,
 * the sounds played and the moment the entering scene is told that its entry is over. The fixture
 * boots the game, loads the emblem's armature and shows an empty scene; startDoors then replaces
 * that scene with the transition, which leads to a battle scene holding a probe. Tests advance
 * frames by hand, since nothing moves between calls. The last two tests take animation data away
 * and expect the battle to be reached all the same.
 */
#include <string>
#include <vector>

#include <algorithm>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Classes/state/GameConst.h"
#include "AudioPaths.h"
#include "Classes/shell/TransitionSlider.h"
#include "Classes/shell/SoundPaths.h"
#include "engine/2d/Director.h"
#include "engine/2d/Layer.h"
#include "engine/2d/Scene.h"
#include "engine/2d/Sprite.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/FileUtils.h"
#include "engine/base/LogCapture.h"
#include "engine/base/RefPtr.h"
#include "support/GameFixture.h"

namespace {

// Stands for the battle scene: notes when it is told that its entry is over.
class EntryProbe : public engine::Layer {
public:
    static EntryProbe* create() { return engine::createAutoreleased<EntryProbe>(); }
    void onEnterTransitionDidFinish() override
    {
        engine::Layer::onEnterTransitionDidFinish();
        ++entriesFinished;
    }
    // A count and not a flag, so that a second notice for the same entry would show.
    int entriesFinished = 0;
};

class TransitionSliderTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        boot();
        // Must be loaded before the doors are built: without this data the transition goes
        // straight to the battle, as the last test shows.
        ASSERT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("Animation/door/men.ExportJson"));
        startAt(engine::Scene::create());  // the formation board
    }
    // The board leaves through the doors towards the battle.
    void startDoors()
    {
        m_pBattle = engine::Scene::create();
        m_pProbe = EntryProbe::create();
        m_pBattle->addChild(m_pProbe);
        m_pDoors = TransitionSlider::create(1.0f, m_pBattle);
        ASSERT_TRUE(m_pDoors);
        engine::Director::getInstance()->replaceScene(m_pDoors.get());
        // One frame is enough for the replacement to take effect, so callers find the transition
        // running.
        ui().advanceFrames(1);
    }
    float doorX(int side) const { return m_pDoors->getDoor(side)->getPositionX(); }
    int battleMusic() const { return countOf(musicPlayed(), MusicPaths::kStartBattle); }

    engine::Scene* m_pBattle = nullptr;
    EntryProbe* m_pProbe = nullptr;
    // A counted reference, because tests still read the doors' final positions after the battle
    // has become the running scene.
    engine::RefPtr<TransitionSlider> m_pDoors;
};

TEST_F(TransitionSliderTest, DoorsCloseOverTheBoardThenOpenOnTheBattleAndOnlyThenItsMusicPlays)
{
    startDoors();
    ASSERT_EQ(runningScene(), m_pDoors.get());
    // One frame has already run, hence the tolerance of 6; the resting positions further down are
    // compared exactly.
    EXPECT_NEAR(doorX(0), -240, 6) << "the doors start just outside the screen";
    EXPECT_NEAR(doorX(1), 1200, 6);
    EXPECT_FALSE(m_pDoors->isInSceneOnTop()) << "the board stays in sight under the closing doors";
    EXPECT_EQ(countOf(effectsPlayed(), SoundPaths::kCloseDoor), 1);

    // In these frames each door travels 480: from -240 to 240 on the left and from 1200 to 720 on
    // the right.
    ui().advanceFrames(48);  // 0.8 s
    EXPECT_FLOAT_EQ(doorX(0), 240) << "the closed doors meet in the middle";
    EXPECT_FLOAT_EQ(doorX(1), 720);
    ui().advanceFrames(1);
    EXPECT_TRUE(m_pDoors->getMen()->isVisible()) << "the emblem plays on the closed doors";
    EXPECT_EQ(m_pDoors->getMen()->getAnimation()->getCurrentMovementID(), "loding1");
    EXPECT_EQ(countOf(effectsPlayed(), SoundPaths::kDragonDoor), 1);

    int frames = 0;
    // The limit of 300 makes a transition that hangs fail instead of looping for ever. Both doors'
    // standstill is judged by the left one, before each step up to the swap.
    while (!m_pDoors->isInSceneOnTop() && frames < 300) {
        ASSERT_FLOAT_EQ(doorX(0), 240) << "the doors stay shut while the emblem plays, frame " << frames;
        ui().advanceFrames(1);
        ++frames;
    }
    ASSERT_TRUE(m_pDoors->isInSceneOnTop()) << "loding1 then loding2 lead to the opening";
    EXPECT_GT(frames, 45) << "both movements play";
    EXPECT_FALSE(m_pDoors->getMen()->isVisible());
    for (int piece = 0; piece < 4; ++piece) EXPECT_TRUE(m_pDoors->getDragon(piece)->isVisible()) << piece;
    // The notice comes at the swap, while the transition is still the running scene. The check at
    // the end makes sure that the hand-over does not send it again.
    EXPECT_EQ(m_pProbe->entriesFinished, 1) << "the battle is told its entry is over as the doors open";
    EXPECT_EQ(countOf(effectsPlayed(), SoundPaths::kOpenDoor), 1);
    EXPECT_EQ(battleMusic(), 0);

    // After 30 frames the doors are still running and after 62 the battle has taken over, so the
    // hand-over and the start of the music must fall between the two.
    ui().advanceFrames(30);
    EXPECT_EQ(runningScene(), m_pDoors.get()) << "the doors are still opening";
    EXPECT_EQ(battleMusic(), 0) << "no battle music before the doors have opened";
    ui().advanceFrames(32);
    EXPECT_EQ(runningScene(), m_pBattle);
    EXPECT_FLOAT_EQ(doorX(0), -240) << "the doors end where they started";
    EXPECT_FLOAT_EQ(doorX(1), 1200);
    // Even pieces belong to the left door and odd ones to the right. Each ends 240 inward of its
    // door: 0 against -240, and 960 against 1200.
    const float pieces[4] = {0, 960, 0, 960};
    for (int piece = 0; piece < 4; ++piece) {
        EXPECT_FLOAT_EQ(m_pDoors->getDragon(piece)->getPositionX(), pieces[piece]) << "each half leaves with its door";
    }
    EXPECT_EQ(battleMusic(), 1);
    EXPECT_EQ(m_pProbe->entriesFinished, 1) << "told once";
}

// What lies wholly under the board or under the shut doors is not drawn; on a screen taller than
// the doors everything is, as the margins show what is under them.
TEST_F(TransitionSliderTest, OnlyWhatCanBeSeenIsDrawn)
{
    struct Case {
        int designHeight;
        bool hides;
    };
    // Heights 720 and 540 are covered by the doors and 768 is not, so only in the last case must
    // the covered scenes stay visible.
    for (const Case& c : {Case{720, true}, Case{540, true}, Case{768, false}}) {
        GameConst::shareConst()->m_nDesignHeight = c.designHeight;
        // Fetched before startDoors replaces it. From the second pass on, the board is the battle
        // scene that the pass before ended on.
        engine::Scene* board = runningScene();
        startDoors();
        EXPECT_EQ(m_pBattle->isVisible(), !c.hides) << c.designHeight << ": the battle under the closing board";
        EXPECT_TRUE(board->isVisible()) << c.designHeight;
        // 48 frames close the doors and one more brings up the emblem.
        ui().advanceFrames(49);
        ASSERT_TRUE(m_pDoors->getMen()->isVisible()) << c.designHeight << ": the doors are shut";
        EXPECT_EQ(board->isVisible(), !c.hides) << c.designHeight << ": the board behind the shut doors";
        for (int frame = 0; frame < 300 && !m_pDoors->isInSceneOnTop(); ++frame) ui().advanceFrames(1);
        ASSERT_TRUE(m_pDoors->isInSceneOnTop()) << c.designHeight;
        EXPECT_TRUE(m_pBattle->isVisible()) << c.designHeight << ": the battle as the doors open";
        EXPECT_EQ(board->isVisible(), !c.hides) << c.designHeight << ": the board under the battle";
        for (int frame = 0; frame < 120 && runningScene() != m_pBattle; ++frame) ui().advanceFrames(1);
        ASSERT_EQ(runningScene(), m_pBattle) << c.designHeight;
        EXPECT_TRUE(m_pBattle->isVisible()) << c.designHeight;
    }
}

TEST_F(TransitionSliderTest, AnEmblemWithoutItsSecondMovementStillOpensTheDoors)
{
    // The shipped emblem with "loding2" taken out, in place of the real one for this test.
    auto* files = engine::FileUtils::getInstance();
    auto emblem = nlohmann::json::parse(files->readFile(files->fullPathForFilename("Animation/door/men.ExportJson")).value());
    // A reference into the parsed document, so the erase below changes what dump() writes out.
    auto& movements = emblem["armatures"][0]["movements"];
    movements.erase(std::remove_if(movements.begin(), movements.end(),
                                   [](const nlohmann::json& m) { return m["name"] == "loding2"; }),
                    movements.end());
    const std::string damaged = (m_folder / "men.ExportJson").string();
    ASSERT_TRUE(files->writeFileAtomically(damaged, emblem.dump()));
    auto* armatures = engine::ArmatureDataManager::getInstance();
    // Drops the whole emblem that SetUp loaded, so that the doors can only find the shortened one.
    armatures->removeAll();
    ASSERT_TRUE(armatures->addArmatureFileInfo(damaged));

    engine::LogCapture log;
    startDoors();
    for (int frame = 0; frame < 400 && runningScene() != m_pBattle; ++frame) ui().advanceFrames(1);
    // The manager is shared, so the shortened emblem is taken out again before the test ends.
    armatures->removeAll();
    EXPECT_EQ(runningScene(), m_pBattle) << "the doors must not stay shut over the battle";
    EXPECT_TRUE(log.contains("no movement \"loding2\"")) << log.text();
    EXPECT_EQ(battleMusic(), 1);
}

TEST_F(TransitionSliderTest, WithoutTheEmblemAnimationTheBattleOpensAtOnce)
{
    engine::ArmatureDataManager::getInstance()->removeAll();
    engine::LogCapture log;
    startDoors();
    ui().advanceFrames(1);
    EXPECT_EQ(runningScene(), m_pBattle) << "no doors that could never open";
    EXPECT_TRUE(log.contains("the battle opens without the doors")) << log.text();
    EXPECT_EQ(m_pProbe->entriesFinished, 1);
    EXPECT_EQ(battleMusic(), 1);
}

} // namespace
