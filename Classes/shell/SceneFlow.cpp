/*
 * Wraps a newly built scene in a fade and hands it to the director in place of the running one;
 * the named ways differ only in the scene they build.
 */
#include "Classes/shell/SceneFlow.h"

#include "Classes/map/MapScene.h"
#include "Classes/shell/LoadingScene.h"
#include "Classes/shell/MenuScene.h"
#include "Classes/shell/SelectCampScene.h"
#include "Classes/map/MapScene.h"
#include "engine/2d/Director.h"
#include "engine/2d/TransitionFade.h"

void SceneFlow::fadeTo(engine::Scene* scene)
{
    // Without a transition nothing is replaced and the running scene stays.
    if (auto* fade = engine::TransitionFade::create(kFadeSeconds, scene)) {
        engine::Director::getInstance()->replaceScene(fade);
    }
}

void SceneFlow::fadeToMenu()
{
    fadeTo(MenuScene::scene());
}

void SceneFlow::fadeToCampSelection()
{
    fadeTo(SelectCampScene::scene());
}

void SceneFlow::fadeToLoading()
{
    fadeTo(LoadingScene::scene());
}

void SceneFlow::fadeToMap()
{
    fadeTo(MapScene::scene());
}
