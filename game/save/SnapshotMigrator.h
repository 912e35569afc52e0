#pragma once
// Brings a snapshot written by an older build to the current form, step by
// step; MigrationVersion counts the steps applied.

#include <string>

namespace canopy {

class Snapshot;

class SnapshotMigrator {
public:
    static constexpr int CURRENT_MIGRATION_VERSION = 9;

    // Applies every step above the snapshot's version. A step that throws
    // leaves the snapshot migrated up to the step before.
    static void Migrate(Snapshot& snapshot, const std::string& json);
};

}  // namespace canopy
