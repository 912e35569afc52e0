/*
 * Copies stored save data that this build cannot take whole to a backup, then raises an alert. The
 * Keep methods take a value the preferences cannot read, a text that failed to parse, and a
 * snapshot that parsed but carries a higher migration number. ReportStore looks at the preferences
 * themselves and also runs after Serialization::Save has stored a text.
 */
#include "game/save/SaveSafeguard.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "game/save/SaveAlert.h"
#include "game/save/SaveBackup.h"
#include "game/save/Snapshot.h"
#include "game/save/SnapshotMigrator.h"

namespace canopy {

bool SaveSafeguard::KeepUnreadableValue(engine::Preferences& prefs, const std::string& key) {
    if (!prefs.HoldsUnreadableValue(key)) return false;
    const std::string target = SaveBackup::KeepUnread(prefs, key, "holds a value this build cannot read");
    // An empty target means the copy failed; the alert is still raised and the result is still
    // true.
    if (target.empty()) engine::Log::Error("The save in " + key + " could not be kept aside; it stays where it is");
    SaveAlert::Raise(SaveAlert::UNREADABLE);
    return true;
}

void SaveSafeguard::KeepUnreadableText(engine::Preferences& prefs, const std::string& key, const std::string& text) {
    SaveBackup::Keep(prefs, key, text, "could not be read");
    SaveAlert::Raise(SaveAlert::UNREADABLE);
}

void SaveSafeguard::KeepIfNewer(engine::Preferences& prefs, const std::string& key, const std::string& text,
                                const Snapshot& snapshot) {
    // With a current migration of 7, saves at 6 or 7 return here and one at 8 is kept.
    if (snapshot.MigrationVersion <= SnapshotMigrator::CURRENT_MIGRATION_VERSION) return;
    SaveBackup::Keep(prefs, key, text,
                     "comes from a newer version (migration " + std::to_string(snapshot.MigrationVersion) + ", build " +
                         snapshot.BuildVersion + ") and is played as this version knows it");
    SaveAlert::Raise(SaveAlert::NEWER_VERSION);
}

void SaveSafeguard::ReportStore(const engine::Preferences& prefs) {
    if (prefs.StartedAfresh()) SaveAlert::Raise(SaveAlert::UNREADABLE);
    const auto& raised = SaveAlert::Raised();
    // Serialization::Save comes here after storing, so without this check autosaves would log and
    // raise CANNOT_SAVE again and again.
    const bool told = std::find(raised.begin(), raised.end(), SaveAlert::CANNOT_SAVE) != raised.end();
    if (!prefs.CanKeepChanges() && !told) {
        engine::Log::Warning("Save: the preferences cannot keep changes; progress is not saved this run");
        SaveAlert::Raise(SaveAlert::CANNOT_SAVE);
    }
}

}  // namespace canopy
