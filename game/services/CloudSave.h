#pragma once
// The cloud key-value record of bought hard currency. This build keeps the
// record on the device, so the store is ready as soon as it is started.

#include "engine/routine/Routine.h"

namespace canopy {

class CloudSave {
public:
    // Starts the store unless it is initialized or initializing.
    static void Initialize();
    static bool IsInitialized() { return initialized; }

    // Keeps a routine waiting while the store is not initialised and 1 s of
    // real time has not passed since the wait was made.
    static engine::WaitUntil WaitForCloudsaveInitialization();

    // The cloud total of bought hard currency, paid back once to a world
    // that has not had it (a reinstall). Kept on the device in this build.
    static int HardCurrencyToRestore() { return hardCurrencyToRestore; }
    static void SetHardCurrencyToRestore(int amount) { hardCurrencyToRestore = amount; }

    // Back to not started (a fresh start of the program in tests).
    static void ResetForRestart() {
        initialized = initializing = false;
        hardCurrencyToRestore = 0;
    }

private:
    static inline bool initialized = false;
    static inline bool initializing = false;
    static inline int hardCurrencyToRestore = 0;
};

}  // namespace canopy
