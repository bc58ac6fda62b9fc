// A battle as a player goes through it, every frame updated and drawn on every renderer a
// player's frame can take (the offscreen 960x720 software renderer and, under a display, SDL's
// software renderer on a window and the window's default renderer), each in a run of its own.
// The game's own scenes on the shipped layouts, pictures, animations and databases (a fresh
// install in a folder of this run): twenty heroes of quality 1 remembered on the formation board
// against the last city's twenty, so that 40 units fight at the start and the battle ends in a
// defeat, whose presentation is the heaviest. Measured apart, each frame timed on its own and
// each phase judged on its slowest frame against the scene frame goal:
// - the formation board standing, and the frame of the tap on Start (it builds the battle scene);
// - the doors closing over the board and opening on the battle, apart while the battle under
//   them waits and while its opening animation plays;
// - the battle's wait and its opening animation once the doors are gone;
// - the fight's first frames (every unit on the field, projectiles in flight, lights coming on);
// - the first frames of the result (the dark mask fading in over the whole screen, the shade
//   behind the panel, the translucent panel, its counters and the defeat animation).
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "BenchOutput.h"
#include "FrameSamples.h"
#include "RendererRuns.h"
#include "Report.h"
#include "Classes/battle/BattleManager.h"
#include "Classes/battle/BattleWarScene.h"
#include "Classes/data/DBHelper.h"
#include "Classes/data/Tables.h"
#include "Classes/formation/AutoFormation.h"
#include "Classes/formation/BattleScene.h"
#include "Classes/formation/RememberedFormation.h"
#include "Classes/heroes/HeroManager.h"
#include "Classes/shell/AssetLoader.h"
#include "Classes/shell/TransitionSlider.h"
#include "Classes/state/GameConst.h"
#include "engine/2d/Director.h"
#include "engine/2d/Scene.h"
#include "engine/base/Random.h"
#include "engine/ui/UiTestDriver.h"

using bench::BenchGame;

