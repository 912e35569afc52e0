/*
 * Loads the hard currency amounts from their resource and gives callers the shared asset through
 * the asset database.
 */
#include "game/economy/HardCurrencyBalancing.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/runtime/Runtime.h"

namespace canopy {

const HardCurrencyBalancing* HardCurrencyBalancing::Instance() {
    return engine::Runtime::Current().Assets().Load<HardCurrencyBalancing>(RESOURCE_PATH);
}

void HardCurrencyBalancing::Read(const nlohmann::json& data, engine::AssetReader& reader) {
    // An amount left out of the asset is read as 0.
    StartUpHardCurrency = reader.Value(data, "StartUpHardCurrency", 0);
    FactablesCollectionReward = reader.Value(data, "FactablesCollectionReward", 0);
}

}  // namespace canopy
