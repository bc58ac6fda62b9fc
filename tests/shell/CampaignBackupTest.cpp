// A new campaign and the restore of the last one, as a player asks for them in the settings, and
// their promise: the campaign replaced is kept whole as a dated backup, a restore gives back the
// very files it kept, and a kill at any moment leaves one campaign or the other, never a mix.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/battle/BattleSpeedControls.h"
#include "Classes/data/DBHelper.h"
#include "Classes/data/Tables.h"
#include "Classes/shell/CampaignBackup.h"
#include "Classes/shell/LoadingScene.h"
#include "Classes/shell/MenuScene.h"
#include "Classes/shell/PausePanel.h"
#include "Classes/shell/SelectCampScene.h"
#include "Classes/state/GameConst.h"
#include "engine/2d/Director.h"
#include "engine/base/FileUtils.h"
#include "engine/base/UserDefault.h"
#include "map/MapPanelFixture.h"
#include "layout/LayoutNames.h"

namespace fs = std::filesystem;
namespace Ui = layout::SettingsPanel;
namespace MenuUi = layout::MenuScene;

namespace {

std::string bytesOf(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// What a campaign is made of, as the files hold it and as the player state reads it.
struct Campaign {
    std::string save;
    std::string settings;
    std::vector<int> state;  // coins, diamonds, experience, level, day, month, year, first play

    bool operator==(const Campaign&) const = default;
};

class CampaignBackupTest : public MapPanelFixture {
protected:
    Campaign inPlay() const
    {
        const GameConst* player = GameConst::shareConst();
        return {bytesOf(m_folder / "save.db"), bytesOf(m_settingsFile),
                {player->getGameCoin(), player->getGameDiamond(), player->getTheGameExp(), player->getTheGameLevel(),
                 player->getTimeDay(), player->getTimeMonth(), player->getTimeYear(), player->isFirstPlayGame() ? 1 : 0}};
    }
    static Campaign inBackup(const fs::path& folder)
    {
        return {bytesOf(folder / "save.db"), bytesOf(folder / "settings.xml"), {}};
    }
    std::vector<std::string> backups() const
    {
        return engine::FileUtils::folderNames((m_folder / CampaignBackup::kFolder).string());
    }
    // A year of the calendar with what a player does in it: recruits, conquests, the economy,
    // and two preferences of their own.
    void playAYear()
    {
        GameConst* player = GameConst::shareConst();
        player->setFirstPlayGame(false);
        for (int month = 0; month < kMonthsPerYear; ++month) player->expendDay(kDaysPerMonth);
        player->addExpUpdate(800);
        player->addGameCoin(1234);
        player->addGameDiamond(7);
        Tables::getTables()->addAHeroToPakcage(103, 4);
        DBHelper::updateLevelStatus(0, 1000, 5);
        DBHelper::updateLevelStatus(0, 1010, 1);
        engine::UserDefault::getInstance()->setIntegerForKey("music_volume", 70);
        engine::UserDefault::getInstance()->setIntegerForKey(BattleSpeedControls::kSpeedKey, 4);
        engine::UserDefault::getInstance()->flush();
    }
    void answerYes(const layout::WidgetName& button)
    {
        tapAndSettle(layout::path(Ui::bound_settings, button));
        ASSERT_TRUE(ui().isShown(layout::path(Ui::panel_confirm, Ui::img_confirm, Ui::btn_yes)));
        ASSERT_TRUE(passes(ui().tap(layout::path(Ui::panel_confirm, Ui::img_confirm, Ui::btn_yes))));
    }
    template <typename T>
    bool runUntilInFront(int limit)
    {
        for (int i = 0; i <= limit; ++i) {
            engine::Scene* scene = runningScene();
            if (scene && !scene->getChildren().empty() && dynamic_cast<T*>(scene->getChildren().front()) &&
                !engine::Director::getInstance()->getNextScene()) {
                return true;
            }
            ui().advanceFrames(1);
        }
        return false;
    }
};

TEST_F(CampaignBackupTest, AYearPlayedThenANewCampaignThenARestoreGiveBackTheSavesAsTheyWere)
{
    enterMap();
    playAYear();
    const Campaign played = inPlay();
    ASSERT_NE(played.save, bytesOf(shippedFile("save.db"))) << "the year changed the progress";

    tapAndSettle(MapUi::btn_option);
    tapAndSettle(MapUi::btn_settings);
    answerYes(Ui::btn_new_campaign);
    ASSERT_TRUE(runUntilInFront<SelectCampScene>(120)) << "a new campaign starts at the camp selection";

    const Campaign fresh = inPlay();
    EXPECT_EQ(fresh.save, bytesOf(shippedFile("save.db")));
    EXPECT_EQ(fresh.state, (std::vector<int>{3000, 30, 0, 1, 1, 1, kFirstYear, 1}));
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("music_volume", -1), 70) << "preferences stay";
    EXPECT_EQ(BattleSpeedControls::storedSpeed(), 4);
    ASSERT_EQ(backups().size(), 1u);
    EXPECT_EQ(inBackup(m_folder / CampaignBackup::kFolder / backups()[0]), (Campaign{played.save, played.settings, {}}));
    EXPECT_FALSE(fs::exists(m_folder / CampaignBackup::kJournal));

    startAt([] { return MenuScene::scene(); });
    for (int frame = 0; frame < 200 && !ui().isShown(MenuUi::btn_settings); ++frame) ui().advanceFrames(1);
    tapAndSettle(MenuUi::btn_settings);
    EXPECT_EQ(label(Ui::fnt_restore_date), "OF " + CampaignBackup::newestShown());
    answerYes(Ui::btn_restore);
    EXPECT_EQ(inPlay(), played) << "the saves are the ones before the new campaign";
    EXPECT_EQ(backups().size(), 2u) << "the fresh campaign was kept too";
    ASSERT_TRUE(runUntilInFront<LoadingScene>(120)) << "a restored campaign goes on where it was";
}

// Asked for from the pause panel's settings, a new campaign leaves the paused map behind at once,
// so that the map never steps again on the new campaign's files, and the camp selection runs.
TEST_F(CampaignBackupTest, ANewCampaignFromThePausedMapLeavesThePauseBehind)
{
    enterMap();
    ASSERT_TRUE(passes(ui().tap(MapUi::btn_pause)));
    tapAndSettle(PausePanel::kSettings);
    answerYes(Ui::btn_new_campaign);
    ASSERT_TRUE(runUntilInFront<SelectCampScene>(1)) << "a new campaign starts at the camp selection, at once";
    EXPECT_FALSE(engine::Director::getInstance()->isPaused());
    EXPECT_EQ(backups().size(), 1u);
}

TEST_F(CampaignBackupTest, ASwitchCutByAKillIsFinishedByTheNextLaunch)
{
    enterMap();
    playAYear();
    const Campaign played = inPlay();
    // Killed after save.db was replaced, before the settings were: the journal is left. The
    // switch was written down, so it has happened for the game that goes on.
    engine::UserDefault::getInstance()->refuseFlushesAfter(0);
    EXPECT_TRUE(CampaignBackup::startNew());
    EXPECT_EQ(GameConst::shareConst()->getGameCoin(), 3000);
    engine::UserDefault::getInstance()->refuseFlushesAfter(-1);
    ASSERT_TRUE(fs::exists(m_folder / CampaignBackup::kJournal));
    ASSERT_EQ(bytesOf(m_folder / "settings.xml"), played.settings) << "the settings file still holds the old campaign";

    restart();
    CampaignBackup::completeUnfinished();
    const Campaign finished = inPlay();
    EXPECT_EQ(finished.save, bytesOf(shippedFile("save.db")));
    EXPECT_EQ(finished.state, (std::vector<int>{3000, 30, 0, 1, 1, 1, kFirstYear, 1}));
    EXPECT_FALSE(fs::exists(m_folder / CampaignBackup::kJournal));
    ASSERT_EQ(backups().size(), 1u) << "the new campaign's own folder is gone once it is in place";
    EXPECT_EQ(inBackup(m_folder / CampaignBackup::kFolder / backups()[0]), (Campaign{played.save, played.settings, {}}));
}

// The launch finishes a switch before anything reads the files: here one towards a backup.
TEST_F(CampaignBackupTest, TheLaunchFinishesASwitchItFindsWrittenDown)
{
    const fs::path kept = m_folder / CampaignBackup::kFolder / "campaign-2026-12-31-235959";
    fs::create_directories(kept);
    fs::copy_file(shippedFile("save.db"), kept / "save.db");
    std::ofstream(kept / "settings.xml") << R"(<?xml version="1.0"?><settings><int key="coin" value="4321" />)"
                                         << R"(<bool key="fisrt" value="false" /></settings>)";
    std::ofstream(m_folder / CampaignBackup::kJournal) << kept.string();
    boot();
    EXPECT_EQ(state()->getGameCoin(), 4321);
    EXPECT_FALSE(state()->isFirstPlayGame());
    EXPECT_FALSE(fs::exists(m_folder / CampaignBackup::kJournal));
    EXPECT_TRUE(fs::exists(kept / "save.db")) << "a backup stays a backup";
}

TEST_F(CampaignBackupTest, ABackupAKillCutShortIsNeverOffered)
{
    const fs::path root = m_folder / CampaignBackup::kFolder;
    fs::create_directories(root / "campaign-2026-01-01-000000");
    fs::create_directories(root / "campaign-2027-01-01-000000.tmp");  // newer, but never renamed into place
    fs::create_directories(root / "something-else");
    EXPECT_EQ(CampaignBackup::newest(), "campaign-2026-01-01-000000");
    EXPECT_EQ(CampaignBackup::newestShown(), "2026-01-01 00:00");
    fs::remove_all(root);
    EXPECT_EQ(CampaignBackup::newest(), std::nullopt);
    EXPECT_FALSE(CampaignBackup::restoreNewest());
}

TEST_F(CampaignBackupTest, ARestoreBringsBackTheProgressButNotThePreferencesOfThen)
{
    enterMap();
    playAYear();
    const int coins = state()->getGameCoin();
    ASSERT_TRUE(CampaignBackup::startNew());
    auto* store = engine::UserDefault::getInstance();
    store->setIntegerForKey("music_volume", 30);
    store->setBoolForKey("sound", false);
    store->flush();
    state()->m_bSound = false;

    ASSERT_TRUE(CampaignBackup::restoreNewest());
    EXPECT_EQ(state()->getGameCoin(), coins);
    EXPECT_FALSE(state()->isFirstPlayGame());
    EXPECT_EQ(store->getIntegerForKey("music_volume", -1), 30);
    EXPECT_FALSE(store->getBoolForKey("sound", true));
    EXPECT_FALSE(state()->m_bSound) << "the player state keeps the switch as it is";
    restart();
    EXPECT_EQ(GameConst::shareConst()->getGameCoin(), coins) << "and so do the files";
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("music_volume", -1), 30);
}

TEST_F(CampaignBackupTest, PreferencesAreTheWindowTheSoundAndTheBattleSpeed)
{
    for (const char* key : {"music", "sound", "music_volume", "sound_volume", "battle_speed", "window_width",
                            "window_renderer", "window_fullscreen"}) {
        EXPECT_TRUE(CampaignBackup::isPreference(key)) << key;
    }
    for (const char* key : {"coin", "diamond", "exp", "level", "time_day", "fisrt", "save_step", "calendar_backlog",
                            "host_play_seconds", "save_teach_map"}) {
        EXPECT_FALSE(CampaignBackup::isPreference(key)) << key;
    }
}

} // namespace
