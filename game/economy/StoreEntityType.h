#pragma once
// The data asset of a store (the market stall, the trader's boat): the
// converter fields it shares (BaseSlots as its number of offers,
// PossibleItems, ItemSource), the currency it charges, how prices vary and
// how often it restocks, and its keeper.

#include <memory>
#include <string>

#include "game/economy/ResourceConverterEntityType.h"

namespace canopy {

class ItemType;

class StoreEntityType : public ResourceConverterEntityType {
public:
    // What prices are paid in.
    const ItemType* Currency = nullptr;
    // Restock period in game hours.
    float TimeToRestockInHours = 36.0f;
    // Each price takes a random factor from this range...
    float PriceVariationMin = 0.9f;
    float PriceVariationMax = 1.1f;
    // ...and this fixed one.
    float PriceMultiplier = 1.0f;
    // The keeper's picture, name and line (translation terms) for the store screen.
    std::string CharacterThumbnail;
    std::string CharacterTitle;
    std::string CharacterSpeech;

    // A store of this type for the view guid; the cell is ignored.
    std::shared_ptr<Entity> CreateEntity(engine::Vector2Int cellPosition, const std::string& guid) const override;

    void Read(const nlohmann::json& data, engine::AssetReader& reader) override;
};

}  // namespace canopy
