#pragma once
// A game runtime with a world installed, and helpers that author the small
// item and settings assets each test needs.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "game/economy/InventorySettings.h"
#include "game/economy/ItemType.h"
#include "game/world/World.h"
#include "support/GameTestRuntime.h"

namespace economy_test {

class EconomyFixture : public ::testing::Test {
protected:
    void SetUp() override {
        world = std::make_shared<canopy::World>("", std::vector<std::shared_ptr<canopy::Forest>>{},
                                                std::vector<std::shared_ptr<canopy::StaticEntity>>{});
        canopy::World::SetInstance(world);
    }

    // A fresh guid per authored asset.
    std::string NextGuid() {
        char text[40];
        std::snprintf(text, sizeof text, "bbbbbbbb-0000-4000-8000-%012d", ++guids);
        return text;
    }

    // Writes Items/<name> with the fields and loads it.
    const canopy::ItemType* Item(const std::string& name, nlohmann::json fields = nlohmann::json::object()) {
        fields["$type"] = "ItemType";
        fields["guid"] = NextGuid();
        t.AddResource(std::string("Items/") + name, fields);
        return t.runtime->Assets().Load<canopy::ItemType>(std::string("Items/") + name);
    }

    static nlohmann::json Pair(const canopy::ItemType* itemType, int amount) {
        return {{"itemType", itemType->Guid()}, {"amount", amount}};
    }

    // One pool entry of the settings asset.
    static nlohmann::json Pool(const char* type, int baseSize, int perUpgrade, bool overflow,
                               nlohmann::json upgrades = nlohmann::json::array()) {
        return {{"Type", type},
                {"BaseSize", baseSize},
                {"SizePerSlotUpgrade", perUpgrade},
                {"AllowOverflowByRewards", overflow},
                {"SlotUpgrades", std::move(upgrades)}};
    }

    // Writes the settings asset; write it before anything reads it.
    void Settings(nlohmann::json inventories) {
        t.AddResource("InventorySettings", {{"$type", "InventorySettings"},
                                            {"guid", NextGuid()},
                                            {"Inventories", std::move(inventories)}});
    }

    testing_support::GameTestRuntime t;
    std::shared_ptr<canopy::World> world;
    int guids = 0;
};

}  // namespace economy_test
