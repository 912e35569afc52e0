#pragma once
// The holder of the purchase service. This build sells from a local store,
// which is ready as soon as it is started.

#include "engine/routine/Routine.h"

namespace canopy {

class InAppPurchasing {
public:
    // Creates the purchase service and connects it to the store.
    static void Initialize();
    static bool IsInitialized() { return initialized; }

    // Keeps a routine waiting while the service is not initialized and 1 s of
    // real time has not passed since the wait was made.
    static engine::WaitUntil WaitForIAPInitialization();

    static void ResetForRestart() { initialized = false; }

private:
    static inline bool initialized = false;
};

}  // namespace canopy
