#pragma once

#include <functional>

namespace engine {
class Renderer;
class SdlRenderer;
}

// A frame of the director's main loop as the frame benchmarks time it: the update runs without a
// renderer, then the running scene is drawn on the renderer being measured.
namespace bench {

struct FrameTimes {
    double updateMs = 0;
    double drawMs = 0;
    double totalMs() const { return updateMs + drawMs; }
};

// The running scene drawn exactly as the director draws it.
void drawRunningScene(engine::Renderer& renderer);
// One frame, its update and its drawing timed apart. The drawing is timed until the renderer has
// drawn every pixel of it: an OpenGL renderer draws after its calls return. `input`, when given,
// runs first and counts as the update's, as the window hands a frame's touches to the game before
// its step.
FrameTimes timedFrame(engine::SdlRenderer& renderer, const std::function<void()>& input = {});

} // namespace bench
