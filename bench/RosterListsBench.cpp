// What the roster's lists and its save cost as the roster grows: rosters of 100, 1 000 and 5 000
// rows (a long campaign reaches thousands), each on a fresh install of its own, headless.
//
// - The board's lists: a refresh (the press on a tab, which lays the four lists out again from
//   the board's counts) and a scroll step (the list dragged 6 points, with the frame's update
//   that follows), on BattleScene with the shipped layout.
// - The role panel's lists: a refresh (the four lists filled again from the hero manager, as
//   after a hire; the chosen hero's figure, drawn again after it, is left out) and a scroll step,
//   on MapScene.
// - The save of one recruit with its cache update: a hero the roster holds (its count raised)
//   and a new one (a row added).
//
// Every figure is printed as its median and slowest, judged on the slowest against its goal.
//
//   bench_RosterListsBench [repeats per figure, default 60]
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "Goals.h"
#include "Report.h"
#include "RendererRuns.h"
#include "Samples.h"
#include "Timing.h"
#include "Classes/data/DBHelper.h"
#include "Classes/data/Tables.h"
#include "Classes/formation/BattleScene.h"
#include "Classes/heroes/HeroManager.h"
#include "Classes/map/MapScene.h"
#include "Classes/map/RolePanel.h"
#include "Classes/shell/AssetLoader.h"
#include "Classes/state/GameConst.h"
#include "Classes/tasks/TaskManager.h"
#include "engine/2d/Director.h"
#include "engine/2d/Scene.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiTestDriver.h"

using bench::BenchGame;

