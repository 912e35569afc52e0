#pragma once
// Brings a snapshot written by an older build up to date, step by step,
// right after it is read and before its world is installed. MigrationVersion
// counts the steps a snapshot has undergone; reading runs the rest in order.
// Most steps grant progression keys that older players should already hold,
// so that tutorials and story flags added later do not replay for them.

#include <functional>
#include <string>
#include <vector>

namespace canopy {

class Snapshot;
class StaticEntity;
class World;

class SnapshotMigrator {
public:
    static constexpr int CURRENT_MIGRATION_VERSION = 9;

    using Step = std::function<void(Snapshot&)>;
    // MigrateToVersion1 to MigrateToVersion9, in order.
    static const std::vector<Step>& Migrations();

    // Runs every step above the snapshot's version (a negative version
    // counts as 0), then sets it to CURRENT_MIGRATION_VERSION, also when it
    // was higher. A step that throws stops the migration: the exception
    // goes to the caller and the snapshot keeps the steps done so far (its
    // MigrationVersion says how many). The text is not used.
    static void Migrate(Snapshot& snapshot, const std::string& json);

    static void MigrateToVersion1(Snapshot& snapshot);
    static void MigrateToVersion2(Snapshot& snapshot);
    static void MigrateToVersion3(Snapshot& snapshot);
    static void MigrateToVersion4(Snapshot& snapshot);
    static void MigrateToVersion5(Snapshot& snapshot);
    static void MigrateToVersion6(Snapshot& snapshot);
    static void MigrateToVersion7(Snapshot& snapshot);
    static void MigrateToVersion8(Snapshot& snapshot);
    static void MigrateToVersion9(Snapshot& snapshot);

    // The resource converters of the world, then its stores (step 4).
    static std::vector<StaticEntity*> ConvertersAndStores(const World& world);
};

}  // namespace canopy
