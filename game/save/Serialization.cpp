/*
 * Stores the world as text in the preferences and controls when that may happen. Save passes its
 * refusals, stamps the time, serializes, parses the text back and only then replaces the stored
 * save. The blocking ids, cached settings and last text size are static, so all callers share
 * them.
 */
#include "game/save/Serialization.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "game/core/BuildParameters.h"
#include "game/core/EventBus.h"
#include "game/core/startup/GameInitializer.h"
#include "game/save/JsonReader.h"
#include "game/save/SaveAlert.h"
#include "game/save/SaveFormatError.h"
#include "game/save/SaveSafeguard.h"
#include "game/save/Snapshot.h"
#include "game/save/SnapshotMigrator.h"
#include "game/world/World.h"

namespace canopy {

const Serialization::Settings& Serialization::settings() {
    if (!cachedSettings) {
        auto built = std::make_unique<Settings>();
        built->registry = &SaveContracts::Registry();
        built->indented = BuildParameters::DebugBuild();
        cachedSettings = std::move(built);
    }
    return *cachedSettings;
}

bool Serialization::Save() {
    if (!blockingIds.empty() || !GameInitializer::IsGameLoaded()) return false;
    const std::shared_ptr<World>& world = World::Instance();
    engine::Runtime* runtime = engine::Runtime::CurrentOrNull();
    if (!world || !runtime) return false;

    // The stamp is set before serializing so that the text carries it, and is put back on failure.
    // With a 30 second interval, a save at 100 and a failure at 130, restoring 100 lets the
    // autosave try again next frame.
    const engine::DateTime previous = world->LastSaveTimeStamp;
    world->LastSaveTimeStamp = runtime->GetClock().UtcNow();
    std::string text;
    try {
        const Snapshot snapshot(world, SnapshotMigrator::CURRENT_MIGRATION_VERSION);
        text = Serialize(snapshot);
        // Never replace a readable save with text the reader would refuse
        // (a model nested deeper than the reader allows, say).
        JsonReader check(text);
        check.SkipValue();
        check.ExpectEnd();
    } catch (const std::exception& e) {
        world->LastSaveTimeStamp = previous;
        engine::Log::Error(std::string("Save: the world could not be written, the last save stays: ") + e.what());
        return false;
    }
    runtime->Prefs().SetString(Snapshot::SAVEFILE_PREFERENCES_KEY, text);
    SaveSafeguard::ReportStore(runtime->Prefs());
    return runtime->Prefs().CanKeepChanges();
}

void Serialization::Block(const std::string& id) {
    // Ids do not nest: blocking twice with one id is undone by a single Unblock.
    if (std::find(blockingIds.begin(), blockingIds.end(), id) == blockingIds.end()) blockingIds.push_back(id);
}

void Serialization::Unblock(const std::string& id) {
    const auto found = std::find(blockingIds.begin(), blockingIds.end(), id);
    if (found != blockingIds.end()) blockingIds.erase(found);
}

void Serialization::LiftAtNextGameInitialized(const std::string& id) {
    // The id is captured by value because the listener outlives this call; if the id is gone by
    // then, Unblock does nothing.
    EventBus::GameInitializedSignal.AddListenerOnce([id] { Unblock(id); });
}

std::shared_ptr<Snapshot> Serialization::DeserializeSnapshot(const std::string& json) {
    std::shared_ptr<Snapshot> snapshot = Deserialize<Snapshot>(json);
    if (!snapshot || !snapshot->World) throw SaveFormatError("the save holds no world");
    return snapshot;
}

void Serialization::ResetForRestart() {
    // lastTextSize is left alone, being only a size hint for the next text. References handed out
    // by settings() end with the reset.
    blockingIds.clear();
    cachedSettings.reset();
    SaveAlert::ResetForRestart();
}

}  // namespace canopy
