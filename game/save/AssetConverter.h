#pragma once
// Data assets in a save: written as their guid strings, read back through
// the asset database. Which assets a reference may name follows one table,
// first row that accepts the declared class wins:
//
//   AnimalType and its kinds       "Animals"
//   ItemType and its kinds         "Items"
//   CharacterType and its kinds    "Characters"
//   EntityType and every kind      "Entities" (subfolders included: trees,
//                                  obstacles, holes, landmarks...)
//   JobType and every kind         "Jobs"
//   LandmarkType                   "Landmarks"
//   AchievementType and every kind "Achievements"
//   QuestType                      "Quests"
//   RaidScenarioType               "Raids/Scenarios"
//   RaidType                       "Raids"
//
// Rows for decoration assets come with that
// features. A null or empty guid reads as none without a word; a guid that
// no asset of the row's class under its folder bears reads as none with the
// error "AssetConverter: Could not find type of <row class> with guid <guid>".

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/assets/Asset.h"
#include "game/creatures/AnimalType.h"
#include "game/economy/ItemType.h"
#include "game/goals/AchievementType.h"
#include "game/raids/RaidScenarioType.h"
#include "game/raids/RaidType.h"
#include "game/goals/QuestType.h"
#include "game/world/CharacterType.h"
#include "game/world/EntityType.h"
#include "game/world/JobType.h"
#include "game/world/LandmarkType.h"

namespace canopy {

class SaveReader;
class SaveWriter;

struct AssetConverterRow {
    const char* className;
    const char* folder;
    bool (*isRowClass)(const engine::Asset*);
};

class AssetConverter {
public:
    template <class A> static AssetConverterRow RowFor() {
        if constexpr (std::is_base_of_v<AnimalType, A>) return Row<AnimalType>("AnimalType", "Animals");
        else if constexpr (std::is_base_of_v<ItemType, A>) return Row<ItemType>("ItemType", "Items");
        else if constexpr (std::is_base_of_v<CharacterType, A>) return Row<CharacterType>("CharacterType", "Characters");
        else if constexpr (std::is_base_of_v<EntityType, A>) return Row<EntityType>("EntityType", "Entities");
        else if constexpr (std::is_base_of_v<JobType, A>) return Row<JobType>("JobType", "Jobs");
        else if constexpr (std::is_base_of_v<LandmarkType, A>) return Row<LandmarkType>("LandmarkType", "Landmarks");
        else if constexpr (std::is_base_of_v<AchievementType, A>) return Row<AchievementType>("AchievementType", "Achievements");
        else if constexpr (std::is_base_of_v<RaidScenarioType, A>) return Row<RaidScenarioType>("RaidScenarioType", "Raids/Scenarios");
        else if constexpr (std::is_base_of_v<RaidType, A>) return Row<RaidType>("RaidType", "Raids");
        else if constexpr (std::is_base_of_v<QuestType, A>) return Row<QuestType>("QuestType", "Quests");
        else static_assert(sizeof(A) == 0, "no asset converter row accepts this class");
    }

    static void Write(SaveWriter& writer, const engine::Asset* asset);
    template <class A> static const A* Read(SaveReader& reader) {
        const engine::Asset* found = ReadAsset(reader, RowFor<A>(), [](const engine::Asset* asset) {
            return dynamic_cast<const A*>(asset) != nullptr;
        });
        return static_cast<const A*>(found);
    }

private:
    template <class R> static AssetConverterRow Row(const char* className, const char* folder) {
        return {className, folder, [](const engine::Asset* asset) { return dynamic_cast<const R*>(asset) != nullptr; }};
    }
    static const engine::Asset* ReadAsset(SaveReader& reader, const AssetConverterRow& row,
                                          bool (*fitsField)(const engine::Asset*));
};

}  // namespace canopy
