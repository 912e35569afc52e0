#include "game/creatures/flocks/FlockKindTypes.h"

#include "engine/runtime/Runtime.h"
#include "game/creatures/flocks/BirdBoidSettings.h"
#include "game/creatures/flocks/ButterflyBoidSettings.h"
#include "game/creatures/flocks/FishBoidSettings.h"

namespace canopy {

void RegisterFlockKindTypes(engine::Runtime& runtime) {
    engine::AssetTypeRegistry& assets = runtime.AssetTypes();
    assets.Register<BirdBoidSettings>("BirdBoidSettings");
    assets.Register<FishBoidSettings>("FishBoidSettings");
    assets.Register<ButterflyBoidSettings>("ButterflyBoidSettings");
}

}  // namespace canopy
