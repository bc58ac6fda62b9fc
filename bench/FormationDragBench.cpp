// Drags on the formation board with a 100-hero roster, on every renderer a player's frame can take
// (the offscreen 960x720 software renderer and, under a display, SDL's software renderer on a
// window and the window's default renderer), each in a run of its own. The roster has 100 rows
// (every hero type at every quality, several times over), so the all-heroes list holds 100 buttons
// and the three type lists 100 between them. Every frame of the drags is timed with the touches
// it handles (the press, a step of the ghost, the drop onto an occupied slot, which places the
// hero, sends the previous one back and lays the four lists out again), its update and its
// drawing, and judged on the slowest against the scene frame goal; the touch's own handling of a
// drag step and of a drop is judged apart against the touch goal.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "BenchOutput.h"
#include "FrameSamples.h"
#include "Goals.h"
#include "RendererRuns.h"
#include "Report.h"
#include "Samples.h"
#include "Timing.h"
#include "Classes/data/DBHelper.h"
#include "Classes/data/Tables.h"
#include "Classes/formation/BattleScene.h"
#include "Classes/heroes/HeroManager.h"
#include "Classes/shell/AssetLoader.h"
#include "Classes/state/GameConst.h"
#include "engine/2d/Director.h"
#include "engine/ui/UiTestDriver.h"
#include "engine/ui/Widget.h"

using bench::BenchGame;

namespace {

constexpr int kRosterRows = 100;

void prepareRoster()
{
    DBHelper::OpenSaveDB();
    DBHelper::excute("DELETE FROM hero_package");
    for (int row = 0; row < kRosterRows; ++row) {
        DBHelper::excute("INSERT INTO hero_package (id, hero_id, quality, num) VALUES (" + std::to_string(row + 1) +
                         ", " + std::to_string(100 + row % 7) + ", " + std::to_string(1 + row / 7 % 5) + ", 2)");
    }
    DBHelper::CloseDB();
}

int measureOn(BenchOutput::Kind kind, const std::vector<std::string>& args)
{
    const int measured = std::max(1, bench::intArgument(args, 0, 400));
    BenchGame game(ZORVANEL_ASSET_DIR, "formation-drag");
    game.skipTeaching();
    prepareRoster();
    AssetLoader::getInstance()->LoadAnimation();
    AssetLoader::getInstance()->LoadAnim();
    Tables::getTables()->refreshTablePackAllDate();
    GameConst::shareConst()->m_nBattleType = 0;
    GameConst::shareConst()->m_nBattleLevelId = 1060;
    std::unique_ptr<BenchOutput> output = game.openOutput(kind);
    if (!output) {
        return 2;
    }
    engine::SdlRenderer& renderer = output->engineRenderer();
    engine::Director::getInstance()->runWithScene(BattleScene::scene());
    engine::ui::UiTestDriver ui;
    game.frame(renderer);
    game.frame(renderer, [&] { ui.tap("btn_pop"); });
    for (int i = 0; i < 60; ++i) {
        game.frame(renderer);  // the roster slides out; its pictures reach the renderer
    }
    const int listed = static_cast<int>(HeroManager::shareManager()->getArrayAllHeroes().size());

    const engine::Vec2 slot = ui.find("hero_group/slot0")->getWorldCenter();
    bench::FrameSamples frames;
    bench::Samples steps, drops;
    for (int i = 0; i < measured; ++i) {
        // Two heroes of the first row take turns on slot 0: every drop sends the other one back.
        const std::string name =
            "hero_" + std::to_string(HeroManager::shareManager()->getArrayAllHeroes()[i % 2]->getTableId());
        bool pressed = false;
        frames.add(game.frame(renderer, [&] { pressed = static_cast<bool>(ui.press(name)); }));
        if (!pressed) {
            std::fprintf(stderr, "cannot press %s\n", name.c_str());
            return 2;
        }
        const engine::Vec2 from = ui.find(name)->getWorldCenter();
        const engine::Vec2 to = slot + engine::Vec2(static_cast<float>(i % 5), 0);
        frames.add(game.frame(renderer, [&] { steps.add(bench::timeMs([&] { ui.moveTo(from + (to - from) * 0.5f); })); }));
        frames.add(game.frame(renderer, [&] {
            ui.moveTo(to);
            drops.add(bench::timeMs([&] { ui.release(to); }));
        }));
    }
    std::printf("%-18s roster of %d rows, %d in the all-heroes list, %d drags\n", output->name().c_str(), kRosterRows,
                listed, measured);
    bool met = bench::printFrameRow(output->name(), "drag frames", frames);
    met = bench::printTimingRow(output->name(), "drag step touch", steps, bench::goals::kTouchHandling) && met;
    met = bench::printTimingRow(output->name(), "drop touch", drops, bench::goals::kTouchHandling) && met;
    return met ? 0 : 1;
}

} // namespace

// bench_FormationDragBench [measured drags]
//                          [--renderer offscreen|window-software|window-default: that renderer only]
int main(int argc, char** argv)
{
    return bench::runFrameBench(argc, argv, "drags on the formation board, 960x720", measureOn);
}
