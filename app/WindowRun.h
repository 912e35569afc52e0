#pragma once
// Plays the real game drawn with OpenGL: in a window (frame time from the
// wall clock, capped; until the window is closed or, when given, --seconds
// of play have passed) or offscreen (SDL's offscreen driver: fixed 1/60 s
// frames for --seconds of game time, as headless runs do). Writes the last
// frame as PNG when asked, then ends as the headless run does.

#include "app/CommandLine.h"

namespace canopy::app {

// The process exit code: as RunHeadless, and 3 when no window or GL context
// could be had (unless asked to play headless instead).
int RunWindow(const CommandLine& options);

}  // namespace canopy::app
