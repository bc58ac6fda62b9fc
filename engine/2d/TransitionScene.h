#pragma once

#include "engine/2d/Scene.h"
#include "engine/base/RefPtr.h"

namespace engine {

// A scene that plays between the running scene (outgoing) and a new one (incoming). Both are
// kept by the transition and drawn by it (not its children): the incoming one on top when
// `isInSceneOnTop()`, else below. The transition's own children are drawn above both.
//
// Life cycle: when the director makes the transition the running scene, `onEnter` tells the
// outgoing scene that its exit starts and enters the incoming scene. Subclasses override
// `onEnter` (calling the base first) to start their animation and call `finish()` when done; the
// director then runs the incoming scene alone: the transition's `onExit` exits the outgoing scene
// and tells the incoming one that its entry transition finished (unless `finishEntry` already
// did), and the outgoing scene is cleaned up.
class TransitionScene : public Scene {
public:
    static TransitionScene* create(float duration, Scene* inScene);
    ~TransitionScene() override;
    virtual bool initWithDuration(float duration, Scene* inScene);

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void draw(Renderer& renderer, const AffineTransform& transform) override;

    // Ends the transition: the incoming scene becomes the running scene at the end of this frame.
    virtual void finish();
    // Tells the incoming scene now that its entry transition is over, for transitions that reveal
    // it before they end (a door that opens on it); the transition runs on, and its end does not
    // tell the scene again.
    void finishEntry();
    bool isEntryFinished() const { return m_entryFinished; }
    // Shows the incoming scene and hides the outgoing one (for subclasses' half-way points).
    void hideOutShowIn();

    Scene* getInScene() const { return m_inScene.get(); }
    Scene* getOutScene() const { return m_outScene.get(); }
    float getDuration() const { return m_duration; }
    bool isInSceneOnTop() const { return m_isInSceneOnTop; }
    void setInSceneOnTop(bool onTop) { m_isInSceneOnTop = onTop; }
    bool isFinished() const { return m_finished; }

protected:
    TransitionScene();
    // Chooses the drawing order at initialisation; the base puts the incoming scene on top.
    virtual void sceneOrder();

    RefPtr<Scene> m_inScene;
    RefPtr<Scene> m_outScene;
    float m_duration = 0.0f;
    bool m_isInSceneOnTop = true;
    bool m_finished = false;
    bool m_entryFinished = false;
};

} // namespace engine
