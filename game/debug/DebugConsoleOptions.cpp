/*
 * Builds the list of options for the debug console and carries out what they do. Entries joins the
 * groups in the order they are listed, and each entry holds callbacks, so nothing in the game
 * changes until one is called. Actions on the world look it up at the moment of the press and
 * leave it alone if there is none. The notch choice and the found canvases live in the options
 * object, so entries that capture it must not outlive it.
 */
#include "game/debug/DebugConsoleOptions.h"

#include <cmath>
#include <memory>

#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "game/creatures/AnimalType.h"
#include "game/debug/DebugDialogSkipper.h"
#include "game/debug/DebugSaveSlots.h"
#include "game/debug/DebugSceneSwitches.h"
#include "game/economy/ExperienceLibrary.h"
#include "game/economy/ItemType.h"
#include "game/raids/Raid.h"
#include "game/save/SaveCopy.h"
#include "game/save/Snapshot.h"
#include "game/services/Clipboard.h"
#include "game/services/CloudSave.h"
#include "game/services/DebugConsole.h"
#include "game/services/DebugOptions.h"
#include "game/states/GameFSM.h"
#include "game/states/HardCurrencyRestore.h"
#include "game/states/UnlockFactState.h"
#include "game/ui/screens/LabelScreen.h"
#include "game/views/AreaComponent.h"
#include "game/views/camera/CameraView.h"
#include "game/world/ProgressionKeys.h"
#include "game/world/World.h"

