/*
 * Times a frame in two separate stretches of the steady clock: the director's main loop, then the
 * drawing of the scene.
 */
#include "SceneFrame.h"

#include <chrono>

#include "Timing.h"
#include "engine/2d/Director.h"
#include "engine/2d/Scene.h"
#include "engine/renderer/Renderer.h"

namespace bench {

void drawRunningScene(engine::Renderer& renderer)
{
    auto* director = engine::Director::getInstance();
    renderer.beginFrame(director->getClearColor());
    // The scene is looked up at drawing time, so a change made by the main loop shows in the same
    // frame; one must be running.
    director->getRunningScene()->visit(renderer, engine::AffineTransform{}, false);
    renderer.endFrame();
}

FrameTimes timedFrame(engine::Renderer& renderer)
{
    FrameTimes times;
    const auto start = std::chrono::steady_clock::now();
    engine::Director::getInstance()->mainLoop();
    times.updateMs = millisecondsSince(start);
    const auto drawStart = std::chrono::steady_clock::now();
    drawRunningScene(renderer);
    times.drawMs = millisecondsSince(drawStart);
    return times;
}

} // namespace bench
