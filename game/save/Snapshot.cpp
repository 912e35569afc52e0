#include "game/save/Snapshot.h"

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "game/core/BuildParameters.h"
#include "game/save/SnapshotMigrator.h"
#include "game/views/ForestView.h"
#include "game/views/StaticEntityView.h"
#include "game/world/Forest.h"
#include "game/world/StaticEntityType.h"
#include "game/world/StaticEntity.h"
#include "game/world/World.h"

namespace canopy {

Snapshot::Snapshot(std::shared_ptr<canopy::World> world, int migrationVersion)
    : World(std::move(world)),
      MigrationVersion(migrationVersion),
      BuildVersion(BuildParameters::BuildVersion),
      BuildNumber(BuildParameters::BuildNumber()),
      Platform(engine::Runtime::Current().PlatformName()),
      Timestamp(engine::Runtime::Current().GetClock().LocalNow()) {}

std::shared_ptr<Snapshot> Snapshot::Create() {
    auto world = std::make_shared<canopy::World>("", CreateForests(), CreateStaticEntities());
    return std::make_shared<Snapshot>(std::move(world), SnapshotMigrator::CURRENT_MIGRATION_VERSION);
}

std::vector<std::shared_ptr<Forest>> Snapshot::CreateForests() {
    std::vector<std::shared_ptr<Forest>> forests;
    for (ForestView* view : engine::Runtime::Current().FindObjectsOfType<ForestView>()) forests.push_back(view->CreateModel());
    return forests;
}

std::vector<std::shared_ptr<StaticEntity>> Snapshot::CreateStaticEntities() {
    std::vector<std::shared_ptr<StaticEntity>> entities;
    for (StaticEntityView* view : engine::Runtime::Current().FindObjectsOfType<StaticEntityView>()) {
        std::shared_ptr<Entity> made = view->type ? view->type->CreateEntity({0, 0}, view->guid) : nullptr;
        auto entity = std::dynamic_pointer_cast<StaticEntity>(made);
        // The world ticks every entry; a hole in the list would stop the game.
        if (!entity) {
            engine::Log::Warning("Static entity view " + view->guid + " makes no static entity; left out");
            continue;
        }
        entities.push_back(std::move(entity));
    }
    return entities;
}

}  // namespace canopy
