#include "game/creatures/CreatureTypes.h"

#include "engine/runtime/Runtime.h"
#include "game/creatures/AnimalType.h"
#include "game/creatures/CharacterView.h"

namespace canopy {

void RegisterCreatureTypes(engine::Runtime& runtime) {
    engine::ComponentRegistry& components = runtime.Components();
    components.Register<CharacterView>("CharacterView");

    engine::AssetTypeRegistry& assets = runtime.AssetTypes();
    assets.Register<AnimalType>("AnimalType");
}

}  // namespace canopy
