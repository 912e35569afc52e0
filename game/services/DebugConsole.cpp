/*
 * Keeps the console's two flags: start-up turns it on, and the open key flips it from then on.
 */
#include "game/services/DebugConsole.h"

#include "engine/core/Log.h"
#include "engine/input/Keyboard.h"
#include "game/services/InAppPurchasing.h"

namespace canopy {

void DebugConsole::Initialize() {
#if CANOPY_DEBUG_TOOLS
    if (enabled) return;
    enabled = true;
    // The explicit std::string makes this a string concatenation; two C strings cannot be added.
    engine::Log::Info(std::string("Debug console enabled (") + OPEN_KEY + " opens it)");
#else
    engine::Log::Info("This build has no debug console");
#endif
}

void DebugConsole::Update(const engine::Keyboard& keys) {
    if (enabled && keys.WentDown(OPEN_KEY)) open = !open;
}

// Empty callbacks mean the caller is not told the outcome.
void DebugConsole::TestPurchase() { InAppPurchasing::Service().Purchase(ProductID::hard_currency_small, {}, {}); }

void DebugConsole::Reset() {
    enabled = false;
    open = false;
}

}  // namespace canopy
