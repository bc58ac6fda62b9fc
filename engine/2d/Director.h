#pragma once

#include <memory>

#include "engine/2d/Node.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class Renderer;
class Scene;
class Scheduler;

enum class ResolutionPolicy {
    // The design width is kept; the visible design height follows the frame's aspect:
    // scale = frame width / design width, design height = ceil(frame height / scale).
    FixedWidth,
    // The design size is used as given; the frame is stretched onto it.
    ExactFit,
};

// The one director (`Director::getInstance()`, created on first use, never destroyed). It owns
// the scheduler, the action manager and the event dispatcher, runs the scenes and drives one
// frame per `mainLoop()` call.
class Director {
public:
    static Director* getInstance();
    static constexpr float kFrameStep = 1.0f / 60.0f;

    Scheduler* getScheduler() const { return m_scheduler.get(); }
    ActionManager* getActionManager() const { return m_actionManager.get(); }
    EventDispatcher* getEventDispatcher() const { return m_eventDispatcher.get(); }

    // Scenes. `runWithScene` starts the first scene and `replaceScene` swaps the running one; the
    // change happens in the next `mainLoop` (at its start when asked between frames, after the
    // frame's update when asked during it), so that a scene's actions and a transition count
    // their frames from the request. A TransitionScene runs both scenes until it finishes.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return m_runningScene.get(); }
    Scene* getNextScene() const { return m_nextScene.get(); }
    bool isSendCleanupToScene() const { return m_sendCleanupToScene; }
    // A replacement is pending or a transition runs. The event dispatcher delivers no touches and
    // no back key meanwhile, so a second tap cannot start a second change.
    bool isChangingScene() const;

    // Resolution. The frame is the window's (or device's) size in pixels.
    void setFrameSize(const Size& frameSize);
    const Size& getFrameSize() const { return m_frameSize; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    static Size designSizeFor(const Size& frameSize, const Size& designSize, ResolutionPolicy policy);
    const Size& getDesignSize() const { return m_designSize; }  // the visible design area
    Size getWinSize() const { return m_designSize; }
    Size getVisibleSize() const { return m_designSize; }
    Vec2 getVisibleOrigin() const { return Vec2(0, 0); }
    // Whether a design point lies on what the player sees, the only place a touch can start. The
    // platform shows the whole visible area at any window shape (the design height already
    // follows it), so nothing inside is cut off. The right and top edges are outside.
    bool isOnScreen(const Vec2& point) const;
    float getContentScale() const { return m_contentScale; }  // pixels per design unit
    ResolutionPolicy getResolutionPolicy() const { return m_policy; }

    // The renderer drawing the frames (not owned); null draws nothing (logic tests, headless
    // runs without a picture).
    void setRenderer(Renderer* renderer);
    Renderer* getRenderer() const { return m_renderer; }
    void setClearColor(const Color4F& color) { m_clearColor = color; }
    const Color4F& getClearColor() const { return m_clearColor; }

    // The frame loop. One call = one drawn frame: `getStepsPerFrame()` fixed steps of 1/60 s, each
    // the pending scene change, the scheduler's update (actions first, then scheduled updates and
    // callbacks), the scene change asked for during it and the drain of the autorelease pool;
    // then the drawing of the running scene and a last drain. A frame of k steps goes exactly as
    // k frames of one step would, only drawn once, so whatever runs faster than it is drawn keeps
    // its course. Nothing happens while the animation is stopped or after `end()`.
    void mainLoop();
    // How many fixed steps a drawn frame runs (1 unless someone asks for more; at least 1). The
    // frame reads it again before each of its steps, so lowering it during a step ends the frame
    // after that step: a fast-forward stops exactly where the one who asked for it wants.
    void setStepsPerFrame(int steps);
    int getStepsPerFrame() const { return m_stepsPerFrame; }
    void setAnimationInterval(double seconds) { m_animationInterval = seconds; }
    double getAnimationInterval() const { return m_animationInterval; }
    // A paused game goes on drawing its frames but runs no step: no action, update, callback or
    // scene change advances and no frame is counted until it resumes, so the frames after the
    // pause are those that would have come without it. Touches and keys still arrive (a pause
    // panel answers them), and the nodes that step while paused (Node::setStepsWhilePaused) go on
    // with one step of their own actions and schedules each drawn frame, so a panel over the
    // paused game opens, animates and closes. Pausing during a step ends the frame after that step.
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    bool isPaused() const { return m_paused; }
    void stopAnimation() { m_animating = false; }
    void startAnimation() { m_animating = true; }
    bool isAnimating() const { return m_animating; }
    void setDisplayStats(bool display) { m_displayStats = display; }
    bool isDisplayStats() const { return m_displayStats; }
    // Asks the platform loop to finish (it reads `isEnded`), with the process's exit code: a
    // failure (non-zero) is kept though a later call asks for a plain end.
    void end(int exitCode = 0)
    {
        m_ended = true;
        m_exitCode = m_exitCode != 0 ? m_exitCode : exitCode;
    }
    bool isEnded() const { return m_ended; }
    int getExitCode() const { return m_exitCode; }
    // Fixed steps run so far, drawn or not.
    unsigned long long getTotalFrames() const { return m_totalFrames; }

    // Tests and a restarting platform: exits and drops the scenes, every action, callback and
    // listener, and returns to the first-use state (frame size and design size included).
    void reset();

private:
    Director();
    ~Director();
    void setNextScene();
    static void exitAndCleanUp(Scene* scene);
    void runStep();
    void runPausedStep();
    void drawScene();

    std::unique_ptr<Scheduler> m_scheduler;
    std::unique_ptr<ActionManager> m_actionManager;
    std::unique_ptr<EventDispatcher> m_eventDispatcher;

    RefPtr<Scene> m_runningScene;
    RefPtr<Scene> m_nextScene;
    bool m_sendCleanupToScene = false;
    bool m_inFrame = false;
    bool m_releaseUndrawnPictures = false;  // a scene came in: after its first frame, what it did not draw goes
    int m_stepsPerFrame = 1;

    Size m_frameSize{960, 720};
    Size m_requestedDesignSize{960, 720};
    Size m_designSize{960, 720};
    float m_contentScale = 1.0f;
    ResolutionPolicy m_policy = ResolutionPolicy::FixedWidth;

    Renderer* m_renderer = nullptr;
    Color4F m_clearColor{0, 0, 0, 1};
    double m_animationInterval = 1.0 / 60.0;
    bool m_animating = true;
    bool m_paused = false;
    bool m_displayStats = false;
    bool m_ended = false;
    int m_exitCode = 0;
    unsigned long long m_totalFrames = 0;
};

} // namespace engine
