/*
 * Times a frame in two parts, first the input and the director's step, then the drawing of the
 * state they left.
 */
#include "SceneFrame.h"

#include <chrono>

#include "BenchOutput.h"
#include "Timing.h"
#include "engine/2d/Director.h"
#include "engine/2d/Scene.h"
#include "engine/renderer/SdlRenderer.h"

namespace bench {

void drawRunningScene(engine::Renderer& renderer)
{
    auto* director = engine::Director::getInstance();
    renderer.beginFrame(director->getClearColor());
    // A scene must be running by now, as the pointer is used directly. The visit belongs between
    // beginFrame and endFrame, which open and close the frame on the renderer.
    director->getRunningScene()->visit(renderer, engine::AffineTransform{}, false);
    renderer.endFrame();
}

FrameTimes timedFrame(engine::SdlRenderer& renderer, const std::function<void()>& input)
{
    FrameTimes times;
    times.updateMs = timeMs([&input] {
        if (input) {
            input();
        }
        engine::Director::getInstance()->mainLoop();
    });
    times.drawMs = timeMs([&renderer] {
        drawRunningScene(renderer);
        BenchOutput::finish(renderer.getSdlRenderer());
    });
    return times;
}

} // namespace bench
