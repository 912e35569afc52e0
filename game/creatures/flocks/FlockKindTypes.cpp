/*
 * Enters the three animal groups in the runtime's component registry and their settings in its
 * asset type registry. Each name is a string separate from the C++ type, so renaming a class
 * leaves its registered name as it was.
 */
#include "game/creatures/flocks/FlockKindTypes.h"

#include "engine/runtime/Runtime.h"
#include "game/creatures/flocks/BirdAnimalBehaviourView.h"
#include "game/creatures/flocks/BirdBoidSettings.h"
#include "game/creatures/flocks/ButterflyAnimalBehaviourView.h"
#include "game/creatures/flocks/ButterflyBoidSettings.h"
#include "game/creatures/flocks/FishAnimalBehaviourView.h"
#include "game/creatures/flocks/FishBoidSettings.h"

namespace canopy {

void RegisterFlockKindTypes(engine::Runtime& runtime) {
    engine::ComponentRegistry& components = runtime.Components();
    components.Register<BirdAnimalBehaviourView>("BirdAnimalBehaviourView");
    components.Register<FishAnimalBehaviourView>("FishAnimalBehaviourView");
    components.Register<ButterflyAnimalBehaviourView>("ButterflyAnimalBehaviourView");
    // Settings are assets that groups look up by guid, hence the second registry.
    engine::AssetTypeRegistry& assets = runtime.AssetTypes();
    assets.Register<BirdBoidSettings>("BirdBoidSettings");
    assets.Register<FishBoidSettings>("FishBoidSettings");
    assets.Register<ButterflyBoidSettings>("ButterflyBoidSettings");
}

}  // namespace canopy
