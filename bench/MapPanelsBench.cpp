// The map's four panels with a roster of 100 heroes, on every renderer a player's frame can take
// (the offscreen 960x720 software renderer and, under a display, SDL's software renderer on a
// window and the window's default renderer), each in a run of its own: the frame in which each
// panel opens, and the frame in which it is refreshed, with the database work it does (every
// database statement a refresh runs is counted, and every file it opens for them); then the role
// panel open with its list scrolling. Every frame is timed with its update and its drawing and
// judged on the slowest against the scene frame goal. The panels are the game's own, on MapScene
// with the shipped layout and databases (a fresh install in a folder of this run).
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "BenchOutput.h"
#include "FrameSamples.h"
#include "RendererRuns.h"
#include "Report.h"
#include "Classes/data/DBHelper.h"
#include "Classes/data/Tables.h"
#include "Classes/heroes/HeroManager.h"
#include "Classes/map/EmployPanel.h"
#include "Classes/map/MapScene.h"
#include "Classes/map/RolePanel.h"
#include "Classes/map/TalentPanel.h"
#include "Classes/map/TaskPanel.h"
#include "Classes/shell/AssetLoader.h"
#include "Classes/tasks/TaskManager.h"
#include "engine/2d/Director.h"
#include "engine/2d/Scene.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/UserDefault.h"
#include "engine/ui/ScrollView.h"

using bench::BenchGame;

namespace {

constexpr int kRoster = 100;
constexpr int kWarmUpFrames = 60;  // device textures of a new renderer made, caches warm

// Every statement SQLite runs and every connection it opens, through an extension each new
// connection gets: the game opens a file per operation.
long g_statements = 0;
long g_connections = 0;

int countStatement(unsigned, void*, void*, void*)
{
    ++g_statements;
    return 0;
}

int traceConnection(sqlite3* db, char**, const sqlite3_api_routines*)
{
    ++g_connections;
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, countStatement, nullptr);
    return SQLITE_OK;
}

// A roster of 100 heroes of every type and quality.
void prepareRoster()
{
    engine::UserDefault::getInstance()->setBoolForKey("save_teach_map", false);
    std::string roster = "DELETE FROM hero_package; INSERT INTO hero_package (id, hero_id, quality, num) VALUES ";
    for (int i = 0; i < kRoster; ++i) {
        roster += (i ? ", (" : "(") + std::to_string(i + 1) + ", " + std::to_string(100 + i % 7) + ", " +
                  std::to_string(1 + (i / 7) % 5) + ", " + std::to_string(1 + i % 3) + ")";
    }
    DBHelper::OpenSaveDB();
    DBHelper::excute(roster + ";");
    DBHelper::excute("UPDATE employ SET employ_flag = 0, employ_tab0 = 100, employ_tab0_quality = 1, "
                     "employ_tab1 = 100, employ_tab1_quality = 2, employ_tab2 = 102, employ_tab2_quality = 3, "
                     "employ_tab3 = 102, employ_tab3_quality = 4, employ_tab4 = 102, employ_tab4_quality = 5;");
    DBHelper::CloseDB();
    AssetLoader::getInstance()->LoadAnimation();
    AssetLoader::getInstance()->loadAnimHuman();
    for (const char* path : {"Animation/flag/qizhi.ExportJson", "Animation/weapon/jian.ExportJson",
                             "Animation/gift/Animation_activity.ExportJson"}) {
        engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(path);
    }
}

struct Measure {
    const char* name;
    std::function<void()> open;     // what the map's button does
    std::function<void()> refresh;  // what the panel does again after a change
    std::function<void()> close;    // its close button
};

