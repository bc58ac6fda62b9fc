/*
 * Fades through a colour by animating one layer above both scenes. The layer's action sequence
 * drives everything: it covers the outgoing scene, swaps the scenes, uncovers the incoming one and
 * then ends the transition.
 */
#include "engine/2d/TransitionFade.h"

#include "engine/2d/LayerColor.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Sequence.h"

namespace engine {

TransitionFade* TransitionFade::create(float duration, Scene* scene)
{
    return create(duration, scene, Color3B{0, 0, 0});
}

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color)
{
    auto* transition = new TransitionFade();
    if (transition->initWithDuration(duration, scene, color)) {
        transition->autorelease();
        return transition;
    }
    delete transition;
    return nullptr;
}

bool TransitionFade::initWithDuration(float duration, Scene* scene, const Color3B& color)
{
    m_fadeColor = color;
    return TransitionScene::initWithDuration(duration, scene);
}

void TransitionFade::onEnter()
{
    TransitionScene::onEnter();
    // The incoming scene has been entered but must stay unseen until the layer covers the screen.
    m_inScene->setVisible(false);
    m_layer = LayerColor::create(Color4B{m_fadeColor.r, m_fadeColor.g, m_fadeColor.b, 0});
    addChild(m_layer, 2);
    // A duration of 0.5 s gives 0.25 s, or 15 frames of 1/60 s, to each half.
    const float half = m_duration / 2.0f;
    m_layer->runAction(Sequence::create(FadeIn::create(half), CallFunc::create([this] { hideOutShowIn(); }),
                                        FadeOut::create(half), CallFunc::create([this] { finish(); })));
}

void TransitionFade::onExit()
{
    TransitionScene::onExit();
    // The pointer is not owning, so it is cleared along with the removal.
    if (m_layer) {
        removeChild(m_layer, true);
        m_layer = nullptr;
    }
}

} // namespace engine
