/*
 * Flanks a scene with two opaque black layers, each claiming the touches that land within its own
 * bounds.
 */
#include "Classes/shell/ScreenBars.h"

#include "engine/input/Touch.h"

namespace {

// Above every panel, card and picture a scene adds over its layout.
constexpr int kOnTop = 1 << 20;

} // namespace

void ScreenBars::addBeside(engine::Node* scene, float width, float offset, float height)
{
    if (offset <= 0) {
        return;
    }
    // Positions are in the scene's own units: width 960 and offset 160 give bars from -160 to 0
    // and from 960 to 1120.
    for (const float x : {-offset, width}) {
        auto* bar = engine::createAutoreleased<ScreenBars>(offset, height);
        if (!bar) {
            return;
        }
        bar->setPosition(x, 0);
        scene->addChild(bar, kOnTop);
    }
}

bool ScreenBars::init(float width, float height)
{
    if (!engine::LayerColor::initWithColor(engine::Color4B{0, 0, 0, 255}, width, height)) {
        return false;
    }
    setTouchEnabled(true);
    setSwallowsTouches(true);
    return true;
}

bool ScreenBars::onTouchBegan(engine::Touch* touch, engine::Event*)
{
    // Node space takes the scene's scale and position into account, so the bounds stay in layout
    // units.
    const engine::Vec2 local = convertToNodeSpace(touch->getLocation());
    return local.x >= 0 && local.y >= 0 && local.x < getContentSize().width && local.y < getContentSize().height;
}
