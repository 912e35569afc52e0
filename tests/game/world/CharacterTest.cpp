/*
 * Checks how a character finds its job again when initialized, how an obstacle marks and frees the
 * tile it stands on, and how job, tree and static entity types turn their guids into progression
 * keys. Each test builds its own WorldFixture with a 2 by 2 world or just registered assets, so
 * nothing carries over between tests. An entity has to join the forest before it is initialized;
 * one test places entities that way and another initializes without placing to get the error.
 */
#include <gtest/gtest.h>

#include "game/world/Character.h"
#include "game/world/CharacterType.h"
#include "game/world/DestructableEntity.h"
#include "game/world/DestructableType.h"
#include "game/world/Forest.h"
#include "game/world/ForestGraph.h"
#include "game/world/Job.h"
#include "game/world/JobType.h"
#include "game/world/StaticEntity.h"
#include "game/world/StaticEntityType.h"
#include "game/world/Tile.h"
#include "game/world/TreeType.h"
#include "game/world/World.h"
#include "support/WorldFixture.h"

namespace {

using namespace canopy;
using testing_support::WorldFixture;

// Both candidate jobs come from the same JobType and both name Lina, so only the order of the
// search decides. The rock in the forest wins although the hut was added and given its job
// earlier.
TEST(CharacterTest, InitializeRebindsTheFirstSavedJobThatNamesItsType) {
    WorldFixture t;
    t.MakeWorld(2, 2);
    auto* lina = t.Asset<CharacterType>("Characters/Lina", {{"$type", "CharacterType"}, {"guid", "99999999-0000-4000-8000-000000000001"},
                                                             {"factTermsBase", "Lina"}});
    // The job refers to Lina by her guid in additionalCharacters; that entry is what makes a job
    // of this type name her.
    auto* helper = t.Asset<JobType>("Jobs/Help", {{"$type", "JobType"}, {"guid", "99999999-0000-4000-8000-000000000002"},
                                                   {"duration", 50}, {"additionalCharacters", {lina->Guid()}}});
    auto* rockType = t.Asset<DestructableType>("Entities/Destructables/Rock", {{"$type", "DestructableType"},
                                                                               {"guid", "99999999-0000-4000-8000-000000000003"}});
    auto* hutType = t.Asset<StaticEntityType>("Entities/Hut", {{"$type", "StaticEntityType"}, {"guid", "99999999-0000-4000-8000-000000000004"}});
    // A static entity and an area entity both run a job naming her; the area comes first.
    auto hut = std::make_shared<StaticEntity>(hutType, "hut");
    t.world->AddStaticEntity(hut);
    // Each CreateJob call makes a separate job object, so the pointer comparison at the end tells
    // which of the two was picked.
    hut->CurrentJob = helper->CreateJob(hut.get(), nullptr);
    auto rock = std::dynamic_pointer_cast<DestructableEntity>(rockType->CreateEntity({0, 0}, ""));
    t.Place(rock);
    rock->CurrentJob = helper->CreateJob(rock.get(), nullptr);

    Character character(lina);
    // Before Initialize the character knows only its type: it starts at level 1 and has no job.
    EXPECT_EQ(character.Level, 1);
    EXPECT_FALSE(character.IsOccupied());
    character.Initialize();
    EXPECT_EQ(character.Job, rock->CurrentJob);

    // The base "Lina" becomes four resource paths, numbered 01 to 04 with two digits.
    const auto& terms = lina->FactTerms();
    EXPECT_EQ(terms, (std::vector<std::string>{"Facts/Characters/Lina01", "Facts/Characters/Lina02",
                                               "Facts/Characters/Lina03", "Facts/Characters/Lina04"}));
    // Comparing addresses shows that the second call returns the same list and does not build a
    // new one.
    EXPECT_EQ(&terms, &lina->FactTerms());
}

TEST(ObstacleTest, AnObstacleOccupiesItsTileUntilItIsDisposed) {
    WorldFixture t;
    t.MakeWorld(2, 2);
    auto* rockType = t.Asset<DestructableType>("Entities/Destructables/Rock", {{"$type", "DestructableType"},
                                                                               {"guid", "99999999-0000-4000-8000-000000000005"}});
    auto rock = std::dynamic_pointer_cast<DestructableEntity>(rockType->CreateEntity({1, 1}, ""));
    Tile* tile = t.forest->Graph->GetTile({1, 1});
    t.Place(rock);
    EXPECT_TRUE(tile->IsOccupied);
    // Starts false, so the test also fails if the signal is never sent.
    bool freedBeforeLeaving = false;
    // Fixes the order inside Dispose: the tile is freed first, then the signal goes out, and only
    // afterwards does the entity leave its forest. A listener can therefore still ask the rock for
    // its forest.
    rock->KilledSignal.AddListener([&] { freedBeforeLeaving = !tile->IsOccupied && rock->Forest() != nullptr; });
    rock->Dispose();
    EXPECT_TRUE(freedBeforeLeaving);
    EXPECT_TRUE(t.forest->Entities().empty());
}

TEST(ObstacleTest, InitializingOutsideAnyForestIsReported) {
    WorldFixture t;
    t.MakeWorld(2, 2);
    auto* rockType = t.Asset<DestructableType>("Entities/Destructables/Rock", {{"$type", "DestructableType"},
                                                                               {"guid", "99999999-0000-4000-8000-000000000006"}});
    auto rock = std::dynamic_pointer_cast<DestructableEntity>(rockType->CreateEntity({1, 1}, ""));
    // The sink has to exist before Initialize runs, or the error would be logged with nothing
    // there to record it.
    engine::MemoryLogSink sink;
    rock->Initialize();
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Error, "Entity is Initialized() but its not added to an Forest. Do that first!"));
}

// The prefixes are compared character by character. "TreeType planted:" has no space before the
// guid while the other three have one, and evening this out would yield a different key.
TEST(ProgressionKeyTest, DerivedKeysKeepTheirSavedPrefixes) {
    WorldFixture t;
    auto* job = t.Asset<JobType>("Jobs/J", {{"$type", "JobType"}, {"guid", "99999999-0000-4000-8000-000000000007"}});
    auto* other = t.Asset<JobType>("Jobs/K", {{"$type", "JobType"}, {"guid", "99999999-0000-4000-8000-000000000008"}});
    auto* tree = t.Asset<TreeType>("Entities/Trees/T", {{"$type", "TreeType"}, {"guid", "99999999-0000-4000-8000-000000000009"}});
    auto* hut = t.Asset<StaticEntityType>("Entities/H", {{"$type", "StaticEntityType"}, {"guid", "99999999-0000-4000-8000-00000000000a"}});
    const std::pair<std::string, std::string> cases[] = {
        {job->JobDoneProgressionKey().Guid(), "Job done: 99999999-0000-4000-8000-000000000007"},
        {job->JobVisitedProgressionKey().Guid(), "Job visited: 99999999-0000-4000-8000-000000000007"},
        {tree->PlantedOnceProgressionKey().Guid(), "TreeType planted:99999999-0000-4000-8000-000000000009"},
        {hut->VisitedProgressionKey().Guid(), "ResourceConverter visited: 99999999-0000-4000-8000-00000000000a"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
    // Two types of the same class must not share a key; the guid after the prefix keeps them
    // apart.
    EXPECT_FALSE(job->JobDoneProgressionKey() == other->JobDoneProgressionKey());
}

}  // namespace
