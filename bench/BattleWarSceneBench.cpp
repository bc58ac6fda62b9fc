// The busiest frame of the battle scene, updated and drawn on every renderer a player's frame can
// take: the offscreen 960x720 software renderer and, where there is a display (run under xvfb-run
// on a server), SDL's software renderer on a window and the window's default renderer.
//
// The real BattleWarScene on the busy battle of bench/support (40 units that never fall, about 20
// projectiles in flight), the fight going on under each result as the scene presents it, with
// the ten lane lights lit over it (the banner puts them out; they are lit again, which makes the
// frame a little busier than any a player sees):
// - defeat: the panel with its counters, tip and animation over the backdrop, and the mask over
//   the battlefield fading in again and again, so that every measured frame blends both
//   full-screen dims;
// - victory: the panel, its animation and the light turning behind it over the backdrop.
// Every measured frame of each is timed on its own, split into the update and the drawing, and
// judged on the slowest against the scene frame goal; each renderer is measured in a run of its
// own.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "BenchOutput.h"
#include "BusyBattle.h"
#include "FrameSamples.h"
#include "RendererRuns.h"
#include "Report.h"
#include "Classes/battle/BattleManager.h"
#include "Classes/battle/BattleWarScene.h"
#include "engine/2d/Director.h"
#include "engine/2d/LayerColor.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/armature/Armature.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Widget.h"

using namespace busybattle;
using bench::BenchGame;

namespace {

constexpr int kWindowWarmUp = 60;  // device textures of a new renderer made, caches warm
constexpr int kPresentationFrames = 120;  // the counters, the banner and the mask's first fade

engine::ui::Widget* widget(BattleWarScene* battle, const char* name)
{
    engine::ui::Widget* found = engine::ui::Helper::seekWidgetByName(battle, name);
    if (!found) {
        std::fprintf(stderr, "the battle layout has no widget %s\n", name);
        std::exit(2);
    }
    return found;
}

void showPanel(engine::ui::Widget* panel, bool shown)
{
    panel->setEnabled(shown);
    panel->setVisible(shown);
}

// The lane lights, which the banner puts out, lit again.
void lightAllLanes(BattleWarScene* battle)
{
    widget(battle, "bule_panel")->setVisible(true);
    widget(battle, "red_panel")->setVisible(true);
    for (int i = battle->getBlueCount(); i < BattleWarScene::kLights; ++i) {
        battle->addBlueWinLight();
    }
    for (int i = battle->getRedCount(); i < BattleWarScene::kLights; ++i) {
        battle->addRedWinLight();
    }
}

// The defeat as the scene presents it (counters, banner, mask, tip), the lights lit again and
// the mask fading in again and again, so that every measured frame blends it anew.
void presentDefeat(BattleWarScene* battle, BenchGame& game)
{
    showPanel(widget(battle, "fail_bound"), true);
    battle->playLoseAnim(LOSE_HIDE_NUMBERS);
    game.advance(kPresentationFrames);
    lightAllLanes(battle);
    engine::LayerColor* mask = battle->getMaskLayer();
    mask->stopAllActions();
    mask->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::CallFunc::create([mask] { mask->setOpacity(0); }), engine::FadeTo::create(1.0f, 111))));
}

// The victory instead: its panel, banner and the light turning behind it, with the lights lit.
void presentVictory(BattleWarScene* battle, BenchGame& game)
{
    showPanel(widget(battle, "fail_bound"), false);
    battle->getMaskLayer()->stopAllActions();
    battle->getMaskLayer()->setVisible(false);
    if (engine::Armature* defeat = battle->getDefeatAnimation()) {
        defeat->setVisible(false);
    }
    showPanel(widget(battle, "vectory_bound"), true);
    battle->playWinAnim(WIN_HIDE_NUMBERS);
    game.advance(kPresentationFrames);
    lightAllLanes(battle);
}

int measureOn(BenchOutput::Kind kind, const std::vector<std::string>& args)
{
    const int measured = std::max(1, bench::intArgument(args, 0, 1200));
    const int warmUp = std::max(0, bench::intArgument(args, 1, 300));
    const std::string screenshot = args.size() > 2 ? args[2] : "-";
    const std::string victoryScreenshot = args.size() > 3 ? args[3] : "-";

    BenchGame game(prepareInstall(ZORVANEL_ASSET_DIR));
    BattleWarScene* battle = startFightingScene(game);
    std::unique_ptr<BenchOutput> output = game.openOutput(kind);
    if (!battle || !output) {
        return 2;
    }
    game.advance(warmUp);  // the armies meet
    bool met = true;
    std::vector<Census> census;
    for (const bool defeat : {true, false}) {
        (defeat ? presentDefeat : presentVictory)(battle, game);
        for (int i = 0; i < kWindowWarmUp; ++i) {
            game.frame(output->engineRenderer());
        }
        bench::FrameSamples frames;
        for (int i = 0; i < measured; ++i) {
            frames.add(game.frame(output->engineRenderer()));
        }
        census.push_back(count(battle->getBattleManager()));
        met = bench::printFrameRow(output->name(), defeat ? "defeat" : "victory", frames) && met;
        const std::string& picture = defeat ? screenshot : victoryScreenshot;
        if (picture != "-" && kind == BenchOutput::Kind::Offscreen) {
            output->engineRenderer().saveScreenshot(picture);
        }
    }
    printCensus(census);
    if (battle->getStatus() != BATTLEWAR_FIGHT) {
        std::printf("  the busy fight was decided: the frames measured fewer units than they should\n");
        met = false;
    }
    return met ? 0 : 1;
}

} // namespace

// bench_BattleWarSceneBench [measured frames per result] [warm-up frames of the fight]
//                           [PNG of the last offscreen defeat frame | -] [PNG of the last offscreen victory frame | -]
//                           [--renderer offscreen|window-software|window-default: that renderer only]
int main(int argc, char** argv)
{
    return bench::runFrameBench(argc, argv, "battle scene, result panel over a busy fight, 960x720", measureOn);
}
