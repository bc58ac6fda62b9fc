#pragma once

namespace engine {
class Renderer;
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
// One frame, its update and its drawing timed apart.
FrameTimes timedFrame(engine::Renderer& renderer);

} // namespace bench
