#include "game/services/DebugConsole.h"

#include "engine/core/Log.h"
#include "game/services/InAppPurchasing.h"

namespace canopy {

void DebugConsole::Initialize() {
    if (enabled) return;
    enabled = true;
    engine::Log::Info("Debug console enabled");
}

void DebugConsole::TestPurchase() { InAppPurchasing::Service().Purchase(ProductID::hard_currency_small, {}, {}); }

}  // namespace canopy