namespace canopy {
namespace {

// Gives a bare pointer that keeps nothing alive, so use it within one call and do not store it. It
// is null while there is no world.
World* TheWorld() { return World::Instance().get(); }

// To the nearest minute, halves to even.
int Minutes(float seconds) { return static_cast<int>(std::nearbyint(seconds / 60.0f)); }

// Both kinds of time travel pass through here, so rain and world move on by the same span. The
// rain is moved first, and Tick then runs with that already done.
void Advance(World& world, float seconds) {
    world.SkipRainTime(seconds);
    world.Tick(seconds);
}

// Fills in only what all kinds share. The callbacks stay empty, and calling an empty std::function
// throws, so whoever builds an entry must set the ones its kind uses.
DebugConsoleEntry Entry(const char* category, const std::string& label, DebugConsoleEntry::Kind kind) {
    DebugConsoleEntry entry;
    entry.category = category;
    entry.label = label;
    entry.kind = kind;
    return entry;
}

// Takes the label as a string because the save slot labels are put together at run time.
DebugConsoleEntry Button(const char* category, const std::string& label, std::function<void()> press) {
    DebugConsoleEntry entry = Entry(category, label, DebugConsoleEntry::Kind::Button);
    entry.press = std::move(press);
    return entry;
}

// The entry keeps no on/off value of its own; the state is asked for through isOn, so it cannot
// drift from the real setting.
DebugConsoleEntry Toggle(const char* category, const char* label, std::function<bool()> isOn,
                         std::function<void(bool)> setOn) {
    DebugConsoleEntry entry = Entry(category, label, DebugConsoleEntry::Kind::Toggle);
    entry.isOn = std::move(isOn);
    entry.setOn = std::move(setOn);
    return entry;
}

DebugConsoleEntry ReadOnly(const char* category, const char* label, std::function<int()> value) {
    DebugConsoleEntry entry = Entry(category, label, DebugConsoleEntry::Kind::ReadOnly);
    entry.value = std::move(value);
    return entry;
}

// One row of the session simulator: member is the button's label, while label is the text shown on
// screen after the press. Bare pointers are enough because the rows hold string literals, which
// last as long as the program.
struct Session {
    const char* member;
    float seconds;
    const char* label;
};
// TimeEntries makes a button for each row, so a new time span needs only a new line here. The
// seconds must agree with both texts, as in 6 x 3600 = 21600 for six hours.
constexpr Session SESSIONS[] = {
    {"NextSessionIn15Min", 900.0f, "15 minutes later..."},   {"NextSessionIn60Min", 3600.0f, "60 minutes later..."},
    {"NextSessionIn2Hours", 7200.0f, "2 hours later..."},    {"NextSessionIn6Hours", 21600.0f, "6 hours later..."},
    {"NextSessionIn12Hours", 43200.0f, "12 hours later..."}, {"NextSessionIn24Hours", 86400.0f, "24 hours later..."},
};

// Takes the second list by value so that its entries, with their strings and callbacks, can be
// moved and not copied again.
void AddEntries(std::vector<DebugConsoleEntry>& entries, std::vector<DebugConsoleEntry> more) {
    for (DebugConsoleEntry& entry : more) entries.push_back(std::move(entry));
}

std::vector<DebugConsoleEntry> TimeEntries() {
    std::vector<DebugConsoleEntry> entries{
        Button("Time travel", "Elapse5Seconds", [] { DebugConsoleOptions::Elapse(5.0f); }),
        Button("Time travel", "Elapse15Seconds", [] { DebugConsoleOptions::Elapse(15.0f); }),
    };
    // Each button captures its own copy of the row and so keeps its own span and text.
    for (const Session& session : SESSIONS)
        entries.push_back(Button("Session Simulator", session.member,
                                 [session] { DebugConsoleOptions::NextSessionIn(session.seconds, session.label); }));
    // These point at the functions themselves, so the numbers are worked out anew whenever they
    // are read.
    AddEntries(entries, {
        ReadOnly("Session Simulator", "MinutesPlayedTotal", &DebugConsoleOptions::MinutesPlayedTotal),
        ReadOnly("Session Simulator", "MinutesPlayedInGame", &DebugConsoleOptions::MinutesPlayedInGame),
        ReadOnly("Session Simulator", "SessionsPlayed", &DebugConsoleOptions::SessionsPlayed),
    });
    return entries;
}

// Static functions without arguments are passed by address; a lambda appears where an argument has
// to be fixed, as with the show and hide pair.
std::vector<DebugConsoleEntry> ProgressEntries() {
    return {
        Button("Visuals", "ShowAllAnimalTypeViews", [] { DebugSceneSwitches::ShowAllAnimalTypeViews(true); }),
        Button("Visuals", "HideAllAnimalTypeViews", [] { DebugSceneSwitches::ShowAllAnimalTypeViews(false); }),
        Button("Progression", "IncreaseExperienceLevel", &DebugConsoleOptions::IncreaseExperienceLevel),
        Button("Progression", "AddRandomAnimalFacts", &DebugConsoleOptions::AddRandomAnimalFacts),
        Button("Progression", "ResetRaids", &DebugConsoleOptions::ResetRaids),
        Button("Progression", "ResetDailyQuest", &DebugConsoleOptions::ResetDailyQuest),
        Button("Progression", "ProgressTower", &DebugConsoleOptions::ProgressTower),
        Button("Progression", "AddAllFacts", &DebugConsoleOptions::AddAllFacts),
        Button("Cheats", "CopySnapshotToClipboard", &DebugConsoleOptions::CopySnapshotToClipboard),
        Button("Cheats", "SkipAllDialog", &DebugConsoleOptions::SkipAllDialog),
        Toggle("Cheats", "FreeJobs", &DebugOptions::FreeJobs, &DebugOptions::SetFreeJobs),
        Toggle("Cheats", "NoLevelRequirements", &DebugOptions::NoLevelRequirements,
               &DebugOptions::SetNoLevelRequirements),
        Toggle("Cheats", "UnlockEcoPoints", &DebugOptions::UnlockEcoPoints, &DebugConsoleOptions::SetUnlockEcoPoints),
        Button("Items", "Give1xBanana", &DebugConsoleOptions::Give1xBanana),
        Button("Items", "Give1xAll", &DebugConsoleOptions::Give1xAll),
        Button("Items", "Add20HardCurrency", &DebugConsoleOptions::Add20HardCurrency),
        Button("Items", "RemoveAllHardCurrency", &DebugConsoleOptions::RemoveAllHardCurrency),
        Button("Items", "ClearInventory", &DebugConsoleOptions::ClearInventory),
        Button("IAP", "BuyPrimeCurrency", &DebugConsole::TestPurchase),
    };
}

std::vector<DebugConsoleEntry> CloudAndSlotEntries() {
    std::vector<DebugConsoleEntry> entries{
        Button("Cloudsave", "RestoreHardCurrenctAmount", &DebugConsoleOptions::RestoreHardCurrencyAmount),
        Button("Cloudsave", "ResetHardCurrencyRestore", &DebugConsoleOptions::ResetHardCurrencyRestore),
        Button("Cloudsave", "PrintCloudHardCurrencyValue", &DebugConsoleOptions::PrintCloudHardCurrencyValue),
        Button("Cloudsave", "AddHardCurrencyAmountToCloud", &DebugConsoleOptions::AddHardCurrencyAmountToCloud),
        Button("Cloudsave", "ClearHardcurrencyValueInCloud", &DebugConsoleOptions::ClearHardCurrencyValueInCloud),
    };
    // The slot is captured by value; a reference would dangle once the loop is over. Slots count
    // from 1 up to and including SLOT_COUNT.
    for (int slot = 1; slot <= DebugSaveSlots::SLOT_COUNT; ++slot)
        entries.push_back(Button("Saveslots", "SaveSlot" + std::to_string(slot),
                                 [slot] { DebugSaveSlots::Save(slot); }));
    // A second loop, so that all the save buttons come before the load buttons.
    for (int slot = 1; slot <= DebugSaveSlots::SLOT_COUNT; ++slot)
        entries.push_back(Button("Saveslots", "LoadSlot" + std::to_string(slot),
                                 [slot] { DebugSaveSlots::Load(slot); }));
    return entries;
}

std::vector<DebugConsoleEntry> BenchmarkEntries() {
    return {
        Button("Benchmarking", "ToggleWaterPlane", &DebugSceneSwitches::ToggleWaterPlane),
        Button("Benchmarking", "ToggleFog", &DebugSceneSwitches::ToggleFog),
        Button("Benchmarking", "ToggleEcoBridges", &DebugSceneSwitches::ToggleEcoBridges),
        Button("Benchmarking", "KillAllMaterials", [] { DebugSceneSwitches::KillMaterials(); }),
        Button("Benchmarking", "KillRainforestVegetationMaterial",
               [] { DebugSceneSwitches::KillMaterials("RainforestVegetationMaterial"); }),
        Button("Benchmarking", "KillRainforestBaseMaterial",
               [] { DebugSceneSwitches::KillMaterials("RainforestBaseMaterial"); }),
        Button("Benchmarking", "KillTerrainMaterials",
               [] {
                   // The terrain has a dry and a green material under separate names, so one press
                   // has to name both.
                   DebugSceneSwitches::KillMaterials("TerrainBaseDry");
                   DebugSceneSwitches::KillMaterials("TerrainBaseGreen");
               }),
        Button("Benchmarking", "KillGrassMaterials",
               [] {
                   // Grass likewise comes under two names.
                   DebugSceneSwitches::KillMaterials("TerrainGrassWave");
                   DebugSceneSwitches::KillMaterials("TerrainGrassWave_dry");
               }),
        Button("Benchmarking", "SetLowQuality", [] { DebugSceneSwitches::SetQuality(1); }),
        Button("Benchmarking", "SetNormalQuality", [] { DebugSceneSwitches::SetQuality(0); }),
        Toggle("Persistance", "ResetOnStartup", &DebugConsoleOptions::ResetOnStartup,
               &DebugConsoleOptions::SetResetOnStartup),
    };
}

}  // namespace

std::vector<DebugConsoleEntry> DebugConsoleOptions::Entries() {
    std::vector<DebugConsoleEntry> entries = TimeEntries();
    AddEntries(entries, ProgressEntries());
    // Needs this object, unlike the camera button below, because the canvases found are remembered
    // in it.
    entries.push_back(Button("Screenshots", "ToggleUICanvas", [this] { ToggleUICanvas(); }));
    entries.push_back(Button("Screenshots", "UnlimitedCameraZoom", &DebugConsoleOptions::UnlimitedCameraZoom));
    AddEntries(entries, CloudAndSlotEntries());
    AddEntries(entries, BenchmarkEntries());
    DebugConsoleEntry notch = Entry("Test", "NotchAreaSetting", DebugConsoleEntry::Kind::Choice);
    // The position in this list is cast straight to and from NotchDevice, so the names must stay
    // in the order of the enum's values.
    notch.choices = {"None", "iPhone X", "iPhone Xs Max"};
    notch.chosen = [this] { return static_cast<int>(notchAreaSetting); };
    notch.choose = [this](int index) { SetNotchAreaSetting(static_cast<NotchDevice>(index)); };
    entries.push_back(std::move(notch));
    return entries;
}

// Counts the skipped time as time spent playing, which NextSessionIn does not: that one treats it
// as a break and counts a session instead.
void DebugConsoleOptions::Elapse(float seconds) {
    World* world = TheWorld();
    if (!world) return;
    Advance(*world, seconds);
    world->Stats.SecondsPlayedInGame += seconds;
    // The cast drops the fraction, so 5.0 reads as "5" and not "5.000000".
    ShowLabel("Elapsed " + std::to_string(static_cast<int>(seconds)) + " seconds");
}

void DebugConsoleOptions::NextSessionIn(float seconds, const char* label) {
    World* world = TheWorld();
    if (!world) return;
    Advance(*world, seconds);
    // Only the number of simulated sessions goes up here; the seconds played in the game are not
    // added to.
    ++world->Stats.SimulatedSessionsPlayed;
    ShowLabel(label);
}

// Shows 0 without a world. As halves go to the even minute, 150 seconds (2.5 minutes) read as 2
// and 210 seconds (3.5 minutes) as 4.
int DebugConsoleOptions::MinutesPlayedTotal() { return TheWorld() ? Minutes(TheWorld()->Stats.SecondsPlayedTotal) : 0; }

int DebugConsoleOptions::MinutesPlayedInGame() {
    return TheWorld() ? Minutes(TheWorld()->Stats.SecondsPlayedInGame) : 0;
}

int DebugConsoleOptions::SessionsPlayed() { return TheWorld() ? TheWorld()->Stats.SimulatedSessionsPlayed : 0; }

void DebugConsoleOptions::IncreaseExperienceLevel() {
    World* world = TheWorld();
    const ExperienceLibrary* levels = ExperienceLibrary::Instance();
    // Adds the whole amount the library names for the current level, without taking off what has
    // already been earned towards it.
    if (world && levels) world->AddExperience(levels->ExperienceNeededForLevel(world->ExperienceLevel));
}

void DebugConsoleOptions::AddRandomAnimalFacts() {
    // Goes through the game's state machine instead of touching the facts directly; without a
    // machine the press does nothing.
    if (GameFSM* machine = GameFSM::Instance()) machine->GotoState<UnlockFactState>();
}

void DebugConsoleOptions::ResetRaids() {
    if (World* world = TheWorld())
        for (const std::shared_ptr<Raid>& raid : world->Raids) raid->Reset();
}

void DebugConsoleOptions::ResetDailyQuest() {
    if (World* world = TheWorld()) world->NewDailyQuest();
}

void DebugConsoleOptions::ProgressTower() {
    World* world = TheWorld();
    const ProgressionKeys* keys = ProgressionKeys::Instance();
    if (!world || !keys) return;
    // Sets one step for each press. The labels are tried in order: a step already held, or one
    // with no matching key, passes on to the next label, and the first one missing is set. With
    // steps one and two held, a press sets the third; with all held, nothing changes.
    for (const char* label : TOWER_STEP_LABELS) {
        for (const ProgressionKeys::Key& key : keys->Keys) {
            if (key.Label != label) continue;
            const ProgressionKey step(key.Guid);
            // Leaves only the inner loop, so the search goes on with the next label.
            if (world->Progression.HasKey(step)) break;
            world->Progression.SetKey(step);
            return;
        }
    }
}

void DebugConsoleOptions::AddAllFacts() {
    World* world = TheWorld();
    if (!world) return;
    for (const AnimalType* animal : AnimalType::All())
        for (int i = 0; i < animal->factsAmount; ++i) world->AnimalFactTracker.AddAmount(animal, animal->factsAmount);
}

void DebugConsoleOptions::CopySnapshotToClipboard() { Clipboard::SetText(SaveCopy::Of(World::Instance())); }

void DebugConsoleOptions::SkipAllDialog() { DebugDialogSkipper::Start(); }

void DebugConsoleOptions::SetUnlockEcoPoints(bool on) {
    DebugOptions::SetUnlockEcoPoints(on);
    // Changing the option alone tells nobody, so each area sends its fertility signal to make its
    // listeners look again. The other two cheat toggles set their option without such a signal.
    for (AreaComponent* area : engine::Runtime::Current().FindObjectsOfType<AreaComponent>())
        area->FertilityUpdatedSignal.Dispatch();
}

void DebugConsoleOptions::Give1xBanana() {
    World* world = TheWorld();
    if (!world) return;
    // The item is found by its name, and the return stops after the first match so that only one
    // is given. If no item has that name, nothing happens.
    for (const ItemType* item : ItemType::All()) {
        if (item->Name() != "Banana") continue;
        world->Inventory.Add(item, 1, ItemSource::Debug);
        return;
    }
}

void DebugConsoleOptions::Give1xAll() {
    if (World* world = TheWorld())
        for (const ItemType* item : ItemType::All()) world->Inventory.Add(item, 1, ItemSource::Debug);
}

void DebugConsoleOptions::Add20HardCurrency() {
    // The currency type is looked up separately from the world and may be missing as well, so both
    // are checked before adding.
    if (World* world = TheWorld(); world && ItemType::HardCurrency())
        world->Inventory.Add(ItemType::HardCurrency(), 20, ItemSource::Debug);
}

void DebugConsoleOptions::RemoveAllHardCurrency() {
    World* world = TheWorld();
    const ItemType* suns = ItemType::HardCurrency();
    // Removes exactly the amount held at that moment, which brings the balance to zero whatever it
    // was.
    if (world && suns) world->Inventory.Remove(suns, world->Inventory.GetAmount(suns), ItemSource::Debug);
}

void DebugConsoleOptions::ClearInventory() {
    if (World* world = TheWorld())
        for (const ItemType* item : world->Inventory.DistinctItems())
            world->Inventory.Remove(item, CLEAR_INVENTORY_AMOUNT, ItemSource::AnimalLure);
}

void DebugConsoleOptions::RestoreHardCurrencyAmount() {
    const int amount = CloudSave::HardCurrencyToRestore();
    // Nothing is paid out for an amount of zero or less, or while there is no hard currency type.
    if (amount > 0 && ItemType::HardCurrency()) HardCurrencyRestore::PayOut(amount, ItemSource::IAP);
    engine::Log::Info("Amount restored: " + std::to_string(amount));
}

void DebugConsoleOptions::ResetHardCurrencyRestore() {
    // Only clears the world's mark that a restore has taken place; the amount in the cloud and the
    // player's balance stay as they are.
    if (World* world = TheWorld()) world->HasRestoredHardCurrency = false;
    engine::Log::Info("Reset hard currency restoration");
}

void DebugConsoleOptions::PrintCloudHardCurrencyValue() {
    engine::Log::Info("HardCurrency value in cloud:" + std::to_string(CloudSave::Total()));
}

void DebugConsoleOptions::AddHardCurrencyAmountToCloud() { CloudSave::AddHardCurrency(CLOUD_TEST_AMOUNT); }

void DebugConsoleOptions::ClearHardCurrencyValueInCloud() {
    // Affects the cloud total alone, not the currency in the player's inventory.
    CloudSave::ClearTotal();
    engine::Log::Info("Cleared hard currency value in cloud");
}

bool DebugConsoleOptions::ResetOnStartup() {
    // A key that was never written reads as 0, so the reset is off by default. Only the exact
    // value 1 counts as on, which is what SetResetOnStartup writes.
    return engine::Runtime::Current().Prefs().GetInt(Snapshot::DELETE_ON_STARTUP_KEY, 0) == 1;
}

void DebugConsoleOptions::SetResetOnStartup(bool on) {
    // Only stores the wish under the key shared with Snapshot; nothing is deleted by the toggle
    // itself.
    engine::Runtime::Current().Prefs().SetInt(Snapshot::DELETE_ON_STARTUP_KEY, on ? 1 : 0);
}

void DebugConsoleOptions::ToggleUICanvas() {
    // Every canvas of the game's UI: ours are named after their layer, not "Canvas".
    if (!canvasesFound) {
        for (engine::Canvas* canvas : engine::Runtime::Current().FindObjectsOfType<engine::Canvas>(true))
            canvases.emplace_back(canvas);
        // The search runs once, on the first press. Canvases created later are not in the list and
        // keep their state.
        canvasesFound = true;
    }
    for (engine::Handle<engine::Canvas>& canvas : canvases)
        if (engine::Canvas* alive = canvas.Get()) alive->SetEnabled(!alive->IsEnabled());
}

void DebugConsoleOptions::UnlimitedCameraZoom() {
    // Asks whether there is a camera view before fetching it, so the button does nothing in a
    // scene without one.
    if (CameraView::Exists()) CameraView::Instance()->DisableZoomLimitations();
}

void DebugConsoleOptions::ShowLabel(const std::string& text) {
    // Without a label screen the text is dropped, and the action that asked for it still takes
    // effect.
    if (LabelScreen* labels = LabelScreen::Existing()) labels->SpawnLabel(text, false);
}

}  // namespace canopy
