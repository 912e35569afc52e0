/*
 * Tests jobs from assignment to collection or cancellation, on landmarks, obstacles and trees in a
 * test world. A job type is authored as JSON, CreateJob makes a job from it, AssignJob starts that
 * job on an entity, World::Tick counts it down, and CompleteJob pays the rewards and announces the
 * end. Reaching zero pays nothing by itself: the finished job stays on its entity until it is
 * collected or cancelled. EventBus signals and pending notifications are static and shared, while
 * entities and characters also have signals of their own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/EventBus.h"
#include "game/economy/Inventory.h"
#include "game/economy/ItemType.h"
#include "game/services/Notifications.h"
#include "game/world/Character.h"
#include "game/world/CharacterType.h"
#include "game/world/DestructableEntity.h"
#include "game/world/DestructableJobType.h"
#include "game/world/DestructableType.h"
#include "game/world/Forest.h"
#include "game/world/GrowFruitJobType.h"
#include "game/world/GrowJobType.h"
#include "game/world/HoleEntity.h"
#include "game/world/Job.h"
#include "game/world/StaticEntity.h"
#include "game/world/StaticEntityType.h"
#include "game/world/TreeEntity.h"
#include "game/world/TreeType.h"
#include "game/world/World.h"
#include "support/WorldFixture.h"
#include "tests/support/HeardSounds.h"

namespace {

using namespace canopy;
using testing_support::WorldFixture;

using RecordingAudio = testing_support::HeardSounds;

class JobLifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        t.MakeWorld();
        // Pending notifications are static and could carry over from an earlier test, which would
        // upset the counts checked here.
        Notifications::ClearPending();
    }

    // Inside the fixture this name hides the Character type, which is why the tests write
    // canopy::Character when they make one.
    const CharacterType* Character(const std::string& name, const std::string& guid) {
        return t.Asset<CharacterType>("Characters/" + name, {{"$type", "CharacterType"}, {"guid", guid}});
    }
    // A landmark with one stage of the job, linked into the world.
    std::shared_ptr<StaticEntity> Landmark(const JobType* job) {
        // The stage refers to its job by guid, so the job type has to be authored before this
        // call. Guid and view name are fixed, so a test that needs a second entity makes it itself
        // under another view name.
        auto* type = t.Asset<StaticEntityType>(
            "Entities/Hut", {{"$type", "StaticEntityType"}, {"guid", "dddddddd-0000-4000-8000-0000000000a1"},
                             {"Stages", {{{"JobType", job->Guid()}}}}});
        auto entity = std::make_shared<StaticEntity>(type, "hut-view");
        t.world->AddStaticEntity(entity);
        entity->Initialize();
        return entity;
    }
    int Amount(const char* guid) { return t.world->Inventory.GetAmount(t.Find<ItemType>(guid)); }

    WorldFixture t;
    std::shared_ptr<RecordingAudio> audio = std::make_shared<RecordingAudio>();
};

// Builds a plain job type and lays extra on top, whose keys win over the ones set here. The
// default is an empty object and not null, because update accepts only objects.
nlohmann::json JobJson(const char* guid, int duration, nlohmann::json extra = nlohmann::json::object()) {
    nlohmann::json job = {{"$type", "JobType"}, {"guid", guid}, {"duration", duration}};
    job.update(extra);
    return job;
}

TEST_F(JobLifecycleTest, AJobCountsDownAlsoThroughOneLongOfflineTick) {
    auto* type = t.Asset<JobType>("Jobs/Build", JobJson("dddddddd-0000-4000-8000-000000000001", 60));
    auto hut = Landmark(type);
    hut->AssignJob(type->CreateJob(hut.get(), nullptr));
    // 60 - 59.5 leaves half a second.
    t.world->Tick(59.5f);
    EXPECT_FALSE(hut->CurrentJob->IsDone);
    EXPECT_FLOAT_EQ(hut->CurrentJob->DurationLeft, 0.5f);
    // Half a second more than is left: the time stops at 0 instead of falling to -0.5, and the
    // tick after that leaves it there.
    t.world->Tick(1.0f);
    EXPECT_TRUE(hut->CurrentJob->IsDone);
    EXPECT_EQ(hut->CurrentJob->DurationLeft, 0.0f);
    t.world->Tick(1.0f);
    EXPECT_EQ(hut->CurrentJob->DurationLeft, 0.0f);
    EXPECT_FALSE(hut->HasJobAvailable()) << "a finished job waits to be collected";

    auto* longType = t.Asset<JobType>("Jobs/Long", JobJson("dddddddd-0000-4000-8000-000000000002", 7200));
    // Collecting the finished job clears CurrentJob, which makes room for the next one.
    hut->CompleteJob();
    hut->AssignJob(longType->CreateJob(hut.get(), nullptr));
    // A single step of twelve times the job's 7200 seconds has to end it just as many small steps
    // would.
    t.world->Tick(86400.0f);  // a day away
    EXPECT_TRUE(hut->CurrentJob->IsDone);
    EXPECT_EQ(audio->Count("event:/done"), 0)
        << "jobs that end while the game is not loaded stay silent";
}

TEST_F(JobLifecycleTest, SpeedUpPriceFollowsTheTimeLeftAndLeavesTheAuthoredPrice) {
    auto* type = t.Asset<JobType>(
        "Jobs/Build", JobJson("dddddddd-0000-4000-8000-000000000003", 120,
                          {{"speedUpRequirements", {{{"itemType", WorldFixture::HARD_CURRENCY_GUID}, {"amount", 10}}}}}));
    // A price depends only on the job type and the time left, so the job needs neither an entity
    // nor a character.
    auto job = type->CreateJob(nullptr, nullptr);
    // 30 of 120 seconds are a quarter, which turns the authored 10 into 2.5 before rounding.
    job->DurationLeft = 30.0f;
    // Asked twice because the scaling must work on a copy. If it wrote to the job type, the second
    // call would start from 3, get 0.75 and return 1.
    for (int i = 0; i < 2; ++i) {
        const auto price = job->SpeedUpRequirements();
        ASSERT_EQ(price.size(), 1u);
        EXPECT_EQ(price[0].amount, 3) << "2.5 raised to the next whole number";
    }
    EXPECT_EQ(type->speedUpRequirements[0].amount, 10);

    // Without an authored price: hard currency for the whole duration, scaled.
    auto* plain = t.Asset<JobType>("Jobs/Plain", JobJson("dddddddd-0000-4000-8000-000000000004", 600));
    // The base amount is read from the type instead of being written down here, so this part
    // checks only the currency and the scaling.
    const auto base = plain->BaseSpeedUpRequirements();
    ASSERT_EQ(base.size(), 1u);
    EXPECT_EQ(base[0].itemType, t.Find<ItemType>(WorldFixture::HARD_CURRENCY_GUID));
    auto half = plain->CreateJob(nullptr, nullptr);
    half->DurationLeft = 300.0f;
    EXPECT_EQ(half->SpeedUpRequirements()[0].amount,
              static_cast<int>(std::ceil(0.5f * static_cast<float>(base[0].amount))));
}

// The share of time left would be 0 / 0 here, which is NaN, and converting that to an int is
// undefined. Zero duration therefore needs its own answer: nothing left, and a price entry with
// amount 0 instead of an empty list.
TEST_F(JobLifecycleTest, ZeroDurationLeavesNothingToGo) {
    auto* type = t.Asset<JobType>("Jobs/Instant", JobJson("dddddddd-0000-4000-8000-000000000005", 0));
    auto job = type->CreateJob(nullptr, nullptr);
    EXPECT_EQ(job->NormalizedDurationLeft(), 0.0f);
    EXPECT_EQ(job->SpeedUpRequirements()[0].amount, 0);
}

TEST_F(JobLifecycleTest, CompletingPaysInOrderSetsKeysAndAnnounces) {
    auto* type = t.Asset<JobType>(
        "Jobs/Build",
        JobJson("dddddddd-0000-4000-8000-000000000006", 10,
            {{"Source", "RestoreLandmark"},
             {"rewards", {{"items", {{{"itemType", WorldFixture::WOOD}, {"amount", 2}},
                                     {{"itemType", WorldFixture::STONE}, {"amount", 1}}}},
                          {"experience", 15}}},
             {"progressionKeyOnCompletion", "key-main"},
             {"AdditionalProgressionKeysOnCompletion", {"key-extra"}},
             {"ShowNotificationOnComplete", true},
             {"NotificationText", "Notifications/Done"}}));
    auto hut = Landmark(type);
    std::vector<std::string> order;
    // The listeners are added in another order than they are expected to fire, so the sequence
    // checked below comes from CompleteJob: first the stage change, then the bus, then the
    // entity's own signal.
    EventBus::JobCompletedSignal.AddListener([&](Job*) { order.push_back("bus"); });
    hut->JobCompleteSignal.AddListener([&](Job*) { order.push_back("entity"); });
    hut->StageChangedSignal.AddListener([&] { order.push_back("stage"); });

    // Must be set before AssignJob, because that call already schedules the notification.
    t.prefs->SetInt(Notifications::ENABLED_KEY, 1);
    hut->AssignJob(type->CreateJob(hut.get(), nullptr));
    EXPECT_EQ(Notifications::Pending().size(), 1u);
    t.world->Tick(10.0f);
    hut->CompleteJob();

    EXPECT_EQ(Amount(WorldFixture::WOOD), 2);
    EXPECT_EQ(Amount(WorldFixture::STONE), 1);
    EXPECT_EQ(t.world->Experience, 15);
    ASSERT_GE(t.analytics->pickups.size(), 2u);
    EXPECT_EQ(t.analytics->pickups[0].itemType, t.Find<ItemType>(WorldFixture::WOOD)) << "items in order";
    EXPECT_EQ(t.analytics->pickups[0].source, ItemSource::RestoreLandmark);
    EXPECT_TRUE(t.world->Collectables.empty()) << "every pickup was collected at once";
    // Three sources of keys: the main one, the list of additional ones, and the key that belongs
    // to the job type itself.
    EXPECT_TRUE(t.world->Progression.HasKey(ProgressionKey("key-main")));
    EXPECT_TRUE(t.world->Progression.HasKey(ProgressionKey("key-extra")));
    EXPECT_TRUE(t.world->Progression.HasKey(type->JobDoneProgressionKey()));
    EXPECT_EQ(order, (std::vector<std::string>{"stage", "bus", "entity"}));
    EXPECT_EQ(hut->CurrentJob, nullptr);
    EXPECT_TRUE(Notifications::Pending().empty()) << "the job's notification is cancelled";
    // Exactly two sounds: the tick that ended the job added none.
    EXPECT_EQ(audio->Played(), (std::vector<std::string>{"event:/assign", "event:/complete"}));
}

TEST_F(JobLifecycleTest, ExperienceFromAJobCountsAPendingLevelUp) {
    // With the threshold at 50, the reward of 60 crosses one level.
    t.AddResource("ExperienceLibrary", {{"$type", "ExperienceLibrary"}, {"guid", "dddddddd-0000-4000-8000-0000000000a9"},
                                        {"ExperienceOverrides", {50}}});
    auto* type = t.Asset<JobType>("Jobs/Build", JobJson("dddddddd-0000-4000-8000-00000000000e", 1,
                                                        {{"rewards", {{"experience", 60}}}}));
    auto hut = Landmark(type);
    hut->AssignJob(type->CreateJob(hut.get(), nullptr));
    t.world->Tick(1.0f);
    hut->CompleteJob();
    EXPECT_EQ(t.world->PendingExperienceLevelIncrease, 1);
    EXPECT_EQ(t.world->ExperienceLevel, 1) << "the level-up itself is paid when it is shown";
}

TEST_F(JobLifecycleTest, CancelPaysNothingAndFreesTheCharacters) {
    auto* coco = Character("Coco", "dddddddd-0000-4000-8000-0000000000c1");
    auto* type = t.Asset<JobType>(
        "Jobs/Build", JobJson("dddddddd-0000-4000-8000-000000000007", 10,
                          {{"character", coco->Guid()},
                           {"rewards", {{"items", {{{"itemType", WorldFixture::WOOD}, {"amount", 2}}}}}}}));
    auto hut = Landmark(type);
    auto character = std::make_shared<canopy::Character>(coco);
    t.world->AddCharacter(character);
    int released = 0;
    // On a character this signal means that it is free again, so it fires for a cancelled job too.
    character->JobCompletedSignal.AddListener([&] { ++released; });
    // The job is created without a character. Assigning it finds the one in the world whose type
    // the job type names.
    hut->AssignJob(type->CreateJob(hut.get(), nullptr));
    EXPECT_TRUE(character->IsOccupied());
    // Runs past the 10 seconds, so the job is finished but not collected when it is cancelled.
    // Even then it pays nothing and sets no key.
    t.world->Tick(20.0f);
    hut->CancelJob();
    EXPECT_FALSE(character->IsOccupied());
    EXPECT_EQ(released, 1);
    EXPECT_EQ(Amount(WorldFixture::WOOD), 0);
    EXPECT_FALSE(t.world->Progression.HasKey(type->JobDoneProgressionKey()));
}

TEST_F(JobLifecycleTest, AnEntityDroppedWithoutDisposeLeavesTheBus) {
    auto* type = t.Asset<JobType>("Jobs/Build", JobJson("dddddddd-0000-4000-8000-00000000000f", 10));
    {
        // After the removal below, the closing brace drops the last reference without a call to
        // Dispose. The destructor has to take the listener off the bus by itself.
        auto hut = Landmark(type);
        t.world->RemoveStaticEntity(hut.get());
    }
    // The entity is gone; announcing a setting change must not reach it.
    EventBus::ToggleNotificationsSignal.Dispatch(true);
    // The signal is static, so a listener left behind would outlive its entity and be called on a
    // deleted object.
    EXPECT_EQ(EventBus::ToggleNotificationsSignal.ListenerCount(), 0u);
}

TEST_F(JobLifecycleTest, OnlyTheFirstCharacterOfATypeIsBound) {
    auto* maraja = Character("Maraja", "dddddddd-0000-4000-8000-0000000000c2");
    auto* type = t.Asset<JobType>("Jobs/Build", JobJson("dddddddd-0000-4000-8000-000000000008", 10, {{"character", maraja->Guid()}}));
    auto hut = Landmark(type);
    auto first = std::make_shared<canopy::Character>(maraja);
    auto second = std::make_shared<canopy::Character>(maraja);
    t.world->AddCharacter(first);
    t.world->AddCharacter(second);
    // Both characters fit the job. The one added to the world first is taken, and the other stays
    // free for another job.
    hut->AssignJob(type->CreateJob(hut.get(), nullptr));
    EXPECT_TRUE(first->IsOccupied());
    EXPECT_FALSE(second->IsOccupied());
}

// Covers a character that is needed elsewhere while its finished job still waits to be collected.
// The job is completed twice, first through Job::Complete and later through the hut's CompleteJob,
// and the second call must not repeat what the first one did.
TEST_F(JobLifecycleTest, AnAutoFinishedJobIsNotCompletedTwice) {
    auto* coco = Character("Coco", "dddddddd-0000-4000-8000-0000000000c1");
    auto* first = t.Asset<JobType>("Jobs/First", JobJson("dddddddd-0000-4000-8000-000000000009", 10,
                                                     {{"character", coco->Guid()}, {"CanAutoFinish", true}}));
    auto* next = t.Asset<JobType>("Jobs/Next", JobJson("dddddddd-0000-4000-8000-00000000000a", 100, {{"character", coco->Guid()}}));
    auto hut = Landmark(first);
    auto character = std::make_shared<canopy::Character>(coco);
    t.world->AddCharacter(character);
    int completions = 0;
    EventBus::JobCompletedSignal.AddListener([&](Job*) { ++completions; });

    hut->AssignJob(first->CreateJob(hut.get(), nullptr));
    t.world->Tick(10.0f);
    // The start of the next job finishes the first one early, at job level.
    hut->CurrentJob->Complete(*hut);
    // A second entity of the same type takes over the character. Its stage names the first job,
    // yet AssignJob accepts the other one.
    auto tent = std::make_shared<StaticEntity>(hut->StaticEntityType(), "tent-view");
    t.world->AddStaticEntity(tent);
    tent->AssignJob(next->CreateJob(tent.get(), nullptr));
    // Checked before the hut is collected, so that the same check at the end proves CompleteJob
    // left this binding alone.
    ASSERT_EQ(character->Job, tent->CurrentJob);
    EXPECT_EQ(hut->StageIndex, 0);
    EXPECT_TRUE(hut->IsUsed);

    // The hut's job type still names the character, so freeing it here without a look at its
    // current job would pull it off the tent.
    hut->CompleteJob();
    EXPECT_EQ(completions, 1) << "stages and goals count once";
    EXPECT_EQ(character->Job, tent->CurrentJob) << "the character keeps its new job";
}

TEST_F(JobLifecycleTest, RemovingAnObstacleLeavesAHoleAndCountsIt) {
    // The amount in seedOptions is a chance in percent and not a count: 100 yields one seed. Using
    // only 100 and 0 keeps the outcome independent of the random draw.
    auto* clear = t.Asset<DestructableJobType>(
        "Jobs/ClearRock", {{"$type", "DestructableJobType"}, {"guid", "dddddddd-0000-4000-8000-00000000000b"},
                           {"duration", 5}, {"leavePlantableHole", true},
                           {"seedOptions", {{{"itemType", WorldFixture::SEED}, {"amount", 100}},
                                            {{"itemType", WorldFixture::WOOD}, {"amount", 0}}}}});
    auto* rock = t.Asset<DestructableType>(
        "Entities/Destructables/Rock",
        {{"$type", "DestructableType"}, {"guid", "dddddddd-0000-4000-8000-0000000000b1"}, {"JobType", clear->Guid()}});
    auto obstacle = std::dynamic_pointer_cast<DestructableEntity>(rock->CreateEntity({1, 2}, ""));
    t.Place(obstacle);
    int removed = 0;
    EventBus::DestructableRemovedSignal.AddListener([&](DestructableEntity*) { ++removed; });

    obstacle->AssignJob(clear->CreateJob(obstacle.get(), nullptr));
    // AvailableJob says which job the obstacle offers, HasJobAvailable whether one can be started
    // now. Only the second changes while the job runs.
    EXPECT_EQ(obstacle->AvailableJob(), clear) << "still offered while it runs";
    EXPECT_FALSE(obstacle->HasJobAvailable());
    t.world->Tick(5.0f);
    obstacle->CompleteJob();

    EXPECT_EQ(removed, 1);
    EXPECT_EQ(Amount(WorldFixture::SEED), 1) << "a 100% seed always drops";
    EXPECT_EQ(Amount(WorldFixture::WOOD), 0) << "a 0% seed never drops";
    // The obstacle has left the forest and the hole has taken over its cell, so there is again one
    // entity.
    ASSERT_EQ(t.forest->Entities().size(), 1u);
    auto* hole = dynamic_cast<HoleEntity*>(t.forest->Entities()[0].get());
    ASSERT_NE(hole, nullptr);
    EXPECT_EQ(hole->CellPosition, engine::Vector2Int(1, 2));
    EXPECT_EQ(hole->Forest(), t.forest.get());
    EXPECT_FALSE(t.world->Progression.HasKey(clear->JobDoneProgressionKey())) << "clearing sets no job-done key";
}

TEST_F(JobLifecycleTest, AnObstacleOnlyItsAreaHoldsStillAnnouncesItsCompletion) {
    auto* clear = t.Asset<DestructableJobType>(
        "Jobs/ClearRock", {{"$type", "DestructableJobType"}, {"guid", "dddddddd-0000-4000-8000-00000000000b"}, {"duration", 5}});
    auto* rock = t.Asset<DestructableType>(
        "Entities/Destructables/Rock",
        {{"$type", "DestructableType"}, {"guid", "dddddddd-0000-4000-8000-0000000000b1"}, {"JobType", clear->Guid()}});
    // A raw pointer on purpose: once the inner block ends, the forest holds the only reference,
    // and removing the obstacle from it destroys the obstacle.
    DestructableEntity* obstacle = nullptr;
    {
        auto placed = std::dynamic_pointer_cast<DestructableEntity>(rock->CreateEntity({1, 2}, ""));
        t.Place(placed);
        obstacle = placed.get();
    }
    int announced = 0;
    obstacle->JobCompleteSignal.AddListener([&](Job*) { ++announced; });
    obstacle->AssignJob(clear->CreateJob(obstacle, nullptr));
    t.world->Tick(5.0f);
    // The obstacle is removed from its forest while its own method is still running, so something
    // must keep it alive until the signal has gone out. The pointer is not to be used after this
    // call.
    obstacle->CompleteJob();  // frees the obstacle only once it is done with it
    EXPECT_EQ(announced, 1);
    // This job type does not ask for a plantable hole, so nothing takes the cell.
    EXPECT_TRUE(t.forest->Entities().empty());
}

TEST_F(JobLifecycleTest, GrowingSetsNoJobDoneKeyButFruitDoes) {
    auto* fruitItem = t.Asset<ItemType>("Items/Banana", {{"$type", "ItemType"}, {"guid", "dddddddd-0000-4000-8000-0000000000f1"},
                                                          {"InventoryType", "Backpack"}, {"TimeToProduce", 60}});
    auto* grow = t.Asset<GrowJobType>("Jobs/GrowBanana", {{"$type", "GrowJobType"}, {"guid", "dddddddd-0000-4000-8000-00000000000c"}, {"duration", 30}});
    auto* fruit = t.Asset<GrowFruitJobType>("Jobs/Bananas", {{"$type", "GrowFruitJobType"}, {"guid", "dddddddd-0000-4000-8000-00000000000d"},
                                                             {"ItemToGrow", fruitItem->Guid()}, {"Quantity", 3}});
    auto* treeType = t.Asset<TreeType>("Entities/Trees/Banana", {{"$type", "TreeType"}, {"guid", "dddddddd-0000-4000-8000-0000000000e1"},
                                                                  {"GrowJobType", grow->Guid()}, {"GrowFruitJobType", fruit->Guid()},
                                                                  {"MaxHarvests", 6}, {"WaterMax", 20}});
    // The JSON gives this job no duration. It follows from the item: 60 seconds each, times a
    // quantity of 3.
    EXPECT_EQ(fruit->Duration(), 180);
    auto tree = std::dynamic_pointer_cast<TreeEntity>(treeType->CreateEntity({0, 0}, ""));
    t.Place(tree);
    tree->AssignJob(grow->CreateJob(tree.get(), nullptr));
    t.world->Tick(30.0f);
    tree->CompleteJob();
    // Set when the grow job is collected; the fruit job is assigned only after that.
    EXPECT_TRUE(tree->IsFullyGrown);
    EXPECT_FALSE(t.world->Progression.HasKey(grow->JobDoneProgressionKey()));

    tree->AssignJob(fruit->CreateJob(tree.get(), nullptr));
    t.world->Tick(180.0f);
    tree->CompleteJob();
    EXPECT_TRUE(t.world->Progression.HasKey(fruit->JobDoneProgressionKey()));
    EXPECT_EQ(Amount(fruitItem->Guid().c_str()), 3);
    // MaxHarvests counts single fruits and not jobs: one job of 3 brings 6 down to 3.
    EXPECT_EQ(tree->HarvestsLeft, 3);
    // Equal addresses mean that the type returns a reference to one stored key instead of building
    // a new one per call.
    EXPECT_EQ(&grow->JobDoneProgressionKey(), &grow->JobDoneProgressionKey()) << "made once and kept";
}

}  // namespace
