/*
 * Defines the two raid signals, constant-initialized so that no static initialization order
 * matters, and clears their listeners together.
 */
#include "game/raids/RaidSignals.h"

namespace canopy {

constinit Signal<> RaidSignals::RaidNodeCompletedSignal;
constinit Signal<> RaidSignals::RaidCompletedSignal;

void RaidSignals::RemoveAllListeners() {
    RaidNodeCompletedSignal.RemoveAllListeners();
    RaidCompletedSignal.RemoveAllListeners();
}

}  // namespace canopy
