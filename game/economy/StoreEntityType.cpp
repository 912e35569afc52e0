/*
 * Builds stores from their data asset and reads the pricing, restock and keeper fields on top of
 * those of the converter base. A created store refers back to this asset for its stock and prices,
 * so the asset has to outlive it.
 */
#include "game/economy/StoreEntityType.h"

#include "game/economy/ItemType.h"
#include "game/economy/StoreEntity.h"

namespace canopy {

std::shared_ptr<Entity> StoreEntityType::CreateEntity(engine::Vector2Int, const std::string& guid) const {
    return std::make_shared<StoreEntity>(this, guid);
}

void StoreEntityType::Read(const nlohmann::json& data, engine::AssetReader& reader) {
    ResourceConverterEntityType::Read(data, reader);
    reader.Reference(data, "Currency", Currency);
    // The fallbacks here repeat the member initialisers in the header; change both together.
    TimeToRestockInHours = reader.Value(data, "TimeToRestockInHours", 36.0f);
    PriceVariationMin = reader.Value(data, "PriceVariationMin", 0.9f);
    PriceVariationMax = reader.Value(data, "PriceVariationMax", 1.1f);
    PriceMultiplier = reader.Value(data, "PriceMultiplier", 1.0f);
    CharacterThumbnail = reader.Value(data, "CharacterThumbnail", "");
    CharacterTitle = reader.Value(data, "CharacterTitle", "");
    CharacterSpeech = reader.Value(data, "CharacterSpeech", "");
}

}  // namespace canopy
