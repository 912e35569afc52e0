#pragma once
// A step of the character family's progression: the character it brings
// into the family and the one it raises a level. It is an authored record,
// paid by claiming it, not a pickup. Nothing pays one yet.
//
// Authored as {"UnlocksCharacter": "<guid>", "LevelCharacter": "<guid>"};
// either may be left out.

#include <nlohmann/json.hpp>

namespace engine {
class AssetReader;
}

namespace canopy {

class CharacterType;

class FamilyProgressionReward {
public:
    // Reads data[field] into out, in place: the references hand out slots
    // to the reader, so out must stay where it is until they are resolved.
    static void Read(const nlohmann::json& data, const char* field, engine::AssetReader& reader,
                     FamilyProgressionReward& out);

    // With LevelCharacter set, the first character of the world of that
    // type goes up a level; nothing without one.
    void Claim() const;

    const CharacterType* UnlocksCharacter = nullptr;
    const CharacterType* LevelCharacter = nullptr;
};

}  // namespace canopy
