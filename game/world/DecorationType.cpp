/*
 * Decides whether a decoration can be placed, and reads its catalogue data. IsAvailable joins
 * three checks against the world: the number already placed, the experience level and the required
 * character. Nothing is cached, so the answer follows the world's lists directly.
 */
#include "game/world/DecorationType.h"

#include <algorithm>

#include "game/economy/ItemType.h"
#include "game/world/Character.h"
#include "game/world/CharacterType.h"
#include "game/world/Decoration.h"
#include "game/world/World.h"

namespace canopy {

int DecorationType::CurrentAmount(const World& world) const {
    return static_cast<int>(std::count_if(world.Decorations.begin(), world.Decorations.end(),
                                          [this](const auto& decoration) { return decoration && decoration->Type == this; }));
}

bool DecorationType::HasRequiredCharacter(const World& world) const {
    // A type that names no character passes even in a world with no characters.
    if (!RequiredCharacter) return true;
    const auto& characters = world.Characters();
    return std::any_of(characters.begin(), characters.end(),
                       [this](const auto& character) { return character && character->Type == RequiredCharacter; });
}

bool DecorationType::HasRequiredLevel(const World& world) const { return world.ExperienceLevel >= RequiredLevel; }

bool DecorationType::IsAvailable(const World& world) const {
    // The limit is strict: with MaxAmount 2, one placed decoration still allows another, and two
    // do not. The count runs over the whole decoration list.
    return CurrentAmount(world) < MaxAmount && HasRequiredLevel(world) && HasRequiredCharacter(world);
}

void DecorationType::Read(const nlohmann::json& data, engine::AssetReader& reader) {
    NameTerm = reader.Value(data, "Name", "");
    Sprite = reader.Value(data, "Sprite", "");
    SpriteLocked = reader.Value(data, "SpriteLocked", "");
    Prefab = reader.Value(data, "Prefab", "");
    MaxAmount = reader.Value(data, "MaxAmount", 1);
    RequiredLevel = reader.Value(data, "RequiredLevel", 0);
    IsRotatable = reader.Value(data, "IsRotatable", true);
    reader.Reference(data, "RequiredCharacter", RequiredCharacter);
    // Reset before the early returns below, so a missing or malformed "Cost" leaves no item and
    // amount 0 instead of an earlier price.
    Cost = ItemReward(nullptr, 0, ItemSource::Decoration);
    if (!engine::AssetReader::Has(data, "Cost")) return;
    const nlohmann::json& cost = data["Cost"];
    if (!cost.is_object()) {
        reader.Error("Cost", "expected an {\"itemType\", \"amount\"} pair");
        return;
    }
    Cost.amount = reader.Value(cost, "amount", 0);
    reader.Reference(cost, "itemType", Cost.itemType);
}

}  // namespace canopy
