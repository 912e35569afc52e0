#include "game/services/DebugConsole.h"

#include "engine/core/Log.h"

namespace canopy {

void DebugConsole::Initialize() {
    if (enabled) return;
    enabled = true;
    engine::Log::Info("Debug console enabled");
}

}  // namespace canopy
