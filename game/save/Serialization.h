#pragma once
// The save: the world as JSON text under the preference "SaveFile".
//
// Save writes the current world, unless the game has not finished loading
// or something blocks saving. Serialize and Deserialize turn any saved
// class (SaveContracts) into text and back with the shared settings; the
// start-up reads snapshots with DeserializeSnapshot, which throws on a text
// it cannot read (SaveFormatError and its kinds).
//
// Blocking: while any id is registered, saving is refused. The dialog state
// holds DIALOG_RUNNING_ID while a dialog plays; whoever deletes or replaces
// "SaveFile" (a progression reset, loading a debug save slot) blocks with
// SAVE_REPLACED_ID first and keeps it until the game restarts, so that no
// autosave writes the old world back over the new file. A start-up whose
// loading failed after the world was installed blocks with HALF_LINKED_ID
// until the game quits, so that the good save stays. A restart within the
// run (a progression reset, replaying the intro) blocks with RESTARTING_ID
// before it disposes the world and lifts it once the next world is linked
// (LiftAtNextGameInitialized), so the disposed world is never written and the
// next one autosaves.

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "game/save/SaveContracts.h"
#include "game/save/SaveReader.h"
#include "game/save/SaveWriter.h"

namespace canopy {

class Snapshot;

class Serialization {
public:
    static constexpr const char* DIALOG_RUNNING_ID = "Dialog is running";
    static constexpr const char* SAVE_REPLACED_ID = "SaveFile is being replaced";
    static constexpr const char* HALF_LINKED_ID = "The world is not fully linked";
    static constexpr const char* RESTARTING_ID = "The game is restarting";

    // Built at the first serialization or deserialization and kept: a build
    // is a debug build or not for the whole run.
    struct Settings {
        const SaveTypeRegistry* registry = nullptr;
        // Two-space indentation in debug builds, one line otherwise.
        bool indented = false;
    };
    static const Settings& settings();

    // Sets the world's LastSaveTimeStamp to now and stores a snapshot of it
    // under "SaveFile". A refused save touches nothing. True only when the
    // text went to preferences that keep it (a purchase is confirmed on that).
    static bool Save();
    static bool IsSavingBlocked() { return !blockingIds.empty(); }
    // Adds the id unless it is registered already.
    static void Block(const std::string& id);
    // Removes one occurrence of the id.
    static void Unblock(const std::string& id);
    static const std::vector<std::string>& BlockingIds() { return blockingIds; }
    // Unblocks the id once, at the next GameInitializedSignal.
    static void LiftAtNextGameInitialized(const std::string& id);

    template <class T> static std::string Serialize(const T& object) {
        SaveWriter writer(*settings().registry, settings().indented);
        // Saves grow slowly: the last one's size spares the text's regrowth.
        writer.Reserve(lastTextSize + lastTextSize / 8);
        writer.WritePointer(&object);
        std::string text = writer.Take();
        lastTextSize = text.size();
        return text;
    }
    template <class T> static std::shared_ptr<T> Deserialize(const std::string& json) {
        engine::Runtime* runtime = engine::Runtime::CurrentOrNull();
        SaveReader reader(*settings().registry, json, runtime ? &runtime->Assets() : nullptr);
        return reader.ReadRoot<T>();
    }
    // A snapshot with its world; throws when the text holds none.
    static std::shared_ptr<Snapshot> DeserializeSnapshot(const std::string& json);

    // Forgets the settings and every blocking id, as a new process would.
    static void ResetForRestart();

private:
    static inline std::vector<std::string> blockingIds;
    static inline std::unique_ptr<Settings> cachedSettings;
    static inline std::size_t lastTextSize = 0;
};

}  // namespace canopy
