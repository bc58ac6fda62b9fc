/*
 * Keeps the running scene and the pending one, and turns each platform call into update steps
 * followed by one drawing. A scene request is only stored; the step code picks it up before or
 * after the scheduler's update, so scenes do not swap in the middle of an update. The swap then
 * decides which scenes exit, are cleaned up and enter, with special cases for transitions.
 * Resolution calls recompute the design size and scale from the stored frame and requested size,
 * and pass the result on to the renderer.
 */
#include "engine/2d/Director.h"

#include <algorithm>
#include <cmath>

#include "engine/2d/Scene.h"
#include "engine/2d/Scheduler.h"
#include "engine/2d/TextureCache.h"
#include "engine/2d/TransitionScene.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/input/EventDispatcher.h"
#include "engine/renderer/Renderer.h"

namespace engine {

Director* Director::getInstance()
{
    // Never destroyed: nodes released during static destruction still find their director.
    static Director* s_director = new Director();
    return s_director;
}

Director::Director()
    : m_scheduler(std::make_unique<Scheduler>()),
      m_actionManager(std::make_unique<ActionManager>()),
      m_eventDispatcher(std::make_unique<EventDispatcher>())
{
    m_scheduler->setActionManager(m_actionManager.get());
}

// Defaulted here and not in the header, because the unique_ptr members need the complete types to
// delete what they own.
Director::~Director() = default;

void Director::runWithScene(Scene* scene)
{
    replaceScene(scene);
}

// Null is ignored, so the running scene stays. A second request before the change overwrites the
// first, whose scene then never enters through it.
void Director::replaceScene(Scene* scene)
{
    if (scene == nullptr) {
        return;
    }
    m_sendCleanupToScene = true;
    m_nextScene = scene;
}

bool Director::isChangingScene() const
{
    return m_nextScene || dynamic_cast<TransitionScene*>(m_runningScene.get()) != nullptr;
}

void Director::setNextScene()
{
    RefPtr<Scene> next = std::move(m_nextScene);
    // Emptied before any scene callback runs, so a replacement requested from onExit or onEnter
    // stays pending for the next check instead of being wiped.
    m_nextScene.reset();
    // This extra reference keeps the outgoing scene alive through its exit calls and past the
    // reassignment of m_runningScene.
    RefPtr<Scene> old = m_runningScene;
    auto* leavingTransition = dynamic_cast<TransitionScene*>(old.get());
    const bool newIsTransition = dynamic_cast<TransitionScene*>(next.get()) != nullptr;
    // Only the scene a transition brings in has entered already; any other scene that replaces a
    // transition before its end enters now, and the scene the transition brought in goes.
    const bool nextHasEntered = leavingTransition && next.get() == leavingTransition->getInScene();

    // A transition takes the old scene over and exits it itself when it finishes.
    if (!newIsTransition && old) {
        old->onExitTransitionDidStart();
        old->onExit();
        if (m_sendCleanupToScene) {
            old->cleanup();
        }
        if (leavingTransition && !nextHasEntered) {
            exitAndCleanUp(leavingTransition->getInScene());
        }
    }
    // Assigned before onEnter, so a scene that asks for the running scene while entering finds
    // itself.
    m_runningScene = next;
    if (next && !newIsTransition) {
        TextureCache::getInstance()->startDrawWatch();
        m_releaseUndrawnPictures = true;
    }
    if (next && !nextHasEntered) {
        next->onEnter();
        next->onEnterTransitionDidFinish();
    }
}

void Director::exitAndCleanUp(Scene* scene)
{
    if (scene->isRunning()) {
        scene->onExitTransitionDidStart();
        scene->onExit();
    }
    scene->cleanup();
}

// With a design width of 960, a 1366x768 frame gives 768 * 960 / 1366 = 539.7, rounded up to 540.
// A frame with a zero side falls through to the design size as given.
Size Director::designSizeFor(const Size& frameSize, const Size& designSize, ResolutionPolicy policy)
{
    if (policy == ResolutionPolicy::FixedWidth && frameSize.width > 0 && frameSize.height > 0) {
        // In double, with a hair of tolerance, so that 1280x720 gives 540 and not 541.
        const double height = static_cast<double>(frameSize.height) * designSize.width / frameSize.width;
        return Size(designSize.width, static_cast<float>(std::ceil(height - 1e-6)));
    }
    return designSize;
}

void Director::setFrameSize(const Size& frameSize)
{
    m_frameSize = frameSize;
    // Starts again from the requested size, not the last computed one, so repeated resizes do not
    // build on each other.
    setDesignResolutionSize(m_requestedDesignSize.width, m_requestedDesignSize.height, m_policy);
}

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy policy)
{
    m_requestedDesignSize = Size(width, height);
    m_policy = policy;
    m_designSize = designSizeFor(m_frameSize, m_requestedDesignSize, policy);
    m_contentScale = m_designSize.width > 0 ? m_frameSize.width / m_designSize.width : 1.0f;
    if (m_renderer) {
        m_renderer->setDesignSize(m_designSize);
    }
}

