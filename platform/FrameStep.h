#pragma once

// One drawn frame of the desktop game: the director's frame (as many fixed steps as the running
// scene asked for, then the picture), then the host stand-in's per-frame work (the play clock and
// a reward video counting down), which follows the player's time and so counts drawn frames, not
// steps. The desktop loop and the scene tests' UI driver run this same step, so a test sees a
// frame exactly as the player does.
namespace FrameStep {

// False when no frame ran: the game is in the background or has ended.
bool run();

} // namespace FrameStep
