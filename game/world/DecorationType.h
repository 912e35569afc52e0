#pragma once
// A kind of decoration the catalogue sells: its name term, pictures, the
// template of its view, its price, how many may be placed, and what it
// needs to be unlocked (a level, and a character living in the world).
// The amounts and checks are read from the world on every call.

#include <string>

#include "game/core/SerializableType.h"
#include "game/economy/ItemReward.h"

namespace canopy {

class CharacterType;
class World;

class DecorationType : public SerializableType {
public:
    // The term of the shown name, authored as "Name" (Name() stays the
    // asset's own name, which saves, reports and scripts use).
    std::string NameTerm;
    std::string Sprite;
    // Shown instead of Sprite (and "?" instead of the name) while locked.
    std::string SpriteLocked;
    std::string Prefab;
    ItemReward Cost;
    int MaxAmount = 1;
    int RequiredLevel = 0;
    const CharacterType* RequiredCharacter = nullptr;
    bool IsRotatable = true;

    // Placed decorations of this type.
    int CurrentAmount(const World& world) const;
    bool HasRequiredCharacter(const World& world) const;
    bool HasRequiredLevel(const World& world) const;
    bool IsLocked(const World& world) const { return !HasRequiredLevel(world) || !HasRequiredCharacter(world); }
    bool IsAvailable(const World& world) const;

    void Read(const nlohmann::json& data, engine::AssetReader& reader) override;
};

}  // namespace canopy
