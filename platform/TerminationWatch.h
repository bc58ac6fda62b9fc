#pragma once

// SIGTERM and SIGINT end the game as closing its window does, at any moment from the first line of
// main. The two signals are blocked in every thread (SDL's included, so none of them sees them)
// and taken by a thread of their own, which tells the frame loop through isRequested(); the loop
// ends the game at its next step. Where the main thread cannot get back to look (blocked in the
// window system, or a dialog waiting for the player), the watch ends the process itself
// kGraceMilliseconds after the signal: every file the game keeps is written whole and renamed
// into place and every save is one transaction, so what was written stays written. A second
// signal ends the process at once.
namespace TerminationWatch {

constexpr long kGraceMilliseconds = 1500;

// Call first in main, before any other thread exists: threads made later inherit the blocked
// signals.
void start();

bool isRequested();
// The exit code of a game ended by a signal: 128 and the signal's number, as a shell reports it.
int exitCode();

} // namespace TerminationWatch
