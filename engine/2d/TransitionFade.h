#pragma once

#include "engine/2d/TransitionScene.h"

namespace engine {

class LayerColor;

// The outgoing scene fades to a colour (black by default) over the first half of the duration,
// then the incoming scene fades in from it over the second half. With 0.5 s: the incoming scene
// is the running scene 30 frames after the request.
class TransitionFade : public TransitionScene {
public:
    static TransitionFade* create(float duration, Scene* scene);
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color);
    using TransitionScene::initWithDuration;
    bool initWithDuration(float duration, Scene* scene, const Color3B& color);

    void onEnter() override;
    void onExit() override;

    const Color3B& getFadeColor() const { return m_fadeColor; }
    LayerColor* getFadeLayer() const { return m_layer; }

protected:
    TransitionFade() = default;

private:
    Color3B m_fadeColor{0, 0, 0};
    LayerColor* m_layer = nullptr;  // a child while the transition runs
};

} // namespace engine
