/*
 * Checks how AssetLoader fills the shared caches and how MusicUtils obeys the sound and music
 * switches. The audio object m_pAudio records calls by name, so the tests count records instead of
 * listening. Loader, caches and switches are shared objects reached through static getters, which
 * makes the state left by one step visible to the next. For that reason the order of calls, and of
 * clearing the record, matters.
 */
#include "BattleTestSupport.h"

#include "Classes/shell/AssetLoader.h"
#include "Classes/state/GameConst.h"
#include "Classes/shell/MusicUtils.h"
#include "Classes/shell/SoundPaths.h"
#include "engine/2d/AnimationCache.h"
#include "engine/2d/TextureCache.h"
#include "engine/armature/ArmatureDataManager.h"

using namespace battletest;

namespace {

class PreloadAudioTest : public BattleTest {
protected:
    // The loader remembers how far it got, so it is dropped here. A later test would otherwise
    // begin in the middle of the steps.
    void TearDown() override
    {
        AssetLoader::destroyInstance();
        BattleTest::TearDown();
    }

    int callsOf(const std::string& what) const
    {
        int count = 0;
        for (const auto& call : m_pAudio->calls()) {
            count += call.what == what ? 1 : 0;
        }
        return count;
    }
};

} // namespace

TEST_F(PreloadAudioTest, SixStepsReachTheHundredAndASeventhLoadsNothing)
{
    AssetLoader::destroyInstance();
    AssetLoader* loader = AssetLoader::getInstance();
    std::vector<int> steps;
    for (int i = 0; i < 6; ++i) {
        steps.push_back(loader->loadResSync());
        if (i == 1) {
            // The counts are cumulative, so after the second step they cover both steps run so
            // far.
            EXPECT_EQ(callsOf("preloadMusic"), 4);
            EXPECT_EQ(callsOf("preloadEffect"), 31);
        }
    }
    EXPECT_EQ(steps, (std::vector<int>{20, 40, 50, 60, 80, 100}));
    // Empties the record so that the final check sees the seventh call alone.
    m_pAudio->clearCalls();
    const auto textures = engine::TextureCache::getInstance()->getTextureCount();
    EXPECT_EQ(loader->loadResSync(), 100);
    EXPECT_EQ(engine::TextureCache::getInstance()->getTextureCount(), textures);
    EXPECT_TRUE(m_pAudio->calls().empty());
}

TEST_F(PreloadAudioTest, StepsFillTheCachesWithTheShippedFiles)
{
    AssetLoader* loader = AssetLoader::getInstance();
    loader->LoadAnimation();
    // Asserts instead of expecting, because the lines below dereference the pointer.
    ASSERT_NE(engine::AnimationCache::getInstance()->getAnimation("yan"), nullptr);
    EXPECT_EQ(engine::AnimationCache::getInstance()->getAnimation("yan")->getFrameCount(), 5u);
    EXPECT_FLOAT_EQ(engine::AnimationCache::getInstance()->getAnimation("yan")->getDelayPerUnit(), 0.08f);
    EXPECT_TRUE(engine::AnimationCache::getInstance()->getAnimation("yan")->getRestoreOriginalFrame());
    ASSERT_NE(engine::AnimationCache::getInstance()->getAnimation("ss"), nullptr);
    EXPECT_EQ(engine::AnimationCache::getInstance()->getAnimation("ss")->getFrameCount(), 4u);
    loader->LoadAnim();
    auto* armatures = engine::ArmatureDataManager::getInstance();
    EXPECT_TRUE(armatures->hasLoaded("Animation/human/pikeman/pikema3.ExportJson"));
    EXPECT_TRUE(armatures->hasLoaded("Animation/secret/drake/drake4.ExportJson"));
    EXPECT_TRUE(armatures->hasLoaded("Animation/winlose/winlose.ExportJson"));
    loader->loadBg();
    loader->loadMapCity();
    auto* textures = engine::TextureCache::getInstance();
    for (const char* picture : {"UI/scene5.png", "Animation/door/dragon3.png", "new/btn_receive_down.png",
                                "Map/9999-x.png", "Map/1140.png"}) {
        EXPECT_NE(textures->getTextureForKey(picture), nullptr) << picture;
    }
}

TEST_F(PreloadAudioTest, SoundSwitchOffPlaysNothingButStopStillStops)
{
    MusicUtils* music = MusicUtils::shareMusicUtil();
    GameConst::shareConst()->m_bSound = false;
    music->playSound(SoundPaths::kBtnTouch);
    EXPECT_EQ(callsOf("playEffect"), 0);
    // The sound switch does not hold back music, so this call still stops the old track first and
    // adds one of the two stops counted below.
    music->playMusic(MusicPaths::kMapScene);
    music->stopMusic();
    EXPECT_EQ(callsOf("stopMusic"), 2) << "once before the new music, once asked for";
    EXPECT_EQ(callsOf("stopAllEffects"), 1);
    GameConst::shareConst()->m_bSound = true;
    music->playSound(SoundPaths::kBtnTouch);
    EXPECT_EQ(playedEffects(SoundPaths::kBtnTouch), 1);
}

TEST_F(PreloadAudioTest, MusicSwitchOffLeavesTheCurrentMusicPlaying)
{
    MusicUtils* music = MusicUtils::shareMusicUtil();
    music->playMusic(MusicPaths::kMenuScene);
    // Must be an assertion, since back() on an empty record would be undefined.
    ASSERT_EQ(callsOf("playMusic"), 1);
    EXPECT_TRUE(m_pAudio->calls().back().loop);
    GameConst::shareConst()->m_bMusic = false;
    music->playMusic(MusicPaths::kMapScene);
    EXPECT_EQ(callsOf("playMusic"), 1);
    // This one stop came from the first playMusic. The refused call returns without stopping
    // anything, so the first track survives.
    EXPECT_EQ(callsOf("stopMusic"), 1);
    EXPECT_TRUE(m_pAudio->isMusicPlaying());
}
