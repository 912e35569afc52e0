#pragma once
// A small world for the goal tests: the items of the world fixture, a
// hard-currency reward for completed collections, and helpers that author
// achievement, animal and collection assets.

#include <cstdio>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "game/creatures/AnimalType.h"
#include "game/economy/ItemType.h"
#include "game/goals/Achievement.h"
#include "game/goals/AchievementType.h"
#include "game/goals/FactablesCollection.h"
#include "game/services/Localization.h"
#include "game/world/World.h"
#include "support/WorldFixture.h"

namespace goals_test {

inline constexpr int COLLECTION_REWARD = 15;

struct GoalsFixture : testing_support::WorldFixture {
    // Without makeWorld the test writes its files first and then calls
    // MakeWorld: a guid missed once loads the whole folder, and files
    // written after that would go unseen.
    explicit GoalsFixture(bool makeWorld = true) {
        canopy::Localization::Reset();
        AddResource("HardCurrencyBalancing", {{"$type", "HardCurrencyBalancing"},
                                              {"guid", "aaaaaaaa-0000-4000-8000-000000000004"},
                                              {"FactablesCollectionReward", COLLECTION_REWARD}});
        if (makeWorld) MakeWorld(2, 2);
    }
    ~GoalsFixture() { canopy::Localization::Reset(); }

    std::string NextGuid() {
        char text[40];
        std::snprintf(text, sizeof text, "dddddddd-0000-4000-8000-%012d", ++guids);
        return text;
    }

    // One ladder entry paying an amount of wood.
    static nlohmann::json Tier(int additional, int uses, int woodAmount = 1) {
        return {{"AdditionalProgressNeeded", additional},
                {"Uses", uses},
                {"Reward", {{"itemType", WOOD}, {"amount", woodAmount}, {"Source", "Challenge"}}}};
    }

    // An achievement asset of the kind under Achievements/<name>.
    const canopy::AchievementType* AchievementAsset(const std::string& name, const std::string& kind,
                                                    nlohmann::json tiers = nlohmann::json::array(),
                                                    nlohmann::json fields = nlohmann::json::object()) {
        fields["$type"] = kind;
        fields["guid"] = NextGuid();
        fields["ProgressRewards"] = std::move(tiers);
        return Asset<canopy::AchievementType>("Achievements/" + name, fields);
    }

    // The type's record, appended to the world.
    canopy::Achievement& Record(const canopy::AchievementType* type, int progression = 0) {
        auto record = std::make_shared<canopy::Achievement>(type);
        record->Progression = progression;
        world->Achievements.push_back(record);
        return *record;
    }

    const canopy::AnimalType* Animal(const std::string& name, int facts) {
        return Asset<canopy::AnimalType>("Animals/" + name, {{"$type", "AnimalType"},
                                                             {"guid", NextGuid()},
                                                             {"factsAmount", facts},
                                                             {"factTermsBase", name}});
    }

    const canopy::ItemType* Wood() { return Find<canopy::ItemType>(WOOD); }
    int WoodHeld() { return world->Inventory.GetAmount(Wood()); }

    int guids = 0;
};

}  // namespace goals_test
