// The daily quest: what each step asks for or falls back to, the item
// amounts, and its 24 hours on the local clock.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/EventBus.h"
#include "game/core/IListExtension.h"
#include "game/creatures/AnimalType.h"
#include "game/economy/OrdererEntityType.h"
#include "game/economy/StoreEntity.h"
#include "game/economy/StoreEntityType.h"
#include "game/goals/BuyFromStoreQuestRequirement.h"
#include "game/goals/DailyQuest.h"
#include "game/goals/DailyQuestMaker.h"
#include "game/goals/ItemQuestRequirement.h"
#include "game/goals/OrderFromOrdererQuestRequirement.h"
#include "game/goals/RaidQuestRequirement.h"
#include "game/goals/WorldOrderQuestRequirement.h"
#include "game/economy/OrdererEntity.h"
#include "game/save/Serialization.h"
#include "game/save/Snapshot.h"
#include "game/save/SnapshotMigrator.h"
#include "tests/game/goals/QuestFixture.h"

namespace goals_test {
namespace {

using canopy::DailyQuest;
using canopy::DailyQuestMaker;
using canopy::ItemQuestRequirement;
using canopy::QuestRequirement;
using nlohmann::json;

// Exercises how DailyQuestMaker picks a quest's requirements and how World keeps one daily quest
// running. Assets and world state are put in place before a quest is made, because they decide
// which kinds of requirement can be drawn and which steps fall back to an item. The table-driven
// test makes many quests per world and counts one kind, while the seeded tests turn quests into
// text and compare them. The remaining tests drive the timer with a clock the test moves by hand,
// then send a half-filled quest through a save and back.
constexpr const char* RAIDS_KEY = "raids-unlocked";

class DailyQuestFixture : public QuestFixture {
public:
    // The base set-up runs first, since the lines below write into its runtime and its world.
    void SetUp() override {
        QuestFixture::SetUp();
        // Kept out of the daily draw so that the tests know the exact candidates: a hard currency
        // that could be asked for would break the test in which only one item qualifies. It has to
        // exist before the next asset, which refers to it by guid.
        suns = Item("HardCurrency", {{"guid", testing_support::GameTestRuntime::HARD_CURRENCY_GUID},
                                     {"IncludeInDailyQuest", false}});
        // The raid key here is the one the tests set on the world's progression, so the two must
        // stay the same text. The reward of 3 is the amount the collecting test expects to find in
        // the inventory.
        t.AddResource("AssetReferences", {{"$type", "AssetReferences"},
                                          {"guid", "aaaaaaaa-0000-4000-8000-000000000003"},
                                          {"HardCurrencyItemType", suns->Guid()},
                                          {"RaidsUnlockedKey", {{"guid", RAIDS_KEY}}},
                                          {"DailyQuestReward", {{"itemType", suns->Guid()}, {"amount", 3}}}});
        world->ExperienceLevel = 4;  // target value 7
    }

    // A daily item worth exactly the value.
    const canopy::ItemType* Worth(const std::string& name, int value, bool daily = true) {
        // With daily set to false the item keeps its value but leaves the draw, so a test can show
        // that the flag alone excludes it.
        return Item(name, {{"OverrideHardCurrencyValue", value}, {"IncludeInDailyQuest", daily}});
    }
    // One item for each of the four steps, so a quest can fall back at every step without
    // repeating a type. A value of 1 keeps them all affordable at the target value of 7.
    void FourDailyItems() {
        for (const char* name : {"Fig", "Wood", "Stone", "Rope"}) Worth(name, 1);
    }

    // Each successful cast adds 1, and a class derived from Kind counts as well. It is static so
    // that the case table can store it as a plain function, before a fixture exists.
    template <class Kind> static int CountOf(const DailyQuest& quest) {
        int count = 0;
        for (const auto& requirement : quest.Requirements) count += dynamic_cast<const Kind*>(requirement.get()) != nullptr;
        return count;
    }