bool Director::isOnScreen(const Vec2& point) const
{
    const Vec2 origin = getVisibleOrigin();
    const Size size = getVisibleSize();
    return point.x >= origin.x && point.y >= origin.y && point.x < origin.x + size.width &&
           point.y < origin.y + size.height;
}

void Director::setRenderer(Renderer* renderer)
{
    m_renderer = renderer;
    if (m_renderer) {
        m_renderer->setDesignSize(m_designSize);
    }
}

void Director::mainLoop()
{
    // The m_inFrame test turns a nested call from inside a step or a draw into a no-op.
    if (m_ended || !m_animating || m_inFrame) {
        return;
    }
    m_inFrame = true;
    int done = 0;
    for (; done < m_stepsPerFrame && !m_ended && m_animating && !m_paused; ++done) {
        runStep();
    }
    // Pausing during a step leaves done at 1 or more, so the paused step first runs in the next
    // frame. With 4 steps asked for and a pause in the second, done ends at 2 and only the drawing
    // follows.
    if (done == 0 && m_paused && !m_ended) {
        runPausedStep();
    }
    drawScene();
    if (m_releaseUndrawnPictures) {
        TextureCache::getInstance()->releaseUndrawn();
        m_releaseUndrawnPictures = false;
    }
    m_inFrame = false;
    AutoreleasePool::current().drain();
}

void Director::setStepsPerFrame(int steps)
{
    m_stepsPerFrame = std::max(1, steps);
}

void Director::runStep()
{
    // A change asked for between frames starts this frame.
    if (m_nextScene) {
        setNextScene();
    }
    m_scheduler->update(kFrameStep);
    if (m_nextScene) {
        setNextScene();
    }
    ++m_totalFrames;
    // Drained after each step, not once per drawn frame, so temporary objects live equally long
    // however many steps a frame runs.
    AutoreleasePool::current().drain();
}

// No scene change and no frame counted: a change asked for meanwhile waits for the game to resume.
void Director::runPausedStep()
{
    m_scheduler->updateWhilePaused(kFrameStep);
    AutoreleasePool::current().drain();
}

void Director::drawScene()
{
    if (m_renderer == nullptr) {
        return;
    }
    m_renderer->beginFrame(m_clearColor);
    if (m_runningScene) {
        m_runningScene->visit(*m_renderer, AffineTransform{}, false);
    }
    m_renderer->endFrame();
}

void Director::reset()
{
    // A pending scene is dropped without having entered, so it gets no exit calls.
    m_nextScene.reset();
    if (RefPtr<Scene> old = std::move(m_runningScene)) {
        m_runningScene.reset();
        exitAndCleanUp(old.get());
        if (auto* transition = dynamic_cast<TransitionScene*>(old.get())) {
            exitAndCleanUp(transition->getInScene());  // it entered when the transition began
        }
    }
    // Cleared after the scenes have exited, so anything their exit callbacks add to these managers
    // is removed too.
    m_actionManager->removeAllActions();
    m_scheduler->unscheduleAll();
    m_eventDispatcher->removeAllEventListeners();
    m_eventDispatcher->setEnabled(true);
    m_eventDispatcher->setRootOverride(nullptr);
    m_sendCleanupToScene = false;
    m_releaseUndrawnPictures = false;
    m_frameSize = Size(960, 720);
    m_requestedDesignSize = Size(960, 720);
    m_policy = ResolutionPolicy::FixedWidth;
    m_designSize = Size(960, 720);
    m_contentScale = 1.0f;
    m_renderer = nullptr;
    m_clearColor = Color4F{0, 0, 0, 1};
    m_animationInterval = 1.0 / 60.0;
    m_animating = true;
    m_paused = false;
    m_displayStats = false;
    m_ended = false;
    m_exitCode = 0;
    m_totalFrames = 0;
    m_stepsPerFrame = 1;
}

} // namespace engine
