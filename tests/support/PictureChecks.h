#pragma once

#include <string>

#include "engine/base/LogCapture.h"

namespace engine {
class OffscreenRenderer;
}

// What the picture tests check of a frame the offscreen renderer has drawn, as a player would see
// it: every picture it asked for was found, and it is not blank. With ZORVANEL_SCREENSHOT_DIR set
// the frames are also kept there, to be looked at.

// Distinct colours on a coarse grid of the frame.
int colourCount(const engine::OffscreenRenderer& renderer);
// No line in `log` of a picture, sprite frame, sprite sheet or animation that could not be had;
// failures name the frame.
void expectNothingMissing(const engine::LogCapture& log, const std::string& name);
// Nothing missing, more than 12 colours in the frame, and the frame kept as <name>.png.
void expectDrawn(engine::OffscreenRenderer& renderer, const engine::LogCapture& log, const std::string& name);
// The frame kept as <name>.png in ZORVANEL_SCREENSHOT_DIR when it is set.
void keepScreenshot(engine::OffscreenRenderer& renderer, const std::string& name);

// A picture test's fixture: what the engine logs from the test's start is kept, and each frame
// drawn is checked against it with expectDrawn. `Base` gives renderer().
template <class Base>
class PictureFixture : public Base {
protected:
    void expectDrawn(const std::string& name) { ::expectDrawn(this->renderer(), m_log, name); }

    engine::LogCapture m_log;
};
