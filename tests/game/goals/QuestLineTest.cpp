// The authored first quest line, played on a new game of the real content
// through the model's own operations: the quests start in order, count the
// player's work, and pay when collected, as the quest log will do.

#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Clock.h"
#include "engine/prefs/MemoryPreferences.h"
#include "engine/runtime/Runtime.h"
#include "game/core/startup/GameInitializer.h"
#include "game/core/startup/GameTypes.h"
#include "game/economy/Collectable.h"
#include "game/economy/ItemReward.h"
#include "game/economy/ItemType.h"
#include "game/goals/Quest.h"
#include "game/goals/QuestType.h"
#include "game/services/Analytics.h"
#include "game/world/DestructableEntity.h"
#include "game/world/DestructableType.h"
#include "game/world/Forest.h"
#include "game/world/HoleEntity.h"
#include "game/world/Job.h"
#include "game/world/GrowJobType.h"
#include "game/world/JobType.h"
#include "game/world/TreeEntity.h"
#include "game/world/TreeType.h"
#include "game/world/World.h"
#include "support/AuthoredGame.h"
#include "support/GameTestRuntime.h"
#include "support/RecordingAnalyticsService.h"

namespace goals_test {
namespace {

using canopy::Quest;
using canopy::QuestType;
using canopy::World;

class QuestLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset runs before the game starts and again in TearDown, so neither leftovers of an
        // earlier test nor this game's own globals reach the next one. The recorder goes in after
        // the reset and before the start.
        testing_support::ResetGameGlobals();
        canopy::Analytics::SetService(analytics);
        runtime = testing_support::StartAuthoredGame(clock);
        ASSERT_TRUE(canopy::GameInitializer::IsGameLoaded());
        // A plain pointer that does not keep the world alive; use it only between SetUp and
        // TearDown.
        world = World::Instance().get();
    }
    void TearDown() override {
        // The runtime goes first, while the globals it was started with are still in place.
        runtime.reset();
        testing_support::ResetGameGlobals();
    }

    const QuestType* Type(const std::string& name) {
        return runtime->Assets().Load<QuestType>("Quests/FirstSteps/" + name);
    }
    // Null while the quest is not in the world, so the test uses it to check both that a quest has
    // started and that it has not.
    Quest* Running(const std::string& name) { return world->GetQuest(Type(name)); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime->RunFrame(FRAME);
    }

    // Runs the entity's offered job to its end and completes it, as the job
    // panels do: start, wait, collect.
    void DoJob(canopy::JobEntity& entity, const canopy::JobType* job = nullptr) {
        // Without an explicit job the entity's own offer is taken. The trees below pass their
        // type's grow job instead.
        if (!job) job = entity.AvailableJob();
        ASSERT_NE(job, nullptr);
        entity.AssignJob(job->CreateJob(&entity, nullptr));
        // One large step, a second longer than the job, so a duration of 30 is ticked as 31 and
        // rounding cannot leave the job just short of its end. This ticks the world without
        // running a frame, so callers run one before they look at the quests.
        world->Tick(static_cast<float>(job->Duration()) + 1.0f);
        // A fatal assertion in a helper leaves only the helper; the test itself goes on, with the
        // failure recorded.
        ASSERT_TRUE(entity.CurrentJob && entity.CurrentJob->IsDone);
        entity.CompleteJob();
    }

    // Returns the first match in the order of the world's entity list, or null when nothing fits.
    // The default predicate accepts any entity of the type.
    template <class T> T* First(const std::function<bool(const T&)>& fits = [](const T&) { return true; }) {
        for (canopy::JobEntity* entity : world->Entities())
            if (auto* typed = dynamic_cast<T*>(entity); typed && fits(*typed)) return typed;
        return nullptr;
    }
    canopy::DestructableEntity* Obstacle(const std::string& typeName) {
        return First<canopy::DestructableEntity>(
            [&](const canopy::DestructableEntity& e) { return e.Type && e.Type->Name() == typeName; });
    }

    // What the quest log's collect button does.
    void Collect(const std::string& name) {
        Quest* quest = Running(name);
        ASSERT_NE(quest, nullptr) << name;
        // Checked before collecting, so a quest whose work was not counted fails here by name and
        // not later at a wrong balance.
        ASSERT_TRUE(quest->CanBeCompleted()) << name;
        quest->CollectReward({0.0f, 0.0f, 0.0f});
        EXPECT_TRUE(Type(name)->IsCompleted()) << name;
    }

    static constexpr float FRAME = 1.0f / 60.0f;
    std::shared_ptr<engine::FakeClock> clock = std::make_shared<engine::FakeClock>();
    std::shared_ptr<testing_support::RecordingAnalyticsService> analytics =
        std::make_shared<testing_support::RecordingAnalyticsService>();
    std::unique_ptr<engine::Runtime> runtime;
    World* world = nullptr;
};

