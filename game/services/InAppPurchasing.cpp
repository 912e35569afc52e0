#include "game/services/InAppPurchasing.h"

#include "game/services/ServiceWait.h"

namespace canopy {

void InAppPurchasing::Initialize() { initialized = true; }

engine::WaitUntil InAppPurchasing::WaitForIAPInitialization() {
    return WaitForReadyOrTimeout([] { return initialized; });
}

}  // namespace canopy
