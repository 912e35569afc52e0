/*
 * Checks how rewards become pickups, and what happens when one is collected. CreateCollectables
 * makes pickups for rewards above zero and registers them with the world, optionally in a group.
 * Collect announces the pickup, brings in the rest of its group if asked to, and then pays the
 * reward into the world's inventory or experience. Much of the testing is about order and
 * ownership: the world's list may hold the last reference to a pickup, and pickups in turn keep
 * their group alive.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/economy/Collectable.h"
#include "game/economy/CollectableGroup.h"
#include "game/economy/ExperienceReward.h"
#include "game/economy/ItemReward.h"
#include "game/economy/ItemType.h"
#include "game/economy/EconomyFixture.h"

namespace {

using canopy::Collectable;
using canopy::CollectableGroup;
using canopy::ExperienceReward;
using canopy::IReward;
using canopy::ItemReward;
using canopy::ItemSource;
using canopy::ItemType;

class CollectableTest : public economy_test::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        Settings({Pool("Backpack", 100, 0, false), Pool("None", 0, 0, true)});
        fig = Item("Fig");
        nut = Item("Nut");
        pea = Item("Pea");
    }

    // Returned as the base type, which selects the form of CreateCollectables that takes a single
    // reward.
    static std::shared_ptr<IReward> Reward(const ItemType* itemType, int amount) {
        return std::make_shared<ItemReward>(itemType, amount, ItemSource::TreeGrow);
    }

    const ItemType* fig = nullptr;
    const ItemType* nut = nullptr;
    const ItemType* pea = nullptr;
};

// Zero, negative and missing rewards give an empty list and leave nothing in the world. A valid
// one lands exactly on the position, without the scatter of the list form.
TEST_F(CollectableTest, OnePickupAtThePositionForARewardAboveZero) {
    const engine::Vector3 position{1.0f, 2.0f, 3.0f};
    EXPECT_TRUE(Collectable::CreateCollectables(Reward(fig, 0), position).empty());
    EXPECT_TRUE(Collectable::CreateCollectables(Reward(fig, -2), position).empty());
    EXPECT_TRUE(Collectable::CreateCollectables(std::shared_ptr<IReward>(), position).empty());
    EXPECT_TRUE(world->Collectables.empty()) << "nothing registered";

    const auto created = Collectable::CreateCollectables(Reward(fig, 2), position);
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0]->WorldPosition(), position);
    EXPECT_EQ(created[0]->Group(), nullptr);
    EXPECT_FALSE(created[0]->IsCollected());
    EXPECT_EQ(world->Collectables, created);
}

// Of five rewards, those at 0, 3 and 4 give pickups, in the order of the list. Experience counts
// like an item here. Each pickup gets its own direction at distance 1 from the centre, and the
// tolerance covers float rounding.
TEST_F(CollectableTest, TheListFormScattersItsPickupsOnTheUnitSphere) {
    const engine::Vector3 position{5.0f, 0.0f, -5.0f};
    const std::vector<std::shared_ptr<IReward>> rewards = {Reward(fig, 1), nullptr, Reward(nut, 0),
                                                           std::make_shared<ExperienceReward>(30), Reward(pea, 4)};
    const auto created = Collectable::CreateCollectables(rewards, position);
    ASSERT_EQ(created.size(), 3u) << "the missing reward and the one of amount 0 give none";
    EXPECT_EQ(created[0]->Reward(), rewards[0]);
    EXPECT_EQ(created[1]->Reward(), rewards[3]);
    EXPECT_EQ(created[2]->Reward(), rewards[4]);
    for (const auto& pickup : created) {
        EXPECT_NEAR(glm::length(pickup->WorldPosition() - position), 1.0f, 1e-4f);
        EXPECT_EQ(pickup->Group(), nullptr);
    }
    EXPECT_NE(created[0]->WorldPosition(), created[2]->WorldPosition());
    EXPECT_EQ(world->Collectables, created);
}

TEST_F(CollectableTest, CollectingPaysOnceAndLeavesTheWorld) {
    // Copies the shared pointer out of the returned list, so the pickup can still be examined
    // after it has left the world.
    const auto pickup = Collectable::CreateCollectables(Reward(fig, 3), {})[0];
    std::vector<std::string> journal;
    pickup->CollectedSignal.AddListener([&](Collectable* collected) {
        // Writes down the amount held at the moment of the signal: 0 here and 3 after Collect
        // returns show that the payment comes last.
        journal.push_back("collected, held " + std::to_string(world->Inventory.GetAmount(fig)) +
                          (collected == pickup.get() ? " (self)" : ""));
    });
    pickup->Collect(true);
    EXPECT_EQ(journal, std::vector<std::string>{"collected, held 0 (self)"}) << "announced before it pays";
    EXPECT_TRUE(pickup->IsCollected());
    EXPECT_EQ(world->Inventory.GetAmount(fig), 3);
    EXPECT_TRUE(world->Collectables.empty());

    engine::MemoryLogSink sink;
    pickup->Collect(true);
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Error, "Collectable was already collected. This should not be called."));
    EXPECT_EQ(world->Inventory.GetAmount(fig), 3) << "a second collection pays nothing";
    EXPECT_EQ(journal.size(), 1u);
    // The pickup is reported to analytics once as well; the refused second call adds no entry.
    EXPECT_EQ(t.analytics->pickups.size(), 1u);
}

// Nut is announced first, then each other member is collected and paid in full, and Nut's own
// payment closes the run. Nut is already marked as collected when the group gets its turn, so it
// is not collected twice.
TEST_F(CollectableTest, CollectingOneOfAGroupPaysTheOthersFirst) {
    auto group = std::make_shared<CollectableGroup>();
    std::vector<std::string> journal;
    world->Inventory.ItemAddedSignal.AddListener(
        [&](const ItemType* type, int) { journal.push_back("paid " + type->Name()); });
    std::vector<std::shared_ptr<Collectable>> pickups;
    for (const ItemType* type : {fig, nut, pea}) {
        pickups.push_back(Collectable::CreateCollectables(Reward(type, 1), {}, group)[0]);
        pickups.back()->CollectedSignal.AddListener(
            [&journal, type](Collectable*) { journal.push_back("collected " + type->Name()); });
    }
    ASSERT_EQ(group->Collectables().size(), 3u);

    pickups[1]->Collect(true);

    EXPECT_EQ(journal, (std::vector<std::string>{"collected Nut", "collected Fig", "paid Fig", "collected Pea",
                                                 "paid Pea", "paid Nut"}));
    EXPECT_TRUE(world->Collectables.empty());
}

TEST_F(CollectableTest, AGroupCollectsEveryMemberEvenWhenTheWorldHeldTheOnlyReference) {
    {
        auto group = std::make_shared<CollectableGroup>();
        // The returned lists are thrown away, so the pickups live only through the world.
        // Collecting takes them out of that list one by one, and the group must still reach the
        // last of them.
        for (const ItemType* type : {fig, nut, pea}) Collectable::CreateCollectables(Reward(type, 2), {}, group);
        // Each member ends as it leaves the world, and with the last one the group.
        group->Collect();
    }
    EXPECT_TRUE(world->Collectables.empty());
    for (const ItemType* type : {fig, nut, pea}) EXPECT_EQ(world->Inventory.GetAmount(type), 2) << type->Name();

    // The last owner of the group is a member.
    std::weak_ptr<CollectableGroup> watched;
    {
        auto group = std::make_shared<CollectableGroup>();
        watched = group;
        Collectable::CreateCollectables(Reward(fig, 1), {}, group);
        Collectable::CreateCollectables(Reward(nut, 1), {}, group);
    }
    // The local pointer to the group is gone by now, so the members are what keeps it alive.
    ASSERT_FALSE(watched.expired());
    // A copy and not a reference to the list's front, because Collect removes that entry from the
    // list while the pickup is still in use.
    const std::shared_ptr<Collectable> first = world->Collectables.front();
    first->Collect(true);
    EXPECT_TRUE(world->Collectables.empty());
    // Two from the first block and one from this group.
    EXPECT_EQ(world->Inventory.GetAmount(nut), 3);
    // The group does not keep its members alive: the nut pickup ended when it left the world and
    // dropped out, while the local pointer still holds the fig pickup and, through it, the group.
    EXPECT_EQ(watched.lock()->Collectables().size(), 1u) << "the member still held here stays in the group";
}

// Passing false collects a pickup without its group. When b later brings the group in, a must be
// passed over silently: collecting it again would log an error, which the sink would count.
TEST_F(CollectableTest, AGroupSkipsAMemberCollectedOnItsOwn) {
    auto group = std::make_shared<CollectableGroup>();
    const auto a = Collectable::CreateCollectables(Reward(fig, 1), {}, group)[0];
    const auto b = Collectable::CreateCollectables(Reward(nut, 1), {}, group)[0];
    a->Collect(false);
    EXPECT_EQ(world->Inventory.GetAmount(nut), 0) << "without its group";
    engine::MemoryLogSink sink;
    b->Collect(true);
    EXPECT_EQ(world->Inventory.GetAmount(fig), 1);
    EXPECT_EQ(world->Inventory.GetAmount(nut), 1);
    EXPECT_EQ(sink.Count(engine::LogLevel::Error), 0u);
}

TEST_F(CollectableTest, ExperiencePickupsRaiseTheWorldsExperience) {
    Collectable::CreateCollectables(std::make_shared<ExperienceReward>(12), {})[0]->Collect(true);
    EXPECT_EQ(world->Experience, 12);
}

}  // namespace
