// Fact collections: counting facts, which animal the next fact goes to, and
// the one-time reward of a complete collection.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "game/core/EventBus.h"
#include "game/goals/FactablesCollectionData.h"
#include "game/goals/FactablesLibrary.h"
#include "tests/game/goals/GoalsFixture.h"

namespace {

using namespace canopy;
using goals_test::GoalsFixture;

// Collection A (turtle 3 facts, loris 4) before collection B (moth 1 fact),
// each linked to a fresh record.
struct FactsWorld : GoalsFixture {
    // Works from the bottom up, because each asset refers to the previous ones by guid: animals,
    // collections, then the library. The records come last, as they need the collections' guids.
    FactsWorld() {
        turtle = Animal("Turtle", 3);
        loris = Animal("Loris", 4);
        moth = Animal("Moth", 1);
        a = Collection("A", {turtle, loris});
        b = Collection("B", {moth});
        // The order of this list decides which collection receives facts first.
        AddResource("Factables/FactablesLibrary",
                    {{"$type", "FactablesLibrary"}, {"guid", NextGuid()}, {"collections", {a->Guid(), b->Guid()}}});
        // The world holds the record and the collection is linked to it; the test without a record
        // relies on the world's list being what keeps it available.
        for (const FactablesCollection* collection : {a, b}) {
            auto record = std::make_shared<FactablesCollectionData>(collection->Guid());
            world->FactableCollections.push_back(record);
            collection->LinkModel(record);
        }
        EventBus::AnimalCollectedSignal.AddListener(
            Signal<const AnimalType*>::Listener([this](const AnimalType* animal) { announced.push_back(animal); }));
    }
    const FactablesCollection* Collection(const std::string& name, const std::vector<const AnimalType*>& animals) {
        nlohmann::json guids = nlohmann::json::array();
        for (const AnimalType* animal : animals) guids.push_back(animal->Guid());
        return Asset<FactablesCollection>("Factables/" + name,
                                          {{"$type", "FactablesCollection"}, {"guid", NextGuid()}, {"animalTypes", guids}});
    }
    // GetFactStats fills its two arguments with the facts found and the facts in total, so a new
    // collection A gives (0, 7).
    std::pair<int, int> Stats(const FactablesCollection* collection) {
        std::pair<int, int> stats;
        collection->GetFactStats(stats.first, stats.second);
        return stats;
    }
    int HardCurrency() { return world->Inventory.GetAmount(Find<ItemType>(HARD_CURRENCY_GUID)); }

    const AnimalType* turtle = nullptr;
    const AnimalType* loris = nullptr;
    const AnimalType* moth = nullptr;
    const FactablesCollection* a = nullptr;
    const FactablesCollection* b = nullptr;
    // One entry per signal, in order and with repeats, so the tests can check both the count and
    // the last animal.
    std::vector<const AnimalType*> announced;
};

// Collection A takes 3 + 4 = 7 facts before the moth in B gets its single one.
TEST(FactablesCollectionTest, FactsGoToTheFirstIncompleteCollectionUntilEveryAnimalIsComplete) {
    FactsWorld t;
    EXPECT_EQ(t.Stats(t.a), std::make_pair(0, 7));
    for (int fact = 0; fact < 7; ++fact) {
        const AnimalType* next = FactablesLibrary::UnlockNextFact();
        // Which of the two animals comes next is left open; only leaving collection A early is
        // wrong.
        ASSERT_TRUE(next == t.turtle || next == t.loris) << "fact " << fact << " went elsewhere";
        // No reward may be pending after the first six facts. The seventh, at index 6, completes
        // the collection and is therefore exempt.
        EXPECT_FALSE(FactablesLibrary::IsAnyRewardPending() && fact < 6);
    }
    EXPECT_EQ(t.Stats(t.a), std::make_pair(7, 7));
    EXPECT_EQ(t.world->AnimalFactTracker.GetAmount(t.turtle), 3) << "no animal goes past its facts";
    EXPECT_FALSE(t.world->AnimalFactTracker.IsAnyChanged()) << "the unlock has shown each change";
    EXPECT_TRUE(t.a->IsRewardPending());
    EXPECT_TRUE(FactablesLibrary::IsAnyRewardPending());

    // Asking for the next animal changes nothing, so the unlock that follows still finds the moth.
    EXPECT_EQ(FactablesLibrary::GetNextUndiscoveredAnimalType(), t.moth);
    EXPECT_EQ(FactablesLibrary::UnlockNextFact(), t.moth);
    EXPECT_EQ(FactablesLibrary::GetNextUndiscoveredAnimalType(), nullptr);
    EXPECT_EQ(FactablesLibrary::UnlockNextFact(), nullptr) << "nothing left to unlock";
    // 7 facts for A and 1 for B; the last call, which returned null, must not announce anything.
    EXPECT_EQ(t.announced.size(), 8u) << "each unlocked fact is announced once";
    EXPECT_EQ(t.announced.back(), t.moth);
}

// The turtle is full at 3 of 3, which leaves the loris as the only valid draw. Twenty tries make a
// stray turtle likely to show.
TEST(FactablesCollectionTest, TheRandomPickOnlyDrawsAnimalsWithFactsLeft) {
    FactsWorld t;
    t.world->AnimalFactTracker.SetAmount(t.turtle, 3, false, false);
    std::set<const AnimalType*> drawn;
    for (int i = 0; i < 20; ++i) drawn.insert(t.a->GetRandomUndiscoveredAnimalType());
    EXPECT_EQ(drawn, (std::set<const AnimalType*>{t.loris}));
}

// Covers the three states in turn: incomplete, complete and unpaid, and already paid. The return
// value tells whether this call paid.
TEST(FactablesCollectionTest, ACompleteCollectionPaysItsRewardOnce) {
    FactsWorld t;
    EXPECT_FALSE(t.b->CollectReward()) << "nothing is paid before every fact is found";
    EXPECT_EQ(t.HardCurrency(), 0);

    t.world->AnimalFactTracker.SetAmount(t.moth, 1, false, false);
    EXPECT_TRUE(t.b->CollectReward());
    EXPECT_EQ(t.HardCurrency(), goals_test::COLLECTION_REWARD);
    EXPECT_TRUE(t.b->Model()->IsRewardCollected);
    EXPECT_FALSE(t.b->IsRewardPending());
    EXPECT_FALSE(FactablesLibrary::IsAnyRewardPending());
    // The reward goes straight into the inventory and leaves nothing lying in the world to pick
    // up.
    EXPECT_TRUE(t.world->Collectables.empty());

    EXPECT_FALSE(t.b->CollectReward());
    EXPECT_EQ(t.HardCurrency(), goals_test::COLLECTION_REWARD) << "the second collect pays nothing";
    // Counted after both collects, so the refused one must not be reported either.
    ASSERT_EQ(t.analytics->pickups.size(), 1u);
    EXPECT_EQ(t.analytics->pickups[0].source, ItemSource::FactsCollection);
}

// The only fact is found, so the missing record alone is what prevents the payment.
TEST(FactablesCollectionTest, ACollectionWithoutALinkedRecordPaysNothing) {
    FactsWorld t;
    t.world->AnimalFactTracker.SetAmount(t.moth, 1, false, false);
    t.world->FactableCollections.clear();  // the record's world is gone
    EXPECT_EQ(t.b->Model(), nullptr);
    EXPECT_FALSE(t.b->IsRewardPending());
    EXPECT_FALSE(t.b->CollectReward());
    EXPECT_EQ(t.HardCurrency(), 0);
}

}  // namespace
