#include "Classes/shell/ScreenFit.h"

#include <algorithm>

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
