#pragma once
// The holder of the one live purchase service, made at start-up over the
// platform's store backend: on this desktop the store is unavailable, so a
// purchase fails; debug builds buy from the sandbox store instead, whose
// purchases are kept in the data folder.

#include <filesystem>
#include <memory>

#include "engine/routine/Routine.h"
#include "game/services/IIAPService.h"
#include "game/services/IStoreBackend.h"
#include "game/services/ProductID.h"

namespace canopy {

class StoreIAPService;

class InAppPurchasing {
public:
    using ProductID = canopy::ProductID;

    // Settable; it changes nothing.
    static inline bool WaitForInitialized = false;

    // On its first call creates the service over the chosen backend and
    // starts it; later calls do nothing.
    static void Initialize();
    // The live service; one that is never started before Initialize.
    static IIAPService& Service();
    static bool IsInitialized() { return Service().IsInitialized(); }

    // The backend Initialize uses (tests); else the platform's.
    static void UseBackend(std::shared_ptr<IStoreBackend> backend);
    // Replaces the live service (tests of its callers).
    static void SetService(std::shared_ptr<IIAPService> service);
    // Where the sandbox store keeps its purchases.
    static void SetDataFolder(std::filesystem::path folder);
    static const std::filesystem::path& DataFolder();

    // The start-up says when a world is there to grant into.
    static void SetGameLoaded(bool loaded);

    // Keeps a routine waiting while the service is not initialized and 1 s of
    // real time has not passed since the wait was made.
    static engine::WaitUntil WaitForIAPInitialization();

    // Forgets the service and the backend, as a new process would.
    static void ResetForRestart();

private:
    static std::shared_ptr<IStoreBackend> PlatformBackend();
};

}  // namespace canopy
