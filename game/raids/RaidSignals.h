#pragma once
// The raid flow's own announcements, heard by the raid goals: a raid node
// paid and passed, and a raid paid. The raid flow states dispatch them and
// name them as their own (RaidNodeCompleteState, RaidCompleteState); they
// live here, as the goals may not reach the states and listen before any
// state exists.

#include "game/core/Signal.h"

namespace canopy {

class RaidSignals {
public:
    // Once per completed node, after the flow has moved on.
    static Signal<> RaidNodeCompletedSignal;
    // Once per paid raid, before its completion key is set.
    static Signal<> RaidCompletedSignal;

    static void RemoveAllListeners();
};

}  // namespace canopy
