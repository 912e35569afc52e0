/*
 * Builds the root record of a save. The constructor wraps a world and stamps it with the build,
 * the platform and the local time, while Create makes the world for a new game first and then goes
 * through that constructor.
 */
#include "game/save/Snapshot.h"

#include "engine/runtime/Runtime.h"
#include "game/core/BuildParameters.h"
#include "game/save/SnapshotMigrator.h"
#include "game/world/Forest.h"
#include "game/world/StaticEntity.h"
#include "game/world/World.h"

namespace canopy {

// Needs a current Runtime, since the platform name and the clock both come from it.
Snapshot::Snapshot(std::shared_ptr<canopy::World> world, int migrationVersion)
    : World(std::move(world)),
      MigrationVersion(migrationVersion),
      BuildVersion(BuildParameters::BuildVersion),
      BuildNumber(BuildParameters::BuildNumber()),
      Platform(engine::Runtime::Current().PlatformName()),
      Timestamp(engine::Runtime::Current().GetClock().LocalNow()) {}

std::shared_ptr<Snapshot> Snapshot::Create(std::vector<std::shared_ptr<Forest>> forests,
                                           std::vector<std::shared_ptr<StaticEntity>> staticEntities) {
    auto world = std::make_shared<canopy::World>("", std::move(forests), std::move(staticEntities));
    // Stamped as fully migrated: at 9, Migrate's loop has no step left to run.
    return std::make_shared<Snapshot>(std::move(world), SnapshotMigrator::CURRENT_MIGRATION_VERSION);
}

}  // namespace canopy
