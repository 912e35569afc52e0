#pragma once
// The data asset of a raid: what it costs to start, what it pays, and the
// line spoken at its start. A raid view lists the types its raid picks from.

#include <string>
#include <vector>

#include "game/core/SerializableType.h"
#include "game/economy/ItemReward.h"

namespace canopy {

class CharacterType;

class RaidType : public SerializableType {
public:
    static constexpr const char* RESOURCE_FOLDER = "Raids";

    // Translation terms and their speakers; nothing reads the end dialog yet.
    std::string StartDialog;
    const CharacterType* StartDialogCharacter = nullptr;
    std::string EndDialog;
    const CharacterType* EndDialogCharacter = nullptr;
    // What the inventory must hold to start the raid.
    std::vector<ItemReward> Requirements;
    // The pool a completed raid pays out of.
    std::vector<ItemReward> Rewards;
    bool CanBeSpeedUpWithHardCurrency = true;

    void Read(const nlohmann::json& data, engine::AssetReader& reader) override;
};

}  // namespace canopy
