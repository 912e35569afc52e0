/*
 * Loads the settings for animal orders from a single asset: how many there may be, how far apart
 * they come, which keys they depend on and what they can ask for. Most plain numbers have a
 * fallback for a missing field.
 */
#include "game/economy/AnimalOrderManagerData.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/runtime/Runtime.h"
#include "game/core/AssetReferences.h"
#include "game/economy/ItemType.h"
#include "game/economy/OrdererSettingsType.h"
#include "game/world/EntityType.h"

namespace canopy {

const AnimalOrderManagerData* AnimalOrderManagerData::Instance() {
    // The lookup goes through the current runtime on each call, so no pointer is kept here from
    // one runtime to the next.
    return engine::Runtime::Current().Assets().Load<AnimalOrderManagerData>(RESOURCE_PATH);
}

void AnimalOrderManagerData::Read(const nlohmann::json& data, engine::AssetReader& reader) {
    reader.Reference(data, "OrdererSettings", OrdererSettings);
    // Both amounts fall back to 0, so an asset has to state them to get any other number.
    StartOrderAmount = reader.Value(data, "StartOrderAmount", 0);
    MaxOrderAmount = reader.Value(data, "MaxOrderAmount", 0);
    // Each bound falls back on its own, so an asset that sets only the minimum has to keep it at
    // or below 600.
    MinTimeBetweenOrders = reader.Value(data, "MinTimeBetweenOrders", 300.0f);
    MaxTimeBetweenOrders = reader.Value(data, "MaxTimeBetweenOrders", 600.0f);
    RequiredProgressionKey = AssetReferences::ReadKey(reader, data, "RequiredProgressionKey");
    TutorialStageCompletedProgressionKey = AssetReferences::ReadKey(reader, data, "TutorialStageCompletedProgressionKey");
    MaxOrdersDuringTutorialStage = reader.Value(data, "MaxOrdersDuringTutorialStage", 3);
    reader.ReferenceList(data, "EntityTypesToSpawnOn", EntityTypesToSpawnOn);
    OrderDescription::ReadList(data, "OrderDescriptions", reader, OrderDescriptions);
    reader.ReferenceList(data, "WorldOrderItems", WorldOrderItems);
}

}  // namespace canopy
