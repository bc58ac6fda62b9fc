#include "FrameStep.h"

#include "engine/2d/Director.h"

namespace FrameStep {

bool run()
{
    auto* director = engine::Director::getInstance();
    if (director->isEnded() || !director->isAnimating()) {
        return false;
    }
    // The host stand-in's per-frame work (play clock, a reward video counting down) is scheduled
    // on the director's clock when the host is installed, so it runs inside this frame.
    director->mainLoop();
    return true;
}

} // namespace FrameStep
