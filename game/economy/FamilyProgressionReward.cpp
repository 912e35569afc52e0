/*
 * Reads an authored step of the family's progression and, when it is claimed, raises a matching
 * character in the world by one level.
 */
#include "game/economy/FamilyProgressionReward.h"

#include <algorithm>

#include "engine/assets/AssetReader.h"
#include "engine/core/Log.h"
#include "game/world/Character.h"
#include "game/world/CharacterType.h"
#include "game/world/World.h"

namespace canopy {

void FamilyProgressionReward::Read(const nlohmann::json& data, const char* field, engine::AssetReader& reader,
                                   FamilyProgressionReward& out) {
    // Reset first, so a missing or malformed field leaves both references null and Claim then does
    // nothing.
    out = FamilyProgressionReward();
    if (!engine::AssetReader::Has(data, field)) return;
    const nlohmann::json& record = data[field];
    if (!record.is_object()) {
        reader.Error(field, "expected {\"UnlocksCharacter\": guid, \"LevelCharacter\": guid}");
        return;
    }
    reader.Reference(record, "UnlocksCharacter", out.UnlocksCharacter);
    reader.Reference(record, "LevelCharacter", out.LevelCharacter);
}

void FamilyProgressionReward::Claim() const {
    if (!LevelCharacter) return;
    const auto& world = World::Instance();
    if (!world) {
        engine::Log::Error("FamilyProgressionReward: no world to level a character in");
        return;
    }
    const auto& characters = world->Characters();
    // Types are compared by address, and empty slots in the list are passed over. When no
    // character matches, the claim ends without a message.
    const auto found = std::find_if(characters.begin(), characters.end(), [this](const auto& character) {
        return character && character->Type == LevelCharacter;
    });
    if (found != characters.end()) (*found)->IncreaseLevel();
}

}  // namespace canopy
