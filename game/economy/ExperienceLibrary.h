#pragma once
// The experience table: the points each level needs and what reaching each
// level pays. Authored once as the resource "ExperienceLibrary".

#include <vector>

#include "game/core/SerializableType.h"
#include "game/economy/RewardCollection.h"

namespace canopy {

class ExperienceLibrary : public SerializableType {
public:
    static constexpr const char* RESOURCE_PATH = "ExperienceLibrary";

    struct Level {
        RewardCollection Rewards;
    };

    // The loaded asset, or none (with a warning) when the resource is missing.
    static const ExperienceLibrary* Instance();

    // Element i holds the rewards for reaching level i + 2.
    std::vector<Level> Levels;
    // Element i, when above 0, is the need of level i + 1.
    std::vector<int> ExperienceOverrides;

    // The authored override of the level when above 0, else the formula.
    int ExperienceNeededForLevel(int level) const;
    // 1.02^level x (level x 300) in 32-bit floats, to the nearest integer
    // with halves to even: 306, 624, 955... for levels 1, 2, 3...
    static int FormulaExperienceNeededForLevel(int level);
    // What reaching the level pays (levels from 2); an empty bundle past the
    // table or without a library.
    static RewardCollection RewardsForLevel(int level);
    // Logs "level: need" for the levels 1 to 9.
    void PrintExperienceTable() const;

    void Read(const nlohmann::json& data, engine::AssetReader& reader) override;
};

}  // namespace canopy
