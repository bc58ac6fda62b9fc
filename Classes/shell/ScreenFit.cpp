/*
 * Derives one scale from the design size and places nodes by it. On a 960 x 540 design the scale
 * is min(1, 0.75, 1) = 0.75, the side margin (960 - 720) / 2 = 120 and the scene height 540 / 0.75
 * = 720.
 */
#include "Classes/shell/ScreenFit.h"

#include <algorithm>

#include "Classes/shell/ScreenBars.h"
#include "Classes/state/GameConst.h"
#include "engine/2d/Node.h"

float ScreenFit::scale()
{
    const GameConst* state = GameConst::shareConst();
    // The 1 keeps a large screen from enlarging the layout.
    return std::min({1.0f, state->m_nDesignHeight / kLayoutHeight, state->m_nDesignWidth / kLayoutWidth});
}

// The room left beside a shrunk layout on each side, in screen units.
float ScreenFit::sideMargin()
{
    return (GameConst::shareConst()->m_nDesignWidth - kLayoutWidth * scale()) / 2;
}

void ScreenFit::fitFromCorner(engine::Node* node)
{
    const float s = scale();
    node->setScale(s);
    node->setPosition(sideMargin(), (GameConst::shareConst()->m_nDesignHeight - kLayoutHeight * s) / 2);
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
    layer->setPosition(sideMargin(), 0);
    // The bars are children of the scaled layer, so the margin goes back to layout units: 120 /
    // 0.75 = 160.
    ScreenBars::addBeside(layer, kLayoutWidth, sideMargin() / s, sceneHeight());
}

float ScreenFit::sceneHeight()
{
    return GameConst::shareConst()->m_nDesignHeight / scale();
}
