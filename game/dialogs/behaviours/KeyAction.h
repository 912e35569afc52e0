#pragma once
// One step of a list of story flags: set the key, or take it away.

#include "game/core/ProgressionKey.h"

namespace canopy {

struct KeyAction {
    ProgressionKey Key;
    // True sets the key, false removes it.
    bool Action = true;
};

}  // namespace canopy