    // Null until SetUp has run; tests use it to read the reward from the inventory.
    const canopy::ItemType* suns = nullptr;
};

// How often a kind must turn up across all the quests of one case: in each of them, in none, or in
// some but not all.
enum class Seen { Always, Never, Sometimes };

// One world and the kind of requirement to look for in its quests. The name becomes part of the
// test's name, so it must be unique and hold only letters, digits and underscores.
struct FallbackCase {
    const char* name;
    // Takes the fixture as an argument because the table is built at static initialization; the
    // assets can only be authored once a test is running.
    std::function<void(DailyQuestFixture&)> prepare;
    std::function<int(const DailyQuest&)> kindCount;
    Seen seen;
};

// Cases come mostly in pairs that differ in a single condition, so a failure points at that
// condition. A new kind of step needs one case in which it is offered and one in which it is not.
const FallbackCase FALLBACK_CASES[] = {
    {"an_orderer_with_slots_is_asked_for",
     [](DailyQuestFixture& f) {
         // Two slots make this orderer able to take an order. The created entity is cast to
         // StaticEntity because that is the pointer type passed to the world.
         const auto* type = f.Asset<canopy::OrdererEntityType>("Entities/Restaurant", "OrdererEntityType",
                                                               {{"DefaultSlotsAmount", 2}});
         f.world->AddStaticEntity(std::dynamic_pointer_cast<canopy::StaticEntity>(type->CreateEntity({0, 0}, "r")));
     },
     DailyQuestFixture::CountOf<canopy::OrderFromOrdererQuestRequirement>, Seen::Always},
    {"an_orderer_without_slots_falls_back",
     [](DailyQuestFixture& f) {
         // Same asset and placement as the case above with only the slot count changed, so the
         // orderer stands in the world and still must not be asked for.
         const auto* type = f.Asset<canopy::OrdererEntityType>("Entities/Restaurant", "OrdererEntityType",
                                                               {{"DefaultSlotsAmount", 0}});
         f.world->AddStaticEntity(std::dynamic_pointer_cast<canopy::StaticEntity>(type->CreateEntity({0, 0}, "r")));
     },
     DailyQuestFixture::CountOf<canopy::OrderFromOrdererQuestRequirement>, Seen::Never},
    {"a_finished_store_is_asked_for",
     [](DailyQuestFixture& f) {
         // Without any stages the store counts as finished as soon as it is created.
         const auto* type = f.Asset<canopy::StoreEntityType>("Entities/Market", "StoreEntityType", json::object());
         f.world->AddStaticEntity(std::make_shared<canopy::StoreEntity>(type, "m"));
     },
     DailyQuestFixture::CountOf<canopy::BuyFromStoreQuestRequirement>, Seen::Always},
    {"an_unfinished_store_falls_back",
     [](DailyQuestFixture& f) {
         // Two stages leave a newly made store unfinished, which is the only difference from the
         // case above.
         const auto* type = f.Asset<canopy::StoreEntityType>("Entities/Market", "StoreEntityType",
                                                             {{"Stages", json::array({"", ""})}});
         f.world->AddStaticEntity(std::make_shared<canopy::StoreEntity>(type, "m"));
     },
     DailyQuestFixture::CountOf<canopy::BuyFromStoreQuestRequirement>, Seen::Never},
    {"facts_still_to_find_bring_animal_orders",
     [](DailyQuestFixture& f) {
         const auto* turtle = f.Asset<canopy::AnimalType>("Animals/Turtle", "AnimalType", {{"factsAmount", 4}});
         // 3 of 4 facts are known, so one is left and an animal order remains possible. The step
         // is still drawn by chance, hence Sometimes.
         f.world->AnimalFactTracker.SetAmount(turtle, 3, false, false);
     },
     DailyQuestFixture::CountOf<canopy::WorldOrderQuestRequirement>, Seen::Sometimes},
    {"with_every_fact_found_no_animal_order_is_asked_for",
     [](DailyQuestFixture& f) {
         const auto* turtle = f.Asset<canopy::AnimalType>("Animals/Turtle", "AnimalType", {{"factsAmount", 4}});
         // 4 of 4 facts: the same animal exists, but nothing about it is left to find.
         f.world->AnimalFactTracker.SetAmount(turtle, 4, false, false);
     },
     DailyQuestFixture::CountOf<canopy::WorldOrderQuestRequirement>, Seen::Never},
    {"unlocked_raids_are_asked_for_now_and_then",
     [](DailyQuestFixture& f) { f.world->Progression.SetKey(canopy::ProgressionKey(RAIDS_KEY)); },
     DailyQuestFixture::CountOf<canopy::RaidQuestRequirement>, Seen::Sometimes},
    {"locked_raids_are_never_asked_for", [](DailyQuestFixture&) {},
     DailyQuestFixture::CountOf<canopy::RaidQuestRequirement>, Seen::Never},
};

// Adds only the parameter interface, because the fixture already brings the test base class;
// TestWithParam would bring in a second one.
class DailyQuestFallbackTest : public DailyQuestFixture, public ::testing::WithParamInterface<FallbackCase> {};

// The generator replaces the default numeric suffixes with the case names, so a failing case can
// be read and filtered by name.
INSTANTIATE_TEST_SUITE_P(Steps, DailyQuestFallbackTest, ::testing::ValuesIn(FALLBACK_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(DailyQuestFallbackTest, EachStepAsksForWhatTheWorldOffersOrFallsBackToAnItem) {
    const FallbackCase& c = GetParam();
    // The items come before the case's own set-up and are present in every case, so a step with
    // nothing to ask for always has a fallback.
    FourDailyItems();
    c.prepare(*this);
    // Enough quests that a step drawn with even a 15 % chance shows up.
    int withKind = 0;
    // At 15 % a step stays away from all 60 quests with a chance of 0.85^60, roughly 0.00006.
    // Lowering the number makes the Sometimes cases fail at random more often.
    constexpr int QUESTS = 60;
    for (int i = 0; i < QUESTS; ++i) {
        const auto quest = DailyQuestMaker::CreateQuest();
        ASSERT_EQ(quest->Requirements.size(), 4u) << "a daily quest always asks four things";
        const int count = c.kindCount(*quest);
        // No kind counted here may appear twice in a quest. This also makes the running sum equal
        // to the number of quests with that kind, which the Always case compares with 60.
        EXPECT_LE(count, 1);
        withKind += count;
        for (const auto& requirement : quest->Requirements) {
            // Every requirement must be a counting one and ask for at least 1. An amount of 0, as
            // 7 / 8 would give for an item that is too dear, would be met from the start.
            const auto* counting = dynamic_cast<const canopy::CountingQuestRequirement*>(requirement.get());
            ASSERT_NE(counting, nullptr);
            EXPECT_GE(counting->AmountNeeded(), 1);
        }
    }
    // Sometimes needs both bounds: a step that is always asked for would pass the first check
    // alone.
    switch (c.seen) {
        case Seen::Always: EXPECT_EQ(withKind, QUESTS); break;
        case Seen::Never: EXPECT_EQ(withKind, 0); break;
        case Seen::Sometimes:
            EXPECT_GT(withKind, 0);
            EXPECT_LT(withKind, QUESTS);
            break;
    }
}

// No orderer, store, animal or raid key is set up, so all four steps fall back to items. With four
// candidates they must all differ, which the set of pointers shows by its size.
TEST_F(DailyQuestFixture, WithNothingElseOnOfferItAsksForFourDifferentItems) {
    FourDailyItems();
    const auto quest = DailyQuestMaker::CreateQuest();
    std::set<const canopy::ItemType*> asked;
    for (const auto& requirement : quest->Requirements) {
        const auto* item = dynamic_cast<const ItemQuestRequirement*>(requirement.get());
        // Stops the test here, because the next lines read through the pointer.
        ASSERT_NE(item, nullptr);
        asked.insert(item->ItemType);
        EXPECT_EQ(item->AmountNeeded(), 7) << "items worth 1 at a target value of 7";
    }
    EXPECT_EQ(asked.size(), 4u);
}

// At level 4 the target value is 7. Dear would come to 7 / 8, which truncates to 0, NotDaily lacks
// the flag, and Late needs level 9, so only Cheap can be drawn. Twenty draws make it unlikely that
// a wrongly admitted item goes unnoticed.
TEST_F(DailyQuestFixture, ItemAmountsFollowTheHardCurrencyValueAndTooDearItemsAreNeverAsked) {
    const auto* cheap = Worth("Cheap", 3);
    Worth("Dear", 8);
    Worth("NotDaily", 1, false);
    Item("Late", {{"OverrideHardCurrencyValue", 1}, {"RequiredLevel", 9}});
    for (int i = 0; i < 20; ++i) {
        const auto requirement = DailyQuestMaker::GenerateItemRequirement({});
        ASSERT_NE(requirement, nullptr);
        EXPECT_EQ(requirement->ItemType, cheap);
        EXPECT_EQ(requirement->AmountNeeded(), 2) << "7 / 3, truncated";
    }
    // With one candidate the types repeat.
    const auto quest = DailyQuestMaker::CreateQuest();
    EXPECT_EQ(CountOf<ItemQuestRequirement>(*quest), 4);
}

// Levels are given with their expected targets; ordinary rounding of halves away from zero would
// miss one of them.
TEST_F(DailyQuestFixture, TheTargetValueRoundsHalvesToEven) {
    const std::pair<int, int> cases[] = {{4, 7}, {5, 8}, {7, 12}, {1, 2}};
    for (const auto& [level, target] : cases) {
        // The target is worked out from the world's present level on each call, so changing the
        // level is enough.
        world->ExperienceLevel = level;
        EXPECT_EQ(DailyQuestMaker::TargetValue(), target) << "level " << level;
    }
}

// The only item costs 50 against a target of 7, so no draw can ever succeed. The maker then logs
// an error and returns null, and a quest made in this state is a real object with an empty
// requirement list, not a null pointer.
TEST_F(DailyQuestFixture, WithNoAffordableItemTheMakerReportsItInsteadOfDrawingForEver) {
    Worth("Dear", 50);
    // Created before the call, so that it is there to receive the message.
    engine::MemoryLogSink log;
    EXPECT_EQ(DailyQuestMaker::GenerateItemRequirement({}), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "DailyQuestMaker"));
    EXPECT_TRUE(DailyQuestMaker::CreateQuest()->Requirements.empty());
}

// What a requirement asks for, as text.
std::string Describe(const QuestRequirement& requirement) {
    // On a reference to a polymorphic class typeid yields the actual derived type. The text is up
    // to the compiler, but OrdererAndStore searches it for parts of the class name.
    std::string text = typeid(requirement).name();
    if (const auto* orderer = dynamic_cast<const canopy::OrderFromOrdererQuestRequirement*>(&requirement))
        text += " " + orderer->OrdererEntityType->Name();
    if (const auto* store = dynamic_cast<const canopy::BuyFromStoreQuestRequirement*>(&requirement))
        text += " " + store->StoreEntityType->Name();
    if (const auto* item = dynamic_cast<const ItemQuestRequirement*>(&requirement))
        text += " " + item->ItemType->Name();
    // A requirement that does not count is written as x0, which no counting requirement in these
    // tests should produce.
    const auto* counting = dynamic_cast<const canopy::CountingQuestRequirement*>(&requirement);
    return text + " x" + std::to_string(counting ? counting->AmountNeeded() : 0);
}

// Puts three orderers, three stores, an animal with facts left and unlocked raids in one world, so
// that each draw has a real choice and a change in the random sequence can show.
class SeededDailyQuestTest : public DailyQuestFixture {
public:
    void SetUp() override {
        DailyQuestFixture::SetUp();
        FourDailyItems();
        // The store assets get a suffix so that they do not share a path with the orderer of the
        // same name.
        for (const char* name : {"Restaurant", "Cafe", "Kiosk"}) {
            const auto* orderer = Asset<canopy::OrdererEntityType>(std::string("Entities/") + name, "OrdererEntityType",
                                                                   {{"DefaultSlotsAmount", 2}});
            auto placed = std::dynamic_pointer_cast<canopy::StaticEntity>(orderer->CreateEntity({0, 0}, name));
            world->AddStaticEntity(placed);
            const auto* store = Asset<canopy::StoreEntityType>(std::string("Entities/") + name + "Stall",
                                                               "StoreEntityType", json::object());
            world->AddStaticEntity(std::make_shared<canopy::StoreEntity>(store, std::string(name) + "Stall"));
        }
        const auto* turtle = Asset<canopy::AnimalType>("Animals/Turtle", "AnimalType", {{"factsAmount", 4}});
        // 1 of 4 facts known keeps animal orders possible in every quest of these tests.
        world->AnimalFactTracker.SetAmount(turtle, 1, false, false);
        world->Progression.SetKey(canopy::ProgressionKey(RAIDS_KEY));
    }

    // The quest made right after seeding, drawing first from the other
    // streams when asked to.
    std::vector<std::string> Quest(std::uint64_t seed, bool drawElsewhere = false) {
        // Seeding on each call puts the random streams back to the same start, so two calls with
        // one seed can be compared.
        t.runtime->SeedRandom(seed);
        // The drawn values are thrown away; only the advance of the runtime's generator and of the
        // list helper's matters. It has to happen after seeding, which would otherwise undo it.
        if (drawElsewhere) {
            t.runtime->GetRandom().Value();
            canopy::IListExtension::Random(std::vector<int>{1, 2, 3});
        }
        const auto quest = DailyQuestMaker::CreateQuest();
        std::vector<std::string> asked;
        for (const auto& requirement : quest->Requirements) asked.push_back(Describe(*requirement));
        return asked;
    }

    // Its orderer and store steps, the daily quest's own draws.
    static std::vector<std::string> OrdererAndStore(std::vector<std::string> asked) {
        // The match is on the class name inside the text and is case-sensitive. An item such as
        // Stone does not contain Store, and WorldOrder does not contain Orderer; a new asset name
        // holding either word would slip through.
        std::erase_if(asked, [](const std::string& text) {
            return text.find("Orderer") == std::string::npos && text.find("Store") == std::string::npos;
        });
        // Sorted so that the comparison covers what is asked for and not the position of the
        // steps.
        std::sort(asked.begin(), asked.end());
        return asked;
    }
};

// Both quests of a seed are made in the same world, so making a quest must not leave anything
// behind that changes the next. The set then checks that the seed matters at all, since a constant
// quest would pass the first part.
TEST_F(SeededDailyQuestTest, OneSeedMakesTheSameQuest) {
    std::set<std::vector<std::string>> quests;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        const std::vector<std::string> first = Quest(seed);
        ASSERT_EQ(first.size(), 4u);
        EXPECT_EQ(Quest(seed), first) << "seed " << seed;
        quests.insert(first);
    }
    EXPECT_GT(quests.size(), 1u) << "other seeds make other quests";
}

// Only the orderer and store steps are compared, since the extra draws may change the others.
TEST_F(SeededDailyQuestTest, DrawsElsewhereDoNotChangeWhichOrdererAndStoreItAsksFor) {
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        const std::vector<std::string> calm = OrdererAndStore(Quest(seed));
        // Two empty lists would be equal too, so both steps have to be present before the
        // comparison means anything.
        ASSERT_EQ(calm.size(), 2u);
        EXPECT_EQ(OrdererAndStore(Quest(seed, true)), calm) << "seed " << seed;
    }
}

// Follows one quest from creation to replacement. The listener counts announcements, which must
// come to one for each quest made and none for the calls that keep the current quest.
TEST_F(DailyQuestFixture, ItIsMadeFromLevelFourAndReplacedOnceTheLocalClockPassesItsLimit) {
    FourDailyItems();
    int announced = 0;
    canopy::EventBus::OnNewDailyQuestSignal.AddListener([&] { ++announced; });

    world->ExperienceLevel = 3;
    world->UpdateDailyQuestTimer();
    EXPECT_EQ(world->DailyQuest, nullptr);

    world->ExperienceLevel = 4;
    world->UpdateDailyQuestTimer();
    // This shared pointer keeps the quest alive after the world has replaced it, which the checks
    // at the end rely on.
    const std::shared_ptr<DailyQuest> first = world->DailyQuest;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(announced, 1);
    // An exact comparison works because the clock has not been moved since the quest was made.
    EXPECT_EQ(first->TimeLimitDate, t.clock->LocalNow().AddSeconds(24 * 3600.0));

    // It listens: collect what it asks for, then its reward.
    for (const auto& requirement : first->Requirements) {
        // Only items are on offer in this world, so every requirement is an item requirement and
        // the cast succeeds.
        const auto* item = dynamic_cast<const ItemQuestRequirement*>(requirement.get());
        world->Inventory.Add(item->ItemType, item->AmountNeeded(), canopy::ItemSource::Debug);
    }
    ASSERT_TRUE(first->CanBeCompleted());
    first->CollectReward({0.0f, 0.0f, 0.0f});
    EXPECT_TRUE(first->IsCompleted);
    EXPECT_EQ(world->Inventory.GetAmount(suns), 3);
    EXPECT_EQ(t.analytics->events.back(), "dailyQuestCompleted");

    // Stops at 86399 of 86400 seconds, the last moment at which the quest must still be kept.
    t.clock->Advance(24 * 3600.0 - 1.0);
    world->UpdateDailyQuestTimer();
    EXPECT_EQ(world->DailyQuest, first) << "collected, it stays until its limit";

    // Now the clock stands exactly on the limit, and that already counts as passed: the quest is
    // replaced at the limit, not one second later.
    t.clock->Advance(1.0);
    world->UpdateDailyQuestTimer();
    ASSERT_NE(world->DailyQuest, first);
    EXPECT_EQ(announced, 2);
    EXPECT_FALSE(world->DailyQuest->IsCompleted);

    // The replaced quest stopped listening.
    const auto* old = dynamic_cast<const ItemQuestRequirement*>(first->Requirements.front().get());
    // Compared with its own earlier value, since the quest has already counted the items added
    // before.
    const int before = old->CurrentAmount();
    world->Inventory.Add(old->ItemType, 1, canopy::ItemSource::Debug);
    EXPECT_EQ(old->CurrentAmount(), before);
}

// 25 hours is past the 24-hour limit with nothing collected, so the swap must leave the hard
// currency at 0.
TEST_F(DailyQuestFixture, AnUnfinishedQuestThatExpiresIsReplacedWithoutItsReward) {
    FourDailyItems();
    // Makes the quest directly, without waiting for the timer to do so.
    world->NewDailyQuest();
    const std::shared_ptr<DailyQuest> first = world->DailyQuest;
    t.clock->Advance(25 * 3600.0);
    world->UpdateDailyQuestTimer();
    EXPECT_NE(world->DailyQuest, first);
    EXPECT_EQ(world->Inventory.GetAmount(suns), 0);
}

TEST_F(DailyQuestFixture, ASavedDailyQuestComesBackWithItsCountersAndLimitAndListensOnceInitialized) {
    FourDailyItems();
    world->NewDailyQuest();
    auto* item = dynamic_cast<ItemQuestRequirement*>(world->DailyQuest->Requirements.front().get());
    // 3 of the 7 needed, so the saved counter is neither empty nor full and a reset on loading
    // would show.
    world->Inventory.Add(item->ItemType, 3, canopy::ItemSource::Debug);
    // Set by hand without collecting; the flag only has to differ from its starting value to prove
    // that it is saved.
    world->DailyQuest->IsCompleted = true;

    const canopy::Snapshot snapshot(world, canopy::SnapshotMigrator::CURRENT_MIGRATION_VERSION);
    const auto loaded = canopy::Serialization::DeserializeSnapshot(canopy::Serialization::Serialize(snapshot));
    ASSERT_TRUE(loaded && loaded->World && loaded->World->DailyQuest);
    const DailyQuest& back = *loaded->World->DailyQuest;
    EXPECT_TRUE(back.IsCompleted);
    EXPECT_EQ(back.TimeLimitDate, world->DailyQuest->TimeLimitDate);
    ASSERT_EQ(back.Requirements.size(), 4u);
    auto* counter = dynamic_cast<ItemQuestRequirement*>(back.Requirements.front().get());
    ASSERT_NE(counter, nullptr);
    // The same pointer, so the saved reference was resolved to the loaded asset and not to a copy.
    EXPECT_EQ(counter->ItemType, item->ItemType);
    EXPECT_EQ(counter->CurrentAmount(), 3);

    // The old world is disposed before the loaded one becomes the instance, and Initialize comes
    // before the items are added, because that is when the loaded quest starts to listen.
    world->Dispose();
    canopy::World::SetInstance(loaded->World);
    loaded->World->Initialize();
    loaded->World->Inventory.Add(counter->ItemType, 2, canopy::ItemSource::Debug);
    // The 3 from the save plus the 2 just added. Without listening it would stay at 3, and
    // counting twice would give 7.
    EXPECT_EQ(counter->CurrentAmount(), 5);
}

}  // namespace
}  // namespace goals_test
