#pragma once
// The raid flow's static signals: a raid node was completed (once per node,
// after the flow moved on) and a raid was completed (once per paid raid).
// They belong to the flow states RaidNodeCompleteState and RaidCompleteState
// and live for the whole run.

#include "game/core/Signal.h"

namespace canopy {

class RaidSignals {
public:
    RaidSignals() = delete;

    static inline Signal<> RaidNodeCompletedSignal;
    static inline Signal<> RaidCompletedSignal;
};

}  // namespace canopy
