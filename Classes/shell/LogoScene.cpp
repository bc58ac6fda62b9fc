/*
 * Runs two logos as a chain of timed actions, each ending in a callback that starts the next
 * stage. init starts playAnim0, whose end calls callBackLogo0, whose sequence ends in
 * callBackLogo1 and the fade to the menu. Touch and keys meet in skip(), which jumps to that last
 * callback.
 */
#include "Classes/shell/LogoScene.h"

#include "Classes/shell/SceneFlow.h"
#include "Classes/state/GameConst.h"
#include "engine/2d/Director.h"
#include "engine/2d/Scene.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"

engine::Scene* LogoScene::scene()
{
    engine::Scene* scene = engine::Scene::create();
    if (LogoScene* layer = LogoScene::create()) {
        scene->addChild(layer);
    }
    return scene;
}

LogoScene* LogoScene::create()
{
    return engine::createAutoreleased<LogoScene>();
}

bool LogoScene::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    engine::Director::getInstance()->setClearColor(engine::Color4F{1, 1, 1, 1});
    const GameConst* state = GameConst::shareConst();
    const engine::Vec2 centre(state->m_nDesignWidth / 2.0f, state->m_nDesignHeight / 2.0f);
    m_pLogo0 = engine::Sprite::create("UI/logo0.png");
    m_pLogo1 = engine::Sprite::create("UI/logo1.png");
    // Checked before either sprite is used. When init fails, scene() still returns a scene, but
    // one without this layer.
    if (!m_pLogo0 || !m_pLogo1) {
        engine::log("LogoScene: the logo pictures UI/logo0.png and UI/logo1.png are missing from the assets");
        return false;
    }
    m_pLogo0->setPosition(centre);
    m_pLogo1->setPosition(centre);
    m_pLogo1->setVisible(false);
    addChild(m_pLogo0);
    addChild(m_pLogo1);
    playAnim0();
    setTouchEnabled(true);
    setKeypadEnabled(true);
    return true;
}

void LogoScene::playAnim0()
{
    m_pLogo0->runAction(engine::Sequence::create(engine::DelayTime::create(2.0f), engine::FadeOut::create(0.5f),
                                                 engine::CallFunc::create([this] { callBackLogo0(); })));
}

void LogoScene::callBackLogo0()
{
    m_pLogo1->setVisible(true);
    m_pLogo0->setVisible(false);
    // Starts from transparent, so that the fade in does not begin with the whole logo in view.
    m_pLogo1->setOpacity(0);
    m_pLogo1->runAction(engine::Sequence::create(engine::FadeIn::create(0.5f), engine::DelayTime::create(2.0f),
                                                 engine::FadeOut::create(0.5f),
                                                 engine::CallFunc::create([this] { callBackLogo1(); })));
}

void LogoScene::callBackLogo1()
{
    // The clear colour belongs to the director, not to this scene, so the white set in init would
    // otherwise stay behind the scenes that follow.
    engine::Director::getInstance()->setClearColor(engine::Color4F{0, 0, 0, 1});
    SceneFlow::fadeToMenu();
}

void LogoScene::skip()
{
    // Stopping the sequences also drops their pending callbacks; otherwise callBackLogo1 could run
    // again during the fade to the menu.
    m_pLogo0->stopAllActions();
    m_pLogo1->stopAllActions();
    callBackLogo1();
}

bool LogoScene::onTouchBegan(engine::Touch*, engine::Event*)
{
    skip();
    return true;
}

void LogoScene::onKeyBackClicked()
{
    skip();
}

bool LogoScene::onKeyPressed(engine::KeyCode key)
{
    // Other keys are reported as not taken, which leaves them to the unclaimed key handler.
    if (key != engine::KeyCode::Space && key != engine::KeyCode::Enter) {
        return false;
    }
    skip();
    return true;
}
