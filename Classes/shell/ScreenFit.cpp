#include "Classes/shell/ScreenFit.h"

#include <algorithm>

#include "Classes/shell/ScreenBars.h"
#include "Classes/state/GameConst.h"
#include "engine/2d/Node.h"

float ScreenFit::scale()
{
    const GameConst* state = GameConst::shareConst();
    return std::min({1.0f, state->m_nDesignHeight / kLayoutHeight, state->m_nDesignWidth / kLayoutWidth});
}

void ScreenFit::fitFromCorner(engine::Node* node)
{
    const GameConst* state = GameConst::shareConst();
    const float s = scale();
    node->setScale(s);
    node->setPosition((state->m_nDesignWidth - kLayoutWidth * s) / 2, (state->m_nDesignHeight - kLayoutHeight * s) / 2);
}

void ScreenFit::fitAtCentre(engine::Node* node)
{
    node->setScale(scale());
}

void ScreenFit::fitScene(engine::Node* layer)
{
    const float s = scale();
    layer->setAnchorPoint(engine::Vec2(0, 0));  // a layer turns and scales about its centre otherwise
    layer->setScale(s);
    const float offset = (GameConst::shareConst()->m_nDesignWidth - kLayoutWidth * s) / 2;
    layer->setPosition(offset, 0);
    ScreenBars::addBeside(layer, kLayoutWidth, offset / s, sceneHeight());
}

float ScreenFit::sceneHeight()
{
    return GameConst::shareConst()->m_nDesignHeight / scale();
}
