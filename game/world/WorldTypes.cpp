/*
 * Fills the runtime's asset type registry with the world's asset classes, each under a text that
 * equals its class name. An asset file picks its class by that text in its $type field, so the
 * names here are part of the data format. The call has to come before the first file of these
 * types is loaded, because a file with an unknown $type is an error and gives no asset.
 */
#include "game/world/WorldTypes.h"

#include "engine/runtime/Runtime.h"
#include "game/world/CharacterType.h"
#include "game/world/DecorationLibrary.h"
#include "game/world/DecorationType.h"
#include "game/world/DestructableJobType.h"
#include "game/world/DestructableType.h"
#include "game/world/GrowFruitJobType.h"
#include "game/world/GrowJobType.h"
#include "game/world/HoleEntityType.h"
#include "game/world/JobType.h"
#include "game/world/LandmarkType.h"
#include "game/world/ProgressionKeys.h"
#include "game/world/StaticEntityType.h"
#include "game/world/TreeType.h"

namespace canopy {

void RegisterWorldTypes(engine::Runtime& runtime) {
    engine::AssetTypeRegistry& assets = runtime.AssetTypes();
    // A name that is already taken is refused with an error and keeps its first class.
    assets.Register<ProgressionKeys>("ProgressionKeys");
    assets.Register<CharacterType>("CharacterType");
    assets.Register<JobType>("JobType");
    assets.Register<GrowJobType>("GrowJobType");
    assets.Register<GrowFruitJobType>("GrowFruitJobType");
    assets.Register<DestructableJobType>("DestructableJobType");
    assets.Register<TreeType>("TreeType");
    assets.Register<DestructableType>("DestructableType");
    assets.Register<HoleEntityType>("HoleEntityType");
    assets.Register<StaticEntityType>("StaticEntityType");
    assets.Register<LandmarkType>("LandmarkType");
    assets.Register<DecorationType>("DecorationType");
    assets.Register<DecorationLibrary>("DecorationLibrary");
}

}  // namespace canopy
