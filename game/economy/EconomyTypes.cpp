/*
 * Ties the name of each economy asset type to its C++ class in the runtime's asset type registry.
 */
#include "game/economy/EconomyTypes.h"

#include "engine/runtime/Runtime.h"
#include "game/economy/AnimalOrderManagerData.h"
#include "game/economy/ExperienceLibrary.h"
#include "game/economy/HardCurrencyBalancing.h"
#include "game/economy/InventorySettings.h"
#include "game/economy/ItemType.h"
#include "game/economy/OrdererEntityType.h"
#include "game/economy/OrdererSettingsType.h"
#include "game/economy/ResourceConverterEntityType.h"
#include "game/economy/StoreEntityType.h"

namespace canopy {

// Has to run before a file that names one of these types is loaded.
void RegisterEconomyTypes(engine::Runtime& runtime) {
    engine::AssetTypeRegistry& assets = runtime.AssetTypes();
    // The string is what asset files use, separate from the class name. A renamed class should
    // keep its string, or the files already written no longer find their type.
    assets.Register<HardCurrencyBalancing>("HardCurrencyBalancing");
    assets.Register<ItemType>("ItemType");
    assets.Register<InventorySettings>("InventorySettings");
    assets.Register<ExperienceLibrary>("ExperienceLibrary");
    assets.Register<OrdererSettingsType>("OrdererSettingsType");
    assets.Register<AnimalOrderManagerData>("AnimalOrderManagerData");
    assets.Register<OrdererEntityType>("OrdererEntityType");
    assets.Register<ResourceConverterEntityType>("ResourceConverterEntityType");
    assets.Register<StoreEntityType>("StoreEntityType");
}

}  // namespace canopy
