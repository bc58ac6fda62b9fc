/*
 * Runs one director frame and then the host's update, or neither once the director has ended or
 * stopped animating.
 */
#include "FrameStep.h"

#include "DesktopHost.h"
#include "engine/2d/Director.h"

namespace FrameStep {

bool run()
{
    auto* director = engine::Director::getInstance();
    if (director->isEnded() || !director->isAnimating()) {
        return false;
    }
    director->mainLoop();
    DesktopHost::getInstance()->update();
    return true;
}

} // namespace FrameStep
