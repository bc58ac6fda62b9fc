// The settings as a player uses them, over the real menu and the real map, headless: every row
// changes what it shows and what is stored at once, the window's rows reach the window (a window
// stand-in here), the renderer waits for the next start and says so, and the panel closes by its
// button or the back key, giving the map back its clock.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/battle/BattleSpeedControls.h"
#include "Classes/map/MapScene.h"
#include "Classes/shell/CampaignBackup.h"
#include "Classes/shell/MenuScene.h"
#include "Classes/shell/SettingsPanel.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/UserDefault.h"
#include "engine/renderer/WindowControl.h"
#include "engine/ui/TextBMFont.h"
#include "map/MapPanelFixture.h"
#include "support/PictureChecks.h"
#include "support/TextReading.h"
#include "layout/LayoutNames.h"

namespace Ui = layout::SettingsPanel;
namespace MenuUi = layout::MenuScene;

namespace {

// The desktop's window as the settings see it.
class WindowStandIn : public engine::WindowControl {
public:
    bool isFullscreen() const override { return fullscreen; }
    void setFullscreen(bool on) override { fullscreen = on; }
    int getWindowWidth() const override { return width; }
    int getWindowHeight() const override { return height; }
    // Taking a size ends full screen, which the window test relies on when it expects the row to
    // fall back to OFF.
    void setWindowSize(int w, int h) override
    {
        fullscreen = false;
        width = w;
        height = h;
    }
    // Reports Auto as the renderer in use, so the note about the next start is expected to be
    // empty exactly when the row stands on AUTO.
    engine::WindowRendererKind getRendererAtLaunch() const override { return engine::WindowRendererKind::Auto; }

    bool fullscreen = false;
    int width = 960;
    int height = 720;
};

class SettingsPanelTest : public MapPanelFixture {
protected:
    void SetUp() override
    {
        MapPanelFixture::SetUp();
        engine::WindowControl::install(&m_window);
    }
    void TearDown() override
    {
        // The installed pointer leads to a member of this fixture, so it must be withdrawn before
        // the fixture is destroyed.
        engine::WindowControl::install(nullptr);
        MapPanelFixture::TearDown();
    }
    void reachReadyMenu()
    {
        startAt([] { return MenuScene::scene(); });
        // Waits for the play button as the sign that the menu has finished loading, for at most
        // 200 frames, then requires the settings button that openFromMenu taps.
        for (int frame = 0; frame < 200 && !ui().isShown(MenuUi::btn_play); ++frame) ui().advanceFrames(1);
        ASSERT_TRUE(ui().isShown(MenuUi::btn_settings));
    }
    void openFromMenu()
    {
        reachReadyMenu();
        tapAndSettle(MenuUi::btn_settings);
        ASSERT_TRUE(ui().isShown(Ui::bound_settings));
    }
    // The chooser rows each have a child called fnt_value, so the row has to be part of the path
    // to reach the right one.
    std::string value(const layout::WidgetName& row) { return label(layout::path(row, Ui::fnt_value)); }
    static int stored(const char* key) { return engine::UserDefault::getInstance()->getIntegerForKey(key, -1); }
    // What the settings file holds now, as the next launch reads it.
    static int storedOnDisk(const char* key)
    {
        auto* store = engine::UserDefault::getInstance();
        // Giving the store its own path again makes it read the file anew, so a value held in
        // memory but not yet written does not count. The default of -1 keeps a missing key apart
        // from a stored 0, which is what AUTO is stored as.
        store->setFilePath(store->getFilePath());
        return store->getIntegerForKey(key, -1);
    }

