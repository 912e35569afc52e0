#pragma once
// The cloud record of bought hard currency: the total the player ever
// bought, under "TotalHardCurrencyBought" in the cloud key-value store, paid
// back once to a world that has not had it (a new install, a reset).
//
// The store answers later: additions and a restore asked for before it is
// initialised wait for it, so none is lost or read as nothing. A
// transaction is added once, however often its purchase is delivered.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/routine/Routine.h"
#include "game/services/ICloudKeyValueStore.h"

namespace canopy {

class CloudSave {
public:
    static constexpr const char* CLOUD_HARD_CURRENCY_KEY = "TotalHardCurrencyBought";
    static constexpr const char* STORE_FILE = "cloud.db";

    // Starts the store unless it is initialized or initializing.
    static void Initialize();
    static bool IsInitialized();

    // Keeps a routine waiting while the store is not initialised and 1 s of
    // real time has not passed since the wait was made.
    static engine::WaitUntil WaitForCloudsaveInitialization();

    // Adds a bought pack's amount (above 0) to the total.
    static void AddHardCurrency(int amount, const std::string& transactionId = {});
    // The total this world may restore: 0 once it has, else the total less
    // what was bought into it before, never below 0 and at most the largest
    // 32-bit amount.
    static int HardCurrencyToRestore();
    static bool HasRestoredHardCurrency();
    // The recorded total (0 before the store is initialised), and its removal (debug console).
    static std::int64_t Total();
    static void ClearTotal();
    // Runs the action once the store is initialised (at once when it is); a
    // later request replaces one still waiting.
    static void WhenInitialized(std::function<void()> action);

    // The store Initialize uses (tests); else the file in the data folder.
    static void UseStore(std::shared_ptr<ICloudKeyValueStore> store);
    static void SetDataFolder(std::filesystem::path folder);
    // Writes the cloud total, as another device would have (tests).
    static void SetHardCurrencyToRestore(int amount);

    // Back to not started (a fresh start of the program in tests).
    static void ResetForRestart();

private:
    static void OnInitialised(bool success);
    static void Add(int amount, const std::string& transactionId);
};

}  // namespace canopy
