/*
 * Binds the raid asset classes to their names in the engine's asset type registry, so it has to
 * run before assets of these types are loaded.
 */
#include "game/raids/RaidModelTypes.h"

#include "engine/runtime/Runtime.h"
#include "game/raids/RaidScenarioType.h"
#include "game/raids/RaidType.h"
#include "game/raids/RaidUnitEntityType.h"

namespace canopy {

void RegisterRaidModelTypes(engine::Runtime& runtime) {
    engine::AssetTypeRegistry& assets = runtime.AssetTypes();
    assets.Register<RaidType>("RaidType");
    assets.Register<RaidScenarioType>("RaidScenarioType");
    assets.Register<RaidUnitEntityType>("RaidUnitEntityType");
}

}  // namespace canopy