TEST_F(QuestLineTest, TheFirstQuestsStartInTurnCountTheWorkAndPay) {
    // The first frame lets the new game start its quests; before it there is nothing to look up.
    Frames(1);
    ASSERT_NE(Running("Q01_ClearRock"), nullptr) << "a new game starts with the first quest";
    EXPECT_EQ(Running("Q02_PlantPioneerTree"), nullptr);

    // Clear a rock: its follower starts at once, before the reward is collected.
    auto* rock = Obstacle("SmallRock");
    ASSERT_NE(rock, nullptr);
    // Copied before the job, because the hole left behind is later found by this cell and the rock
    // should not be touched once it is cleared.
    const engine::Vector2Int cell = rock->CellPosition;
    // Entities are planted into and removed from a forest, but the world's flat entity list does
    // not tell which forest owns the rock. The search compares addresses and has to run while the
    // rock is still in its forest; with no match the pointer stays null and is asserted below.
    canopy::Forest* area = nullptr;
    for (const auto& forest : world->Forests())
        for (const auto& entity : forest->Entities())
            if (entity.get() == rock) area = forest.get();
    DoJob(*rock);
    Frames(1);
    ASSERT_NE(Running("Q02_PlantPioneerTree"), nullptr);
    const auto* coins = Type("Q01_ClearRock")->Reward.itemType;
    // Read after the rock is cleared and just before collecting, so anything the job itself paid
    // is not mistaken for the quest's reward.
    const int coinsBefore = world->Inventory.GetAmount(coins);
    Collect("Q01_ClearRock");
    EXPECT_EQ(world->Inventory.GetAmount(coins), coinsBefore + Type("Q01_ClearRock")->Reward.amount);
    EXPECT_EQ(analytics->events.back(), "questCompleted");
    // Collecting does not take the quest out of the world, so it can still be looked up here;
    // Dispose is what ends it.
    Running("Q01_ClearRock")->Dispose(*world);  // the quest log closes

    // Plant the pioneer tree in the hole the rock left, and let it grow.
    ASSERT_NE(area, nullptr);
    auto* hole = First<canopy::HoleEntity>([&](const canopy::HoleEntity& e) { return e.CellPosition == cell; });
    ASSERT_NE(hole, nullptr);
    // The hole is taken out before the tree is created on the same cell. The tree is then added to
    // the forest, initialized and only after that given its job.
    area->RemoveEntity(hole);
    const auto* pioneer = runtime->Assets().Load<canopy::TreeType>("Entities/Trees/PioneerTree");
    auto tree = std::dynamic_pointer_cast<canopy::TreeEntity>(pioneer->CreateEntity(cell, ""));
    area->AddEntity(tree);
    tree->Initialize();
    DoJob(*tree, pioneer->GrowJobType);
    Frames(1);
    Collect("Q02_PlantPioneerTree");
    ASSERT_NE(Running("Q05_GrowBananaTree"), nullptr) << "the fertile soil invites the banana tree";
    ASSERT_NE(Running("Q04_ClearDeadLogs"), nullptr);
    EXPECT_EQ(Running("Q03_CollectWater"), nullptr) << "water comes from the banana tree";

    // A banana tree grows where a second rock stood.
    auto* secondRock = Obstacle("SmallRock");
    ASSERT_NE(secondRock, nullptr);
    const engine::Vector2Int bananaCell = secondRock->CellPosition;
    DoJob(*secondRock);
    auto* bananaHole =
        First<canopy::HoleEntity>([&](const canopy::HoleEntity& e) { return e.CellPosition == bananaCell; });
    ASSERT_NE(bananaHole, nullptr);
    area->RemoveEntity(bananaHole);
    const auto* bananaType = runtime->Assets().Load<canopy::TreeType>("Entities/Trees/BananaTree");
    auto banana = std::dynamic_pointer_cast<canopy::TreeEntity>(bananaType->CreateEntity(bananaCell, ""));
    area->AddEntity(banana);
    banana->Initialize();
    DoJob(*banana, bananaType->GrowJobType);
    Frames(1);
    Collect("Q05_GrowBananaTree");
    ASSERT_NE(Running("Q03_CollectWater"), nullptr) << "the grown banana tree releases the water quest";

    // Water arrives as pickups; two dead logs are cleared.
    const auto* water = runtime->Assets().Load<canopy::ItemType>("Items/Water");
    // The reward of 5 water is turned into pickups, and collecting each of them is what brings the
    // water in. Q03 is already running at this point, so it can count them.
    for (const auto& pickup : canopy::Collectable::CreateCollectables(
             std::make_shared<canopy::ItemReward>(water, 5, canopy::ItemSource::Rain), {0.0f, 0.0f, 0.0f}))
        pickup->Collect(false);
    // The search is repeated on each pass, since the log cleared in the first pass is gone in the
    // second. The authored map therefore needs at least two dead logs.
    for (int i = 0; i < 2; ++i) {
        auto* log = Obstacle("DeadLog");
        ASSERT_NE(log, nullptr);
        DoJob(*log);
    }
    Frames(1);
    Collect("Q03_CollectWater");
    Collect("Q04_ClearDeadLogs");
    EXPECT_NE(Running("Q06_HarvestBananas"), nullptr) << "the water quest releases the harvest";
    EXPECT_EQ(Running("Q08_RangerHutStage1"), nullptr) << "the ranger hut waits for level 2";
}

}  // namespace
}  // namespace goals_test
