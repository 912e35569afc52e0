#pragma once
// What the debug console offers testers, by category: time travel, the
// session simulator, visuals, progression, cheats, items, the test purchase,
// screenshots, the cloud record, save slots, benchmarking, persistence and
// the simulated notch. Entries() lists them for the panel in that order;
// nothing of the game calls them. Without a world the world's options do
// nothing and its numbers read 0.

#include <vector>

#include "engine/scene/Object.h"
#include "game/debug/DebugConsoleEntry.h"

namespace engine {
class Canvas;
}

namespace canopy {

class World;

class DebugConsoleOptions {
public:
    enum class NotchDevice { None, IPhoneX, IPhoneXsMax };

    // The category names as the console shows them.
    static constexpr const char* CATEGORIES[] = {"Time travel", "Session Simulator", "Visuals", "Progression",
                                                 "Cheats",      "Items",             "IAP",     "Screenshots",
                                                 "Cloudsave",   "Saveslots",         "Benchmarking",
                                                 "Persistance", "Test"};
    static constexpr const char* TOWER_STEP_LABELS[] = {"Area3/WatchTowerStep1", "Area3/WatchTowerStep2",
                                                        "Area3/WatchTowerStep3"};
    static constexpr int CLEAR_INVENTORY_AMOUNT = 1000;
    static constexpr int CLOUD_TEST_AMOUNT = 5;

    std::vector<DebugConsoleEntry> Entries();

    // Time travel: played seconds, with their floating label.
    static void Elapse(float seconds);
    // Session simulator: time away, one more simulated session.
    static void NextSessionIn(float seconds, const char* label);
    static int MinutesPlayedTotal();
    static int MinutesPlayedInGame();
    static int SessionsPlayed();

    // Progression
    static void IncreaseExperienceLevel();
    static void AddRandomAnimalFacts();
    static void ResetRaids();
    static void ResetDailyQuest();
    static void ProgressTower();
    static void AddAllFacts();

    // Cheats
    static void CopySnapshotToClipboard();
    static void SkipAllDialog();
    static void SetUnlockEcoPoints(bool on);

    // Items
    static void Give1xBanana();
    static void Give1xAll();
    static void Add20HardCurrency();
    static void RemoveAllHardCurrency();
    static void ClearInventory();

    // Cloudsave
    static void RestoreHardCurrencyAmount();
    static void ResetHardCurrencyRestore();
    static void PrintCloudHardCurrencyValue();
    static void AddHardCurrencyAmountToCloud();
    static void ClearHardCurrencyValueInCloud();

    // Persistance
    static bool ResetOnStartup();
    static void SetResetOnStartup(bool on);

    // Screenshots: every UI canvas on or off, those found by the first use kept.
    void ToggleUICanvas();
    static void UnlimitedCameraZoom();

    // Test: kept for a safe-area component to fit the UI into.
    NotchDevice NotchAreaSetting() const { return notchAreaSetting; }
    void SetNotchAreaSetting(NotchDevice device) { notchAreaSetting = device; }

private:
    static void ShowLabel(const std::string& text);

    std::vector<engine::Handle<engine::Canvas>> canvases;
    bool canvasesFound = false;
    NotchDevice notchAreaSetting = NotchDevice::None;
};

}  // namespace canopy
