#pragma once

// The engine's drawing-surface entry point, as the host calls it: the first surface creates the
// application and launches the game; a surface made again later (the graphics context was lost)
// reloads the device state and tells the game it is back in front.
namespace GameSurface {

void surfaceCreated(int width, int height);
// Whether the application exists (the first surface has been created).
bool isLaunched();

} // namespace GameSurface