int measureOn(BenchOutput::Kind kind, const std::vector<std::string>& args)
{
    const int repeats = std::max(5, bench::intArgument(args, 0, 50));
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(traceConnection));
    BenchGame game(ZORVANEL_ASSET_DIR, "map-panels");
    prepareRoster();
    TaskManager::shareManager()->refreshTask(TASK_MINOTAUR);
    engine::Scene* scene = MapScene::scene();
    auto* map = dynamic_cast<MapScene*>(scene->getChildren().front());
    if (!map) {
        std::fprintf(stderr, "the map was not built: %s\n", game.logLines().text().c_str());
        return 2;
    }
    std::unique_ptr<BenchOutput> output = game.openOutput(kind);
    if (!output) {
        return 2;
    }
    engine::SdlRenderer& renderer = output->engineRenderer();
    auto* director = engine::Director::getInstance();
    director->runWithScene(scene);
    for (int i = 0; i < kWarmUpFrames; ++i) {
        game.frame(renderer);
    }
    const std::size_t heroes = HeroManager::shareManager()->getArrayAllHeroes().size();

    RolePanel& roles = *map->getRolePanel();
    EmployPanel& employ = *map->getEmployPanel();
    TaskPanel& tasks = *map->getTaskPanel();
    TalentPanel& talents = *map->getTalentPanel();
    const Measure measures[] = {
        {"roles", [&] { roles.goToRole(); },
         [&] { HeroManager::shareManager()->init(); roles.rebuildRoleLists(); roles.clickRoleTab(0); },
         [&] { roles.closeRolePopBound(); }},
        {"recruitment", [&] { employ.useSavedSite(); employ.goToEmploy(); employ.initEmployHeroBySave(); },
         [&] { employ.initEmployHeroBySave(); }, [&] { employ.closeEmployBound(); }},
        {"tasks", [&] { tasks.goToSelectTask(); tasks.initTaskSelectByTalentAndSave(); tasks.initTaskById(TASK_MINOTAUR); tasks.goToTask(); },
         [&] { tasks.initTaskSelectByTalentAndSave(); tasks.initTaskById(TASK_MINOTAUR); },
         [&] { tasks.closeTaskPopBound(); }},
        {"talents", [&] { talents.goToTalent(); talents.clickTalentTab(0); talents.clickBtnTalentCity(0); },
         [&] { talents.initCityTalent(); talents.clickBtnTalentCity(1); }, [&] { talents.closeTalentBound(); }},
    };

    std::printf("%-18s %zu heroes in the roster, each panel opened and refreshed %d times\n", output->name().c_str(),
                heroes, repeats);
    bool met = true;
    for (const Measure& m : measures) {
        bench::FrameSamples opens, refreshes;
        long statements = 0, connections = 0;
        for (int i = 0; i < repeats; ++i) {
            opens.add(game.frame(renderer, m.open));
            const long s0 = g_statements, c0 = g_connections;
            refreshes.add(game.frame(renderer, m.refresh));
            statements = g_statements - s0;
            connections = g_connections - c0;
            m.close();
            game.advance(10);  // the closing scale runs out
        }
        met = bench::printFrameRow(output->name(), std::string(m.name) + " open", opens) && met;
        met = bench::printFrameRow(output->name(), std::string(m.name) + " refresh", refreshes) && met;
        std::printf("  a refresh of %s: %ld database statements, %ld files opened\n", m.name, statements, connections);
    }

    // The role panel open on the list of all heroes, the list moving a few points every frame.
    roles.goToRole();
    for (int i = 0; i < 10; ++i) {
        game.frame(renderer);
    }
    engine::ui::Layout* inner = roles.getList(0)->getInnerContainer();
    bench::FrameSamples scrolling;
    for (int i = 0; i < repeats * 4; ++i) {
        scrolling.add(game.frame(renderer, [inner, i] {
            inner->setPosition(inner->getPosition() + engine::Vec2(0, i % 40 < 20 ? 6.0f : -6.0f));
        }));
    }
    met = bench::printFrameRow(output->name(), "role list scroll", scrolling) && met;
    return met ? 0 : 1;
}

} // namespace

// bench_MapPanelsBench [repeats] [--renderer offscreen|window-software|window-default: that renderer only]
int main(int argc, char** argv)
{
    return bench::runFrameBench(argc, argv, "the map's panels, 960x720", measureOn);
}
