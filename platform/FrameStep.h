#pragma once

// One frame of the desktop game: the director's frame, then the host stand-in's per-frame work
// (a reward video counting down). The desktop loop and the scene tests' UI driver run this same
// step, so a test sees a frame exactly as the player does.
namespace FrameStep {

// False when no frame ran: the game is in the background or has ended.
bool run();

} // namespace FrameStep
