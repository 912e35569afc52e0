/*
 * Gives each goals test a running game runtime with an empty world installed as the current one,
 * and turns short JSON snippets into loaded assets. The authoring helpers share one path: the
 * fields get a type and a guid, are added as a resource, and are loaded back through the asset
 * database, so a test holds the parsed object. Assets refer to each other by guid, so the one
 * referred to has to be authored first. The world is the shared state: Landmark places entities in
 * it, and Completed reads its progression.
 */
#pragma once
// A game runtime with an empty world installed, and helpers that author the
// item, static entity and quest assets each goals test needs.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "game/economy/ItemType.h"
#include "game/goals/QuestType.h"
#include "game/world/StaticEntity.h"
#include "game/world/StaticEntityType.h"
#include "game/world/World.h"
#include "support/GameTestRuntime.h"

namespace goals_test {

class QuestFixture : public ::testing::Test {
public:
    void SetUp() override {
        t.AddResource("InventorySettings", {{"$type", "InventorySettings"},
                                            {"guid", NextGuid()},
                                            {"Inventories", {{{"Type", "Backpack"}, {"BaseSize", 1000}},
                                                             {{"Type", "Water"}, {"BaseSize", 100}},
                                                             {{"Type", "None"}, {"BaseSize", 0}}}}});
        world = std::make_shared<canopy::World>("", std::vector<std::shared_ptr<canopy::Forest>>{},
                                                std::vector<std::shared_ptr<canopy::StaticEntity>>{});
        canopy::World::SetInstance(world);
    }

    std::string NextGuid() {
        // The fixed part has 24 characters and the counter is padded to 12, which makes the 36 of
        // a guid; with the terminator that fits the 40 bytes. The first guid ends in 000000000001.
        char text[40];
        std::snprintf(text, sizeof text, "dddddddd-0000-4000-8000-%012d", ++guids);
        return text;
    }

    template <class T> const T* Asset(const std::string& path, const char* type, nlohmann::json fields) {
        // The fields are taken by value, so the caller's JSON stays as it was. A type in the
        // fields is overwritten, while a guid given by the caller is kept.
        fields["$type"] = type;
        if (!fields.contains("guid")) fields["guid"] = NextGuid();
        t.AddResource(path, fields);
        return t.runtime->Assets().Load<T>(path);
    }

    const canopy::ItemType* Item(const std::string& name, nlohmann::json fields = nlohmann::json::object()) {
        return Asset<canopy::ItemType>("Items/" + name, "ItemType", std::move(fields));
    }

    // Writes Quests/<name>; quest types are read by UpdateQuests from the folder.
    const canopy::QuestType* AuthorQuest(const std::string& name, nlohmann::json fields = nlohmann::json::object()) {
        return Asset<canopy::QuestType>("Quests/" + name, "QuestType", std::move(fields));
    }

    // A placed landmark at the stage.
    std::shared_ptr<canopy::StaticEntity> Landmark(const std::string& name, int stage, const std::string& viewGuid = "") {
        const auto* type = Asset<canopy::StaticEntityType>("Entities/" + name, "StaticEntityType", nlohmann::json::object());
        auto entity = std::dynamic_pointer_cast<canopy::StaticEntity>(type->CreateEntity({0, 0}, viewGuid));
        entity->StageIndex = stage;
        world->AddStaticEntity(entity);
        return entity;
    }

    static nlohmann::json CollectItem(const canopy::ItemType* item, int amount) {
        return {{"$type", "ItemQuestRequirement"}, {"ItemType", item->Guid()}, {"AmountNeeded", amount}};
    }

    static nlohmann::json ReachStage(const canopy::StaticEntity& entity, int stage, bool autoComplete) {
        return {{"$type", "StaticEntityStageQuestRequirement"},
                {"StaticEntityType", entity.EntityType->Guid()},
                {"TargetStageIndex", stage},
                {"autoCompleteQuest", autoComplete}};
    }

    // Reads the progression key, not the list of running quests. A skipped quest therefore counts
    // as completed, and one whose goal is met but whose reward is still uncollected does not.
    bool Completed(const canopy::QuestType* type) const {
        return world->Progression.HasKey(type->CompletedProgressionKey());
    }

    // Declared before the world, so the fixture lets go of its world before the runtime is
    // destroyed.
    testing_support::GameTestRuntime t;
    std::shared_ptr<canopy::World> world;
    int guids = 0;
};

}  // namespace goals_test
