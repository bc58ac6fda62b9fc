// The volume levels in the map's options as a player sets them: beside each switch a level from
// 0 to 100 % in steps of 10, stored at once and applied by the audio engine; the switches keep
// their meaning.
#include <gtest/gtest.h>

#include <string>

#include "Classes/shell/MusicUtils.h"
#include "Classes/shell/SoundPaths.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/UserDefault.h"
#include "engine/renderer/OffscreenRenderer.h"
#include "map/MapPanelFixture.h"
#include "support/PictureChecks.h"
#include "layout/LayoutNames.h"

namespace MapUi = layout::MapScene;

namespace {

// Taps the volume and switch controls of the map's options and compares the places where a level
// shows up: the label, the settings store, the audio engine and the calls that reached the audio
// backend. The map is entered first, and the options are unfolded before their controls are
// tapped, because the volume controls are hidden while folded. Tests that need a stored value
// write and flush it before entering the map, so that the map starts with it.
class MapVolumeTest : public MapPanelFixture {
protected:
    // The ten frames give the options time to unfold before the caller taps inside them. A failed
    // assertion here leaves only this helper, not the calling test.
    void unfoldOptions()
    {
        ASSERT_TRUE(passes(ui().tap(MapUi::btn_option)));
        ui().advanceFrames(10);
    }
    // Stops at the first tap that fails, so the level then stands fewer steps away than the caller
    // asked for.
    void tapTimes(const std::string& path, int times)
    {
        for (int i = 0; i < times; ++i) ASSERT_TRUE(passes(ui().tap(path)));
    }
    // The default of -1 lies outside 0 to 100, so a key never written can't be mistaken for a
    // stored level of 0.
    static int stored(const char* key) { return engine::UserDefault::getInstance()->getIntegerForKey(key, -1); }
    // The last level the game passed to the audio backend, or -1 when none.
    float lastVolumeCall(const char* what) const
    {
        float volume = -1.0f;
        for (const auto& call : audioCalls()) {
            // A later match overwrites an earlier one: after calls with 0.9, 0.8 and 0.7 the
            // result is 0.7.
            if (call.what == what) volume = call.volume;
        }
        return volume;
    }
};

TEST_F(MapVolumeTest, StepsChangeTheLevelWithinBoundsStoreItAndTheAudioEngineAppliesIt)
{
    enterMap();
    EXPECT_FALSE(ui().isShown(layout::path(MapUi::btn_music, MapUi::img_volume, MapUi::btn_volume_down))) << "folded with the options";
    unfoldOptions();
    EXPECT_EQ(label(layout::path(MapUi::btn_music, MapUi::img_volume, MapUi::num_volume)), "100");
    EXPECT_EQ(label(layout::path(MapUi::btn_sound, MapUi::img_volume, MapUi::num_volume)), "100");

    keepScreenshot(renderer(), "map-options");
    // Three steps down from 100 give 70 on the label and in the store, and 70 / 100 = 0.7 in the
    // engine.
    tapTimes("btn_music/img_volume/btn_volume_down", 3);
    EXPECT_EQ(label(layout::path(MapUi::btn_music, MapUi::img_volume, MapUi::num_volume)), "70");
    EXPECT_EQ(stored("music_volume"), 70);
    EXPECT_FLOAT_EQ(engine::AudioEngine::getInstance()->getBackgroundMusicVolume(), 0.7f);
    EXPECT_FLOAT_EQ(lastVolumeCall("setMusicVolume"), 0.7f);
    EXPECT_EQ(label(layout::path(MapUi::btn_sound, MapUi::img_volume, MapUi::num_volume)), "100") << "the effects keep theirs";

    // Five steps up from 70 would reach 120, so the last two taps meet the upper bound.
    tapTimes("btn_music/img_volume/btn_volume_up", 5);
    EXPECT_EQ(label(layout::path(MapUi::btn_music, MapUi::img_volume, MapUi::num_volume)), "100") << "no louder than full";
    EXPECT_EQ(stored("music_volume"), 100);

    // Twelve steps down from 100 would reach -20, so the last two taps must leave the level at 0.
    tapTimes("btn_sound/img_volume/btn_volume_down", 12);
    EXPECT_EQ(label(layout::path(MapUi::btn_sound, MapUi::img_volume, MapUi::num_volume)), "0") << "no quieter than silent";
    EXPECT_EQ(stored("sound_volume"), 0);
    EXPECT_FLOAT_EQ(lastVolumeCall("setEffectsVolume"), 0.0f);
    EXPECT_TRUE(state()->m_bSound) << "a level of 0 leaves the switch on";
    // The music went back to full above, so 1.0 here shows that the twelve taps on the effects'
    // level didn't touch it.
    EXPECT_FLOAT_EQ(engine::AudioEngine::getInstance()->getBackgroundMusicVolume(), 1.0f);
}

TEST_F(MapVolumeTest, TheSwitchesKeepTheirMeaningWhateverTheLevel)
{
    enterMap();
    unfoldOptions();
    ASSERT_TRUE(passes(ui().tap(MapUi::btn_sound)));
    ASSERT_FALSE(state()->m_bSound);
    // Counted after the switch is off, so that effects played by the earlier taps don't enter the
    // comparison.
    const std::size_t effects = effectsPlayed().size();
    tapTimes("btn_sound/img_volume/btn_volume_up", 1);
    EXPECT_EQ(effectsPlayed().size(), effects) << "the sound switch is off: no effect plays";

    ASSERT_TRUE(passes(ui().tap(MapUi::btn_music)));
    ASSERT_FALSE(state()->m_bMusic);
    // The level moves from 100 to 80 while the music is off; switching it on below must start it
    // at 0.8.
    tapTimes("btn_music/img_volume/btn_volume_down", 2);
    EXPECT_FALSE(engine::AudioEngine::getInstance()->isBackgroundMusicPlaying()) << "a level turns no music on";
    ASSERT_TRUE(passes(ui().tap(MapUi::btn_music)));
    EXPECT_TRUE(engine::AudioEngine::getInstance()->isBackgroundMusicPlaying());
    EXPECT_FLOAT_EQ(engine::AudioEngine::getInstance()->getBackgroundMusicVolume(), 0.8f) << "at the level set while off";
}

// A level in the settings store, as a previous session or a hand-edited file left it, is shown
// and played at the nearest step within bounds.
TEST_F(MapVolumeTest, AStoredLevelIsShownAndPlayedAtItsNearestStep)
{
    struct Case {
        int stored;
        int shown;
    };
    // The cases cover exact steps, rounding to the nearest ten (54 goes down to 50, the half at 55
    // goes up to 60) and both bounds (-30 becomes 0, 250 becomes 100).
    for (const Case& c : {Case{40, 40}, Case{0, 0}, Case{54, 50}, Case{55, 60}, Case{-30, 0}, Case{250, 100}}) {
        SCOPED_TRACE(c.stored);
        // The framework has already called SetUp for this test and will call TearDown after it.
        // Tearing down first and setting up again keeps the pairs balanced and gives each case a
        // fresh game.
        TearDown();
        SetUp();
        engine::UserDefault::getInstance()->setIntegerForKey("music_volume", c.stored);
        engine::UserDefault::getInstance()->flush();
        enterMap();
        unfoldOptions();
        EXPECT_EQ(label(layout::path(MapUi::btn_music, MapUi::img_volume, MapUi::num_volume)), std::to_string(c.shown));
        EXPECT_FLOAT_EQ(engine::AudioEngine::getInstance()->getBackgroundMusicVolume(), c.shown / 100.0f)
            << "the map's music plays at the level";
    }
}

// The two settings are independent: the music switch is stored as off, while the effects' level of
// 30 must still reach the engine as 30 / 100 = 0.3.
TEST_F(MapVolumeTest, WithTheMusicSwitchedOffTheEffectsStillPlayAtTheirStoredLevel)
{
    engine::UserDefault::getInstance()->setIntegerForKey("sound_volume", 30);
    engine::UserDefault::getInstance()->setBoolForKey("music", false);
    engine::UserDefault::getInstance()->flush();
    enterMap();
    ASSERT_FALSE(state()->m_bMusic);
    ASSERT_TRUE(passes(ui().tap(MapUi::btn_month)));
    EXPECT_EQ(effectsPlayed().back(), SoundPaths::kSkipMonth);
    EXPECT_FLOAT_EQ(engine::AudioEngine::getInstance()->getEffectsVolume(), 0.3f);
}

} // namespace