    WindowStandIn m_window;
};

TEST_F(SettingsPanelTest, TheWindowRowsReachTheWindowAtOnce)
{
    openFromMenu();
    keepScreenshot(renderer(), "settings-menu");
    EXPECT_EQ(value(Ui::btn_fullscreen), "OFF");
    EXPECT_EQ(value(Ui::btn_window_size), "960 x 720");

    tapAndSettle(Ui::btn_fullscreen);
    EXPECT_TRUE(m_window.fullscreen);
    EXPECT_EQ(value(Ui::btn_fullscreen), "ON");

    // Each tap the next size after the window's own; a size taken leaves full screen.
    const std::vector<std::string> sizes = {"1280 x 960", "1600 x 1200", "1280 x 720", "1920 x 1080", "960 x 720"};
    // The window starts at 960 x 720, so the first tap gives 1280 x 960 and the fifth comes round
    // to 960 x 720 again. Label and window are compared separately, since either could change
    // without the other.
    for (const std::string& size : sizes) {
        tapAndSettle(Ui::btn_window_size);
        EXPECT_EQ(value(Ui::btn_window_size), size);
        EXPECT_EQ(std::to_string(m_window.width) + " x " + std::to_string(m_window.height), size);
    }
    // Full screen was switched on before the loop, so this shows that taking a size ended it and
    // that the other row's text followed.
    EXPECT_FALSE(m_window.fullscreen);
    EXPECT_EQ(value(Ui::btn_fullscreen), "OFF");

    // Changed behind the panel's back, so the tap must start from the window's present size and
    // not from the last one the panel set. 1000 x 720 is no preset, and the step goes to the
    // first.
    m_window.width = 1000;  // a size of the player's own, dragged
    tapAndSettle(Ui::btn_window_size);
    EXPECT_EQ(value(Ui::btn_window_size), "960 x 720") << "from no preset, the first";
}

TEST_F(SettingsPanelTest, WithoutAWindowItsRowsSaySoAndDoNothing)
{
    // Withdrawn before the panel opens, so the rows are built without a window and must also take
    // taps without one.
    engine::WindowControl::install(nullptr);
    openFromMenu();
    EXPECT_EQ(value(Ui::btn_fullscreen), "NO WINDOW");
    tapAndSettle(Ui::btn_fullscreen);
    tapAndSettle(Ui::btn_window_size);
    EXPECT_EQ(value(Ui::btn_fullscreen), "NO WINDOW");
    EXPECT_EQ(value(Ui::btn_window_size), "NO WINDOW");
}

TEST_F(SettingsPanelTest, BattleSpeedAndRendererStepThroughTheirChoicesAndAreStored)
{
    openFromMenu();
    // shown and kept run in step: after tap i the row reads shown[i] and the file holds kept[i].
    // The last entry is the starting choice, so three taps lead back to it. Speed is stored as its
    // factor (2, 4, 1), the renderer as the number of its choice (1, 2, 0).
    const struct {
        const layout::WidgetName& row;
        const char* key;
        std::vector<std::string> shown;
        std::vector<int> kept;
    } rows[] = {
        {Ui::btn_battle_speed, BattleSpeedControls::kSpeedKey, {"X2", "X4", "X1"}, {2, 4, 1}},
        {Ui::btn_renderer, engine::WindowRendererChoice::kSettingsKey, {"SOFTWARE", "OPENGL", "AUTO"}, {1, 2, 0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        for (std::size_t step = 0; step < row.shown.size(); ++step) {
            tapAndSettle(row.row);
            EXPECT_EQ(value(row.row), row.shown[step]);
            EXPECT_EQ(storedOnDisk(row.key), row.kept[step]) << "flushed at once";
        }
    }
    // Asked through the battle's own reader, which has to see the X1 that the third tap stored.
    EXPECT_EQ(BattleSpeedControls::storedSpeed(), 1);
}

// Every value a chooser can show reads between the arrows drawn on its button (each takes this
// much of the picture's side), no smaller than the name of its row.
TEST_F(SettingsPanelTest, EveryChooserValueStandsBetweenItsArrowsNoSmallerThanItsRowsName)
{
    constexpr float kArrowSide = 28.0f;
    openFromMenu();
    // One row's name serves as the measure for the values of all the rows.
    const float nameHeight = worldRect(*ui().find(Ui::fnt_fullscreen)).size.height;
    auto expectBetweenTheArrows = [&](const layout::WidgetName& row) {
        const engine::Rect button = worldRect(*ui().find(row));
        const engine::Rect words = worldRect(*ui().find(layout::path(row, Ui::fnt_value)));
        const std::string shown = value(row);
        // Both ends are held in by the arrow's width: a button 200 wide leaves 200 - 2 * 28 = 144
        // for its value.
        EXPECT_GE(words.getMinX(), button.getMinX() + kArrowSide) << shown << " " << describe(words);
        EXPECT_LE(words.getMaxX(), button.getMaxX() - kArrowSide) << shown << " " << describe(words);
        EXPECT_GE(words.size.height, nameHeight) << shown;
    };
    for (const auto* row : {&Ui::btn_fullscreen, &Ui::btn_window_size, &Ui::btn_battle_speed, &Ui::btn_renderer}) {
        // Five taps go once through the five window sizes; the rows with fewer choices just come
        // round again.
        for (int choice = 0; choice < 5; ++choice) {
            tapAndSettle(*row);
            expectBetweenTheArrows(*row);
        }
    }
    // NO WINDOW cannot be reached by stepping, so the window is withdrawn while the panel is open
    // and a tap makes the row show it.
    engine::WindowControl::install(nullptr);
    tapAndSettle(Ui::btn_window_size);
    ASSERT_EQ(value(Ui::btn_window_size), "NO WINDOW");
    expectBetweenTheArrows(Ui::btn_window_size);
}

TEST_F(SettingsPanelTest, TheRendererSaysItAppliesAtTheNextStartUntilItIsTheOneInUse)
{
    openFromMenu();
    EXPECT_EQ(label(Ui::fnt_renderer_note), "") << "auto, as the window was made";
    tapAndSettle(Ui::btn_renderer);
    EXPECT_EQ(label(Ui::fnt_renderer_note), "APPLIES AT THE NEXT START");
    // From SOFTWARE the two taps go to OPENGL and on to AUTO, the renderer in use, where there is
    // nothing left to announce.
    tapAndSettle(Ui::btn_renderer);
    tapAndSettle(Ui::btn_renderer);
    EXPECT_EQ(label(Ui::fnt_renderer_note), "");
}

TEST_F(SettingsPanelTest, TheVolumesAreStoredAndHeardAtOnce)
{
    openFromMenu();
    // Both volume rows hold a button of the same name, so the path chooses the row. A tap takes
    // off 10: two from 100 leave 80 for music, one leaves 90 for sound.
    tapAndSettle(layout::path(Ui::img_music_volume, Ui::btn_volume_down));
    tapAndSettle(layout::path(Ui::img_music_volume, Ui::btn_volume_down));
    tapAndSettle(layout::path(Ui::img_sound_volume, Ui::btn_volume_down));
    EXPECT_EQ(label(layout::path(Ui::img_music_volume, Ui::num_volume)), "80");
    EXPECT_EQ(label(layout::path(Ui::img_sound_volume, Ui::num_volume)), "90");
    EXPECT_EQ(storedOnDisk("music_volume"), 80);
    EXPECT_EQ(storedOnDisk("sound_volume"), 90);
    // The audio engine counts from 0 to 1, so the stored 80 must arrive as 0.8.
    EXPECT_FLOAT_EQ(engine::AudioEngine::getInstance()->getBackgroundMusicVolume(), 0.8f);
}

TEST_F(SettingsPanelTest, TheBackKeyAndTheCloseButtonLeaveTheMenuAsItWas)
{
    openFromMenu();
    ASSERT_TRUE(passes(ui().pressBack()));
    // The popup takes some frames to fold away, so its absence is checked only after kPopupFrames.
    ui().advanceFrames(kPopupFrames);
    EXPECT_FALSE(ui().isShown(Ui::bound_settings));
    EXPECT_TRUE(ui().isShown(MenuUi::btn_play)) << "the back key closed the settings, not the game";
    EXPECT_TRUE(passes(ui().tap(MenuUi::btn_settings))) << "and they open again";
    ui().advanceFrames(kPopupFrames);
    tapAndSettle(layout::path(Ui::bound_settings, Ui::btn_close));
    EXPECT_FALSE(ui().isShown(Ui::bound_settings));
}

TEST_F(SettingsPanelTest, ANewCampaignAnsweredNoByButtonOrBackKeyChangesNothing)
{
    openFromMenu();
    const std::string question = layout::path(Ui::panel_confirm, Ui::img_confirm, Ui::fnt_question);
    // Both ways of saying no are tried on the same open panel, so the second round also shows that
    // the question can be asked again after a refusal.
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "back key" : "no button");
        tapAndSettle(Ui::btn_new_campaign);
        EXPECT_EQ(label(question), "START A NEW CAMPAIGN?\nTHE ONE IN PLAY IS KEPT\nAS A BACKUP.");
        // The tap is expected to fail: with the question open, a touch must not reach the renderer
        // row beneath it.
        EXPECT_FALSE(passes(ui().tap(Ui::btn_renderer))) << "the question lies over the rows";
        if (byKey) {
            ASSERT_TRUE(passes(ui().pressBack()));
        } else {
            tapAndSettle(layout::path(Ui::panel_confirm, Ui::img_confirm, Ui::btn_no));
        }
        EXPECT_FALSE(ui().isShown(Ui::panel_confirm));
        // The back key closes the topmost layer alone: the question goes and the panel under it
        // remains.
        EXPECT_TRUE(ui().isShown(Ui::bound_settings)) << "the settings stay open";
    }
    // Checked on disk after both rounds, because a backup folder would show that a campaign had
    // been set aside in spite of the answer.
    EXPECT_FALSE(std::filesystem::exists(m_folder / CampaignBackup::kFolder)) << "nothing was kept, nothing changed";
    EXPECT_FALSE(ui().isShown(Ui::btn_restore)) << "no backup to restore";
}

TEST_F(SettingsPanelTest, OnTheMapTheyOpenFromTheOptionsAndStopTheClockWhileOpen)
{
    enterMap();
    tapAndSettle(MapUi::btn_option);
    tapAndSettle(MapUi::btn_settings);
    ASSERT_TRUE(ui().isShown(Ui::bound_settings));
    keepScreenshot(renderer(), "settings-map");
    EXPECT_FALSE(map()->isTimeRun());
    // The day is noted with the panel already open and compared 400 frames later, so the test sees
    // the clock really standing still and not just the flag saying so.
    const int day = state()->getTimeDay();
    ui().advanceFrames(400);
    EXPECT_EQ(state()->getTimeDay(), day) << "no day passes under the settings";
    EXPECT_FALSE(ui().isShown(MapUi::btn_home)) << "the options folded away";

    ASSERT_TRUE(passes(ui().pressBack()));
    ui().advanceFrames(kPopupFrames);
    EXPECT_FALSE(ui().isShown(Ui::bound_settings));
    // The clock has to run again and the map has to take taps; either could stay blocked after the
    // panel is gone.
    EXPECT_TRUE(map()->isTimeRun());
    EXPECT_TRUE(passes(ui().tap(MapUi::btn_option))) << "the map takes touches again";
}

} // namespace
