#pragma once
// The debug console's run through every dialog: lets the one showing end,
// triggers every dialog trigger and fog cover at once, and skips line after
// line until no dialog is queued. Runs over frames on the routine host.

#include "engine/routine/Routine.h"

namespace canopy {

class DebugDialogSkipper {
public:
    static void Start();

private:
    static engine::Routine Run();
    // Skips the current line when the dialog screen shows one.
    static void SkipShownLine();
};

}  // namespace canopy
