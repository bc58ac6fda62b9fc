/*
 * Registers a maker for each of the screens SceneFlow knows. The makers are only stored here and
 * run when their screen is entered, so installing them builds no scene. A new screen needs a line
 * here, or make() returns null for it.
 */
#include "Classes/shell/SceneRoster.h"

#include "Classes/battle/BattleWarScene.h"
#include "Classes/formation/BattleScene.h"
#include "Classes/map/MapScene.h"
#include "Classes/shell/LoadingScene.h"
#include "Classes/shell/LogoScene.h"
#include "Classes/shell/MenuScene.h"
#include "Classes/shell/SceneFlow.h"
#include "Classes/shell/SelectCampScene.h"

void SceneRoster::install()
{
    using Screen = SceneFlow::Screen;
    SceneFlow::setMaker(Screen::Logo, [] { return LogoScene::scene(); });
    SceneFlow::setMaker(Screen::Menu, [] { return MenuScene::scene(); });
    SceneFlow::setMaker(Screen::CampSelection, [] { return SelectCampScene::scene(); });
    SceneFlow::setMaker(Screen::Loading, [] { return LoadingScene::scene(); });
    SceneFlow::setMaker(Screen::Map, [] { return MapScene::scene(); });
    // Mind the names: BattleScene is the formation board, BattleWarScene the battle itself.
    SceneFlow::setMaker(Screen::Board, [] { return BattleScene::scene(); });
    SceneFlow::setMaker(Screen::Battle, [] { return BattleWarScene::scene(); });
}
