#pragma once
// Plays the real game without a window: starts it from content/, runs fixed
// 1/60 s frames as fast as it can for the asked game time (at least until
// the game has loaded), then quits the way the game quits and reports what
// happened.

#include "app/CommandLine.h"

namespace canopy::app {

// The process exit code: 0 when the game loaded and ran to the end.
int RunHeadless(const CommandLine& options);

}  // namespace canopy::app
