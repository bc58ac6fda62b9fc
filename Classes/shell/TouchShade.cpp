/*
 * Claims touches without a bounds check: onTouchBegan accepts each one it is given, wherever it
 * lands, and swallowing keeps it from layers below.
 */
#include "Classes/shell/TouchShade.h"

TouchShade* TouchShade::create(const engine::Color4B& color)
{
    return engine::createAutoreleased<TouchShade>(color);
}

bool TouchShade::init(const engine::Color4B& color)
{
    if (!engine::LayerColor::initWithColor(color)) {
        return false;
    }
    setTouchEnabled(true);
    setSwallowsTouches(true);
    return true;
}

bool TouchShade::onTouchBegan(engine::Touch*, engine::Event*)
{
    return true;
}