namespace {

constexpr int kSizes[] = {100, 1000, 5000};
constexpr int kQualities = 5;
constexpr float kScrollStep = 6.0f;
constexpr int kCannotMeasure = 2;

// A roster of `rows` rows, one a hero type and quality as hires make them, two of each.
void prepareRoster(int rows)
{
    std::string roster = "DELETE FROM hero_package; INSERT INTO hero_package (id, hero_id, quality, num) VALUES ";
    for (int row = 0; row < rows; ++row) {
        roster += (row ? ", (" : "(") + std::to_string(row + 1) + ", " + std::to_string(100 + row / kQualities) + ", " +
                  std::to_string(1 + row % kQualities) + ", 2)";
    }
    DBHelper::OpenSaveDB();
    DBHelper::excute(roster + ";");
    DBHelper::CloseDB();
    Tables::getTables()->refreshTablePackAllDate();
    HeroManager::shareManager()->init();
}

std::string sized(const std::string& what, int rows)
{
    return what + " at " + std::to_string(rows);
}

// Steps of a drag on the list, down and back up, each with the update of the frame it lands in.
bench::Samples scrollSteps(BenchGame& game, engine::ui::ScrollView& list, int repeats)
{
    bench::Samples steps;
    const engine::Vec2 start = list.convertToWorldSpace(engine::Vec2(list.getContentSize().width / 2, 20));
    engine::Vec2 finger = start;
    list.beginDrag(finger);
    for (int i = 0; i < repeats; ++i) {
        finger = finger + engine::Vec2(0, i % 30 < 15 ? kScrollStep : -kScrollStep);
        steps.add(bench::timeMs([&] {
            list.dragTo(finger);
            game.advance(1);
        }));
    }
    list.endDrag();
    return steps;
}

// 0 when both met their goal, 1 otherwise.
int printList(const char* list, int rows, const bench::Samples& refreshes, const bench::Samples& steps)
{
    const std::string name = std::string(list) + " list ";
    bool met = bench::printTimingRow("headless", sized(name + "refresh", rows), refreshes, bench::goals::kListStep);
    met = bench::printTimingRow("headless", sized(name + "scroll step", rows), steps, bench::goals::kListStep) && met;
    return met ? 0 : 1;
}

int measureBoard(int rows, int repeats)
{
    BenchGame game(ZORVANEL_ASSET_DIR, "roster-lists-board-" + std::to_string(rows));
    game.skipTeaching();
    prepareRoster(rows);
    AssetLoader::getInstance()->LoadAnimation();
    AssetLoader::getInstance()->LoadAnim();
    GameConst::shareConst()->m_nBattleType = 0;
    GameConst::shareConst()->m_nBattleLevelId = 1060;
    engine::Director::getInstance()->runWithScene(BattleScene::scene());
    engine::ui::UiTestDriver ui;
    game.advance(1);
    if (!ui.tap("btn_pop")) {
        std::fprintf(stderr, "the board's roster did not open\n");
        return kCannotMeasure;
    }
    game.advance(60);
    bench::Samples refreshes;
    for (int i = 0; i < repeats; ++i) {
        const std::string tab = i % 2 ? "pop_select_normal" : "pop_select_all";
        refreshes.add(bench::timeMs([&] { ui.press(tab); }));
        ui.release();
        game.advance(1);
    }
    ui.tap("pop_select_all");
    auto* list = ui.findAs<engine::ui::ScrollView>("scroll_all");
    if (!list) {
        std::fprintf(stderr, "the board's list of all heroes is not shown\n");
        return kCannotMeasure;
    }
    return printList("board", rows, refreshes, scrollSteps(game, *list, repeats * 4));
}

int measureRolePanel(int rows, int repeats)
{
    BenchGame game(ZORVANEL_ASSET_DIR, "roster-lists-roles-" + std::to_string(rows));
    game.skipTeaching();
    prepareRoster(rows);
    AssetLoader::getInstance()->LoadAnimation();
    AssetLoader::getInstance()->loadAnimHuman();
    TaskManager::shareManager()->refreshTask(TASK_MINOTAUR);
    engine::Scene* scene = MapScene::scene();
    auto* map = dynamic_cast<MapScene*>(scene->getChildren().front());
    if (!map) {
        std::fprintf(stderr, "the map was not built: %s\n", game.logLines().text().c_str());
        return kCannotMeasure;
    }
    engine::Director::getInstance()->runWithScene(scene);
    game.advance(60);
    RolePanel& roles = *map->getRolePanel();
    roles.goToRole();
    game.advance(10);
    bench::Samples refreshes;
    for (int i = 0; i < repeats; ++i) {
        refreshes.add(bench::timeMs([&] { roles.rebuildRoleLists(); }));
        roles.clickRoleTab(0);
        game.advance(1);
    }
    return printList("role", rows, refreshes, scrollSteps(game, *roles.getList(0), repeats * 4));
}

int measureRecruitSave(int rows, int repeats)
{
    BenchGame game(ZORVANEL_ASSET_DIR, "roster-save-" + std::to_string(rows));
    game.skipTeaching();
    prepareRoster(rows);
    Tables* tables = Tables::getTables();
    const int held = 100 + rows / 2 / kQualities;  // a row in the middle of the roster
    bench::Samples raised, added;
    for (int i = 0; i < repeats; ++i) {
        engine::ScopedPool pool;
        raised.add(bench::timeMs([&] { tables->addAHeroToPakcage(held, 1); }));
        added.add(bench::timeMs([&] { tables->addAHeroToPakcage(100000 + i, 1); }));
    }
    bool met = bench::printTimingRow("headless", sized("recruit save, held hero", rows), raised, bench::goals::kRecruitSave);
    met = bench::printTimingRow("headless", sized("recruit save, new hero", rows), added, bench::goals::kRecruitSave) && met;
    return met ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    const int repeats = std::max(5, bench::intArgument(args, 0, 60));
    std::printf("the roster's lists and its save, rosters of 100, 1000 and 5000 rows, %d repeats a figure\n", repeats);
    int worst = 0;  // 0 every goal met, 1 one not met, 2 a figure could not be measured
    for (int rows : kSizes) {
        for (int (*measure)(int, int) : {measureBoard, measureRolePanel, measureRecruitSave}) {
            worst = std::max(worst, measure(rows, repeats));
        }
    }
    return worst;
}
