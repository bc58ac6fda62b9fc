// The map's four panels with a roster of 100 heroes: opening and refreshing each, with the
// database work it does, against the 16.7 ms of one frame at 60 frames per second; every database
// statement a panel runs on a refresh is counted (and every file it opens for them). Then a frame
// with the role panel open and its list scrolling, updated and drawn, against 20 % of a frame.
// The panels are the game's own, on MapScene with the shipped layout and databases (a copy of them
// in a folder of this run).
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BenchOutput.h"
#include "FrameSamples.h"
#include "FreshInstall.h"
#include "Timing.h"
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
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/base/LogCapture.h"
#include "engine/base/UserDefault.h"
#include "engine/ui/ScrollView.h"

namespace fs = std::filesystem;
using bench::kFrameBudgetMs;
using bench::median;
using bench::millisecondsSince;

namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 720;
constexpr int kRoster = 100;
constexpr double kScrollShare = 0.20;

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

// A fresh install in a folder of this run whose roster holds 100 heroes of every type and quality;
// the caller removes the folder.
fs::path prepareInstall(const fs::path& assets)
{
    const fs::path folder = bench::freshInstall(assets, "map-panels");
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
    return folder;
}

struct Measure {
    const char* name;
    std::function<void()> open;     // what the map's button does
    std::function<void()> refresh;  // what the panel does again after a change
    std::function<void()> close;    // its close button
};

} // namespace

// bench_MapPanelsBench [repeats]; the asset tree is the build's (ZORVANEL_ASSET_DIR).
int main(int argc, char** argv)
{
    const int repeats = argc > 1 ? std::max(5, std::atoi(argv[1])) : 50;
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(traceConnection));
    const fs::path folder = prepareInstall(ZORVANEL_ASSET_DIR);
    engine::AudioEngine::start(std::make_unique<engine::SilentAudioBackend>());
    engine::LogCapture logLines;  // the game's log lines stay off the terminal
    auto* director = engine::Director::getInstance();
    director->setFrameSize(engine::Size(kWidth, kHeight));
    director->setDesignResolutionSize(kWidth, kHeight, engine::ResolutionPolicy::FixedWidth);
    TaskManager::shareManager()->refreshTask(TASK_MINOTAUR);
    engine::Scene* scene = MapScene::scene();
    auto* map = dynamic_cast<MapScene*>(scene->getChildren().front());
    if (!map) {
        std::fprintf(stderr, "the map was not built: %s\n", logLines.text().c_str());
        return 2;
    }
    director->runWithScene(scene);
    director->mainLoop();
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

    std::printf("map panels with %zu heroes in the roster, median of %d; a frame may take %.1f ms\n", heroes, repeats,
                kFrameBudgetMs);
    std::printf("%-12s %10s %10s %9s %14s %14s\n", "panel", "open ms", "refresh ms", "budget", "refresh stmts",
                "refresh opens");
    bool allMet = true;
    for (const Measure& m : measures) {
        std::vector<double> opens, refreshes;
        long statements = 0, connections = 0;
        for (int i = 0; i < repeats; ++i) {
            auto start = std::chrono::steady_clock::now();
            m.open();
            opens.push_back(millisecondsSince(start));
            const long s0 = g_statements, c0 = g_connections;
            start = std::chrono::steady_clock::now();
            m.refresh();
            refreshes.push_back(millisecondsSince(start));
            statements = g_statements - s0;
            connections = g_connections - c0;
            m.close();
            for (int f = 0; f < 10; ++f) director->mainLoop();  // the closing scale runs out
            logLines.clear();
        }
        const double worst = std::max(median(opens), median(refreshes));
        const bool met = worst <= kFrameBudgetMs;
        allMet = allMet && met;
        std::printf("%-12s %10.3f %10.3f %7.1f %% %14ld %14ld   %s\n", m.name, median(opens), median(refreshes),
                    worst / kFrameBudgetMs * 100, statements, connections, met ? "met" : "MISSED");
    }

    // The role panel open on the list of all heroes, the list moving a few points every frame.
    roles.goToRole();
    for (int i = 0; i < 10; ++i) director->mainLoop();
    engine::ui::Layout* inner = roles.getList(0)->getInnerContainer();
    std::printf("\nrole panel open, its list of %zu scrolling: target %.0f %% of a frame\n", heroes, kScrollShare * 100);
    std::printf("%-18s %9s %9s %9s %9s\n", "renderer", "frame ms", "update", "draw", "budget");
    for (BenchOutput::Kind kind : BenchOutput::available(kWidth, kHeight)) {
        std::unique_ptr<BenchOutput> output = BenchOutput::create(kind, kWidth, kHeight);
        if (!output) continue;
        engine::Renderer& renderer = output->engineRenderer();
        renderer.setDesignSize(director->getDesignSize());
        FrameSamples samples;
        for (int i = 0; i < 60 + repeats * 4; ++i) {
            inner->setPosition(inner->getPosition() + engine::Vec2(0, i % 40 < 20 ? 6.0f : -6.0f));
            const bench::FrameTimes frame = bench::timedFrame(renderer);
            if (i >= 60) {
                samples.add(frame);
            }
            logLines.clear();
        }
        const double share = samples.medianFrameMs() / kFrameBudgetMs;
        allMet = allMet && share <= kScrollShare;
        std::printf("%-18s %9.3f %9.3f %9.3f %7.1f %%   %s\n", output->name().c_str(), samples.medianFrameMs(),
                    samples.medianUpdateMs(), samples.medianDrawMs(), share * 100,
                    share <= kScrollShare ? "met" : "MISSED");
    }
    fs::remove_all(folder);
    return allMet ? 0 : 1;
}
