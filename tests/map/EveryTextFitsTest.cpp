// Every text the game can show, laid out where it is shown and at the scale it is drawn: each
// label of every layout as shipped, and each hero, city, task and talent text of the data as the
// map's panels show it. A line past its box, a line that begins with a punctuation mark, or a word
// split with fewer than three letters on a side fails, and so does a wrapped text that leaves its
// inset's right part empty (the message cards are read in the front end's picture test, each kind
// on the drawn card).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Classes/data/DBHelper.h"
#include "Classes/data/DBSchema.h"
#include "Classes/map/EmployPanel.h"
#include "Classes/map/RolePanel.h"
#include "Classes/map/TalentPanel.h"
#include "Classes/map/TaskPanel.h"
#include "Classes/tasks/TaskManager.h"
#include "engine/ui/Helper.h"
#include "engine/ui/SceneReader.h"
#include "engine/ui/UiLayer.h"
#include "support/TextReading.h"
#include "tests/map/MapPanelFixture.h"
#include "layout/LayoutNames.h"

namespace MapUi = layout::MapScene;

namespace {

constexpr int kHeroTypes[] = {100, 101, 102, 103, 104, 105, 106};
constexpr int kQualities = 5;
constexpr int kOffers = 5;
constexpr int kTaskTabs = 5;
constexpr int kTalents = 8;
constexpr float kFilled = 0.8f;

class EveryTextFitsTest : public MapPanelFixture {
protected:
    // A panel of the map by its path from the map's root, open or not.
    engine::Node& shown(const std::string& path)
    {
        engine::Node* node = engine::ui::Helper::seekWidgetByPath(ui().find(MapUi::mapScen), path);
        EXPECT_NE(node, nullptr) << path;
        return node ? *node : *runningScene();
    }
    // A wrapped text of more than one line fills its inset (the same margin left and right): its
    // widest line takes at least kFilled of the room, so the wrap measured at the drawn scale.
    void expectFillsItsInset(const std::string& path, const std::string& what)
    {
        const engine::Node& label = shown(path);
        const auto* text = dynamic_cast<const engine::ui::TextBMFont*>(&label);
        ASSERT_TRUE(text && label.getParent()) << path;
        if (text->getString().find('\n') == std::string::npos) {
            return;
        }
        const engine::Rect box = worldRect(*label.getParent());
        const engine::Rect lines = worldRect(label);
        const float room = box.size.width - 2.0f * (lines.getMinX() - box.getMinX());
        EXPECT_GE(lines.size.width, kFilled * room) << what << ": \"" << text->getString() << "\" fills "
                                                    << lines.size.width << " of " << room;
    }
    std::vector<int> ids(const std::string& sql)
    {
        DBHelper::OpenDB();
        const RowList rows = DBHelper::GetTable(sql);
        DBHelper::CloseDB();
        std::vector<int> found;
        for (RowMap row : rows) {
            found.push_back(DBHelper::toInt(row, "id"));
        }
        return found;
    }
    // Every hero type at every quality, as (type, quality).
    static std::vector<std::pair<int, int>> everyHero()
    {
        std::vector<std::pair<int, int>> heroes;
        for (int type : kHeroTypes) {
            for (int quality = 1; quality <= kQualities; ++quality) {
                heroes.emplace_back(type, quality);
            }
        }
        return heroes;
    }
};

TEST_F(EveryTextFitsTest, EveryLabelOfEveryLayoutAsShipped)
{
    boot();
    for (const char* file : {"publish/MenuScene.json", "publish/SelectCampScene.json", "publish/MapScene.json",
                             "publish/BattleScene.json", "publish/BattleWarScene.json", "publish/SettingsPanel.json"}) {
        engine::Node* layout = engine::ui::SceneReader::createNodeWithSceneFile(file);
        ASSERT_NE(layout, nullptr) << file;
        engine::ui::UiLayer* widgets = engine::ui::SceneReader::getUiLayer(layout);
        ASSERT_NE(widgets, nullptr) << file;
        expectTextsFit(*widgets, file, TextsToCheck::kAll);
    }
}

TEST_F(EveryTextFitsTest, EveryCityTextOnItsPopupAndItsInfo)
{
    enterMap();
    const std::vector<int> cities = ids("SELECT level_id AS id FROM level_manager");
    ASSERT_FALSE(cities.empty());
    for (int levelId : cities) {
        map()->clickLevelById(levelId);
        expectTextsFit(shown(MapUi::bound_level), "the pop-up of city " + std::to_string(levelId));
        expectFillsItsInset(layout::path(MapUi::bound_level, MapUi::bound3, MapUi::city_desciption),
                            "the pop-up of city " + std::to_string(levelId));
        expectFillsItsInset(layout::path(MapUi::msg_info, MapUi::fnt_text), "the info of city " + std::to_string(levelId));
        expectTextsFit(shown(MapUi::msg_info), "the info of city " + std::to_string(levelId));
    }
}

TEST_F(EveryTextFitsTest, EveryHeroOnTheRolePanel)
{
    std::string roster = "INSERT INTO hero_package (hero_id, quality, num) VALUES ";
    for (const auto& [type, quality] : everyHero()) {
        roster += "(" + std::to_string(type) + ", " + std::to_string(quality) + ", 1),";
    }
    roster.back() = ';';
    execOnSave(roster);
    enterMap();
    tapAndSettle(MapUi::btn_role);
    const int heroes = static_cast<int>(everyHero().size());
    for (int k = 0; k < heroes; ++k) {
        map()->getRolePanel()->clickRoleHero(0, k);
        expectTextsFit(shown(MapUi::bound_role), "hero " + std::to_string(k) + " of the roster");
    }
}

TEST_F(EveryTextFitsTest, EveryHeroOfferOnTheRecruitmentPanel)
{
    enterMap();
    const std::vector<std::pair<int, int>> heroes = everyHero();
    EmployPanel& panel = *map()->getEmployPanel();
    panel.goToEmploy();
    for (std::size_t first = 0; first < heroes.size(); first += kOffers) {
        std::string sql = "UPDATE employ SET employ_flag = 0, employ_relist = -1";
        for (std::size_t i = 0; i < kOffers; ++i) {
            const bool offered = first + i < heroes.size();
            sql += ", employ_tab" + std::to_string(i) + " = " + std::to_string(offered ? heroes[first + i].first : -1);
            sql += ", employ_tab" + std::to_string(i) + "_quality = " + std::to_string(offered ? heroes[first + i].second : -1);
        }
        execOnSave(sql + ";");
        panel.initEmployHeroBySave();
        for (std::size_t i = 0; i < kOffers && first + i < heroes.size(); ++i) {
            panel.clickEmployTab(static_cast<int>(i));
            expectFillsItsInset(layout::path(MapUi::bound_employ1, MapUi::panel_employ, MapUi::bound_fnt, MapUi::text_intr),
                                "the offer of hero " + std::to_string(heroes[first + i].first));
            expectTextsFit(shown(MapUi::bound_employ1), "the offer of hero " + std::to_string(heroes[first + i].first) +
                                                            " at quality " + std::to_string(heroes[first + i].second));
        }
    }
}

TEST_F(EveryTextFitsTest, EveryTaskOfEveryGodOnTheTaskPanel)
{
    enterMap();
    int tasks = 0;
    for (int kind = TASK_MINOTAUR; kind <= TASK_DIANA; ++kind) {
        const std::vector<int> texts = ids(std::string("SELECT task_id AS id FROM ") + DBSchema::TaskText::kTables[kind]);
        for (std::size_t first = 0; first < texts.size(); first += kTaskTabs) {
            // Five of the god's texts dealt to the five tabs, as a save holds them.
            std::string sql = "UPDATE task_save SET level0 = 0, level1 = 0";
            for (std::size_t tab = 0; tab < kTaskTabs; ++tab) {
                const int text = texts[std::min(first + tab, texts.size() - 1)];
                sql += ", tab" + std::to_string(tab) + "_diff = " + std::to_string(tab + 1) + ", tab" +
                       std::to_string(tab) + "_detail_id = " + std::to_string(text);
            }
            execOnSave(sql + " WHERE task_type = " + std::to_string(kind) + ";");
            TaskManager::shareManager()->readTaskSaveDate();
            map()->getTaskPanel()->initTaskById(static_cast<TASK_KIND>(kind));
            for (int tab = 0; tab < kTaskTabs; ++tab) {
                map()->getTaskPanel()->setTaskTabUI(tab);
                expectFillsItsInset(layout::path(MapUi::bound_task2, MapUi::bound_contr, MapUi::fnt_controduce),
                                    "task tab " + std::to_string(tab));
                expectTextsFit(shown(MapUi::bound_task2), std::string(DBSchema::TaskText::kTables[kind]) + " text " +
                                                              std::to_string(texts[std::min(first + tab, texts.size() - 1)]));
                ++tasks;
            }
        }
    }
    EXPECT_GT(tasks, 0);
}

TEST_F(EveryTextFitsTest, EveryTalentOnTheTalentPanel)
{
    enterMap();
    tapAndSettle(MapUi::btn_talent);
    for (int index = 0; index < kTalents; ++index) {
        map()->getTalentPanel()->clickBtnTalentCity(index);
        expectFillsItsInset(layout::path(MapUi::bound_talent, MapUi::bound_introduce, MapUi::BitmapLabel_3),
                            "talent " + std::to_string(index));
        expectTextsFit(shown(MapUi::bound_talent), "talent " + std::to_string(index));
    }
}

} // namespace