namespace {

constexpr int kLastCity = 1140;
constexpr int kBoardFrames = 120;
constexpr int kFightFrames = 240;
constexpr int kResultFrames = 90;
constexpr int kFrameLimit = 30000;

// Twenty heroes of quality 1, every type, dealt as the board's automatic formation deals them.
void rememberWeakFormation()
{
    DBHelper::OpenSaveDB();
    DBHelper::excute("DELETE FROM hero_package");
    DBHelper::excute("INSERT INTO hero_package (id, hero_id, quality, num) VALUES (1, 100, 1, 4), (2, 101, 1, 3),"
                     " (3, 102, 1, 3), (4, 103, 1, 3), (5, 104, 1, 3), (6, 105, 1, 2), (7, 106, 1, 2)");
    DBHelper::CloseDB();
    Tables::getTables()->refreshTablePackAllDate();
    HeroManager::destroyInstance();
    RememberedFormation::save(
        AutoFormation::deal(HeroManager::shareManager()->getArrayAllHeroes(), SlotLocks::forLevel(kLastCity)));
}

// The level battle of the last city, on a fixed seed so that every run fights the same one.
void chooseLastCityBattle()
{
    GameConst* state = GameConst::shareConst();
    state->m_nBattleType = 0;
    state->m_nBattleLevelId = kLastCity;
    engine::Random::seed(2024);
}

BattleWarScene* battleOf(engine::Scene* scene)
{
    return scene && !scene->getChildren().empty() ? dynamic_cast<BattleWarScene*>(scene->getChildren().front())
                                                  : nullptr;
}

BattleWarScene* runningBattle()
{
    return battleOf(engine::Director::getInstance()->getRunningScene());
}

// The phases in the order a player sees them.
enum class Phase { DoorsOverWait, DoorsOverOpening, Wait, Opening, Fight, Result, Other };
const char* const kPhaseNames[] = {"doors, wait",    "doors, opening", "battle wait",
                                   "battle opening", "fight",          "result"};

// What the frame just drawn showed. The start, one step between the opening and the fight,
// counts as the fight's first frame, whose update it is.
Phase phaseShown()
{
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (auto* doors = dynamic_cast<TransitionSlider*>(running)) {
        const BattleWarScene* battle = battleOf(doors->getInScene());
        return battle && battle->getStatus() == BATTLEWAR_WAIT ? Phase::DoorsOverWait : Phase::DoorsOverOpening;
    }
    const BattleWarScene* battle = battleOf(running);
    if (!battle) {
        return Phase::Other;
    }
    switch (battle->getStatus()) {
    case BATTLEWAR_WAIT: return Phase::Wait;
    case BATTLEWAR_OPENING: return Phase::Opening;
    case BATTLEWAR_START:
    case BATTLEWAR_FIGHT: return Phase::Fight;
    case BATTLEWAR_WIN:
    case BATTLEWAR_LOSE: return Phase::Result;
    }
    return Phase::Other;
}

bool phaseIsFull(Phase phase, const bench::FrameSamples& frames)
{
    return (phase == Phase::Fight && frames.frames().count() >= kFightFrames) ||
           (phase == Phase::Result && frames.frames().count() >= kResultFrames);
}

int measureOn(BenchOutput::Kind kind, const std::vector<std::string>&)
{
    BenchGame game(ZORVANEL_ASSET_DIR, "battle-war-frame");
    game.skipTeaching();
    while (AssetLoader::getInstance()->loadResSync() < 100) {
    }
    rememberWeakFormation();
    chooseLastCityBattle();
    std::unique_ptr<BenchOutput> output = game.openOutput(kind);
    if (!output) {
        return 2;
    }
    engine::SdlRenderer& renderer = output->engineRenderer();

    engine::Director::getInstance()->runWithScene(BattleScene::scene());
    for (int i = 0; i < 30; ++i) {
        game.frame(renderer);  // the board's heroes drop in; its pictures reach the renderer
    }
    bench::FrameSamples board, tap;
    for (int i = 0; i < kBoardFrames; ++i) {
        board.add(game.frame(renderer));
    }
    engine::ui::UiTestDriver ui;
    bool tapped = false;
    tap.add(game.frame(renderer, [&] { tapped = static_cast<bool>(ui.tap("btn_start")); }));
    if (!tapped) {
        std::fprintf(stderr, "the board's Start could not be tapped\n");
        return 2;
    }
    // A phase the doors cover whole is not shown on its own.
    std::map<Phase, bench::FrameSamples> phases;
    int mostUnits = 0;
    for (int i = 0; i < kFrameLimit && !phaseIsFull(Phase::Result, phases[Phase::Result]); ++i) {
        const bench::FrameTimes times = game.frame(renderer);
        const Phase phase = phaseShown();
        if (phase != Phase::Other && !phaseIsFull(phase, phases[phase])) {
            phases[phase].add(times);
        }
        if (phase == Phase::Fight) {
            for (const auto& line : runningBattle()->getBattleManager()->getLines()) {
                mostUnits = std::max(mostUnits,
                                     static_cast<int>(line->getHeroes().size() + line->getEnemyes().size()));
            }
        }
    }
    bool met = bench::printFrameRow(output->name(), "board", board);
    met = bench::printFrameRow(output->name(), "tap on Start", tap) && met;
    for (int p = 0; p < static_cast<int>(Phase::Other); ++p) {
        const bench::FrameSamples& frames = phases[static_cast<Phase>(p)];
        if (!frames.frames().empty()) {
            met = bench::printFrameRow(output->name(), kPhaseNames[p], frames) && met;
        }
    }
    return met ? 0 : 1;
}

} // namespace

// bench_BattleWarFrameBench [--renderer offscreen|window-software|window-default: that renderer only]
int main(int argc, char** argv)
{
    return bench::runFrameBench(argc, argv, "a battle from the formation board to its result, 960x720, every frame of each phase (the fight's first " +
                                    std::to_string(kFightFrames) + ", the result's first " + std::to_string(kResultFrames) + ")", measureOn);
}
