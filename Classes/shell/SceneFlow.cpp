/*
 * Keeps a map from each screen to the function that makes its scene, and changes the running scene
 * through the director. Each way out makes its target with make(), then fades to it, replaces the
 * running scene at once or wraps it in the door transition. A null scene on that path leaves the
 * running one in place. The makers have to be set before start(), which otherwise runs nothing.
 */
#include "Classes/shell/SceneFlow.h"

#include <map>
#include <utility>

#include "Classes/shell/TransitionSlider.h"
#include "Classes/state/GameConst.h"
#include "engine/2d/Director.h"
#include "engine/2d/TransitionFade.h"
#include "engine/base/Log.h"

namespace {

std::map<SceneFlow::Screen, SceneFlow::Maker>& makers()
{
    static std::map<SceneFlow::Screen, SceneFlow::Maker> known;
    return known;
}

void replaceWith(engine::Scene* scene)
{
    if (scene) {
        engine::Director::getInstance()->replaceScene(scene);
    }
}

} // namespace

void SceneFlow::setMaker(Screen screen, Maker maker)
{
    makers()[screen] = std::move(maker);
}

engine::Scene* SceneFlow::make(Screen screen)
{
    const auto maker = makers().find(screen);
    // An empty maker counts as an unknown one, because calling an empty std::function throws.
    if (maker == makers().end() || !maker->second) {
        engine::log("SceneFlow: no way to make scene %d is known; the game's launch (SceneRoster::install) says "
                    "how each scene is made",
                    static_cast<int>(screen));
        return nullptr;
    }
    return maker->second();
}

void SceneFlow::start()
{
    if (engine::Scene* logo = make(Screen::Logo)) {
        engine::Director::getInstance()->runWithScene(logo);
    }
}

void SceneFlow::fadeTo(engine::Scene* scene)
{
    if (!scene) {
        return;
    }
    if (auto* fade = engine::TransitionFade::create(kFadeSeconds, scene)) {
        engine::Director::getInstance()->replaceScene(fade);
    }
}

void SceneFlow::fadeToMenu()
{
    fadeTo(make(Screen::Menu));
}

void SceneFlow::fadeToLoading()
{
    fadeTo(make(Screen::Loading));
}

SceneFlow::Screen SceneFlow::campaignStart()
{
    // Asked at the moment of leaving, so the fade and the cut to the campaign choose alike.
    return GameConst::shareConst()->isFirstPlayGame() ? Screen::CampSelection : Screen::Loading;
}

void SceneFlow::fadeToCampaign()
{
    fadeTo(make(campaignStart()));
}

void SceneFlow::cutToCampaign()
{
    replaceWith(make(campaignStart()));
}

void SceneFlow::fadeToMap()
{
    fadeTo(make(Screen::Map));
}

void SceneFlow::cutToMenu()
{
    replaceWith(make(Screen::Menu));
}

void SceneFlow::cutToBoard()
{
    replaceWith(make(Screen::Board));
}

void SceneFlow::doorsToBattle()
{
    if (engine::Scene* battle = make(Screen::Battle)) {
        replaceWith(TransitionSlider::create(kDoorSeconds, battle));
    }
}
