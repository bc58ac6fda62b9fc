/*
 * Plays two scenes side by side while one replaces the other. Initialisation picks the outgoing
 * scene from the director, entering and exiting keep both scenes' life-cycle calls paired, and
 * draw() visits them in the chosen order. finish() puts both back in their resting state and hands
 * the incoming scene to the director.
 */
#include "engine/2d/TransitionScene.h"

#include "engine/2d/Director.h"
#include "engine/2d/TextureCache.h"
#include "engine/base/Log.h"

namespace engine {

TransitionScene* TransitionScene::create(float duration, Scene* inScene)
{
    auto* scene = new TransitionScene();
    if (scene->initWithDuration(duration, inScene)) {
        scene->autorelease();
        return scene;
    }
    // Autorelease comes only after a successful init, so a refused scene can be deleted directly
    // here.
    delete scene;
    return nullptr;
}

TransitionScene::TransitionScene() = default;
TransitionScene::~TransitionScene() = default;

bool TransitionScene::initWithDuration(float duration, Scene* inScene)
{
    if (inScene == nullptr || !Scene::init()) {
        return false;
    }
    m_duration = duration;
    m_inScene = inScene;
    Scene* running = Director::getInstance()->getRunningScene();
    if (running == inScene) {
        log("engine: a transition towards the running scene");
        return false;
    }
    if (running == nullptr) {
        running = Scene::create();
        running->onEnter();  // so that its exit below is balanced
    }
    m_outScene = running;
    // Called from here and not from the constructor, so that a subclass's override is the one that
    // runs.
    sceneOrder();
    return true;
}

void TransitionScene::sceneOrder()
{
    m_isInSceneOnTop = true;
}

void TransitionScene::onEnter()
{
    Scene::onEnter();
    m_outScene->onExitTransitionDidStart();
    m_inScene->onEnter();
    // The scene coming in is drawn once the transition has run a while, or at once by a fade:
    // its pictures decode on the decoder's workers meanwhile instead of in the frame that first
    // draws them.
    TextureCache::getInstance()->decodeAheadFor(m_inScene.get());
}

void TransitionScene::onExit()
{
    Scene::onExit();
    m_outScene->onExit();
    finishEntry();
}

void TransitionScene::finishEntry()
{
    if (m_entryFinished) {
        return;
    }
    // Set before the call, so that a nested finishEntry() returns at once and the scene is told
    // once.
    m_entryFinished = true;
    m_inScene->onEnterTransitionDidFinish();
}

void TransitionScene::cleanup()
{
    Scene::cleanup();
    if (Director::getInstance()->isSendCleanupToScene()) {
        m_outScene->cleanup();
    }
}

void TransitionScene::draw(Renderer& renderer, const AffineTransform& transform)
{
    // Both scenes start from a fresh transform, not the one passed in, so the transition's own
    // placement does not reach them.
    const AffineTransform root{};
    if (m_isInSceneOnTop) {
        m_outScene->visit(renderer, root, false);
        m_inScene->visit(renderer, root, false);
    } else {
        m_inScene->visit(renderer, root, false);
        m_outScene->visit(renderer, root, false);
    }
}

void TransitionScene::hideOutShowIn()
{
    m_inScene->setVisible(true);
    m_outScene->setVisible(false);
}

void TransitionScene::finish()
{
    if (m_finished) {
        return;
    }
    m_finished = true;
    // Subclasses may have moved, scaled, turned or hidden either scene; the incoming one must run
    // alone without leftovers of the animation.
    m_inScene->setVisible(true);
    m_inScene->setPosition(Vec2(0, 0));
    m_inScene->setScale(1.0f);
    m_inScene->setRotation(0.0f);
    m_outScene->setVisible(false);
    m_outScene->setPosition(Vec2(0, 0));
    m_outScene->setScale(1.0f);
    m_outScene->setRotation(0.0f);
    Director::getInstance()->replaceScene(m_inScene.get());
}

} // namespace engine
