/*
 * Covers what an item type reads from its JSON and what it works out from the result. Loading
 * fills in defaults and reports authoring mistakes to the log while still returning the item.
 * HardCurrencyValue and IsAvailable then walk down ChildItems from item to item, so a recipe that
 * leads back to itself has to be caught on the way. Availability also depends on the world's
 * progression keys and experience level. Reports are checked through a log sink, which has to be
 * open before the call that logs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "game/economy/ItemType.h"
#include "game/core/ProgressionKey.h"
#include "game/economy/EconomyFixture.h"

namespace {

using canopy::Inventory;
using canopy::ItemSource;
using canopy::ItemType;

class ItemTypeTest : public economy_test::EconomyFixture {};

TEST_F(ItemTypeTest, ReadsEveryAuthoredField) {
    // Wood is loaded first because the recipe of bread refers to its guid.
    const ItemType* wood = Item("Wood");
    // Where a default is tested below, the value here differs from it, for example 300 against 60
    // for TimeToProduce, so a field that isn't read shows up as a failure.
    const ItemType* bread = Item("Bread", {{"Title", "Items/Bread"},
                                           {"Sprite", "Icons/Bread"},
                                           {"Category", "MealsAndDrinks"},
                                           {"InventoryType", "Water"},
                                           {"RequiredKey", "key-bread"},
                                           {"RequiredLevel", 4},
                                           {"TweenToInventory", false},
                                           {"CountsTowardsMaxInventory", false},
                                           {"DeleteFromInventoryRequirement", {{"guid", "key-delete"}}},
                                           {"IncludeInDailyQuest", false},
                                           {"ChildItems", {Pair(wood, 3), {{"itemType", wood->Guid()}, {"amount", 1}, {"Source", "Kitchen"}}}},
                                           {"TimeToProduce", 300},
                                           {"BaseHardCurrencyValue", 2},
                                           {"OverrideHardCurrencyValue", 9}});
    ASSERT_NE(bread, nullptr);
    EXPECT_EQ(bread->Title, "Items/Bread");
    EXPECT_EQ(bread->Sprite, "Icons/Bread");
    EXPECT_EQ(bread->Category, ItemType::ItemCategory::MealsAndDrinks);
    EXPECT_EQ(bread->InventoryType, Inventory::InventoryType::Water);
    EXPECT_EQ(bread->RequiredKey.Guid(), "key-bread");
    EXPECT_EQ(bread->RequiredLevel, 4);
    EXPECT_FALSE(bread->TweenToInventory);
    EXPECT_FALSE(bread->CountsTowardsMaxInventory);
    EXPECT_EQ(bread->DeleteFromInventoryRequirement.Guid(), "key-delete");
    EXPECT_FALSE(bread->IncludeInDailyQuest);
    ASSERT_EQ(bread->ChildItems.size(), 2u);
    EXPECT_EQ(bread->ChildItems[0].itemType, wood);
    EXPECT_EQ(bread->ChildItems[0].amount, 3);
    EXPECT_EQ(bread->ChildItems[1].Source, ItemSource::Kitchen);
    EXPECT_EQ(bread->TimeToProduce, 300);
    EXPECT_EQ(bread->BaseHardCurrencyValue, 2);
    EXPECT_EQ(bread->OverrideHardCurrencyValue, 9);
}

TEST_F(ItemTypeTest, UnsetFieldsTakeTheirDefaults) {
    // The sink opens before the load, so the test also shows that leaving fields out isn't
    // reported as an error.
    engine::MemoryLogSink sink;
    const ItemType* plain = Item("Plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(sink.Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(plain->InventoryType, Inventory::InventoryType::Backpack);
    EXPECT_TRUE(plain->RequiredKey.IsEmpty());
    EXPECT_EQ(plain->RequiredLevel, 0);
    EXPECT_TRUE(plain->TweenToInventory);
    EXPECT_TRUE(plain->CountsTowardsMaxInventory);
    EXPECT_TRUE(plain->IncludeInDailyQuest);
    EXPECT_TRUE(plain->ChildItems.empty());
    EXPECT_EQ(plain->TimeToProduce, 60);
    EXPECT_EQ(plain->BaseHardCurrencyValue, 0);
    EXPECT_EQ(plain->OverrideHardCurrencyValue, 0);
}

TEST_F(ItemTypeTest, AuthoringMistakesAreReported) {
    engine::MemoryLogSink sink;
    // The three recipe entries fail in different ways: no itemType, a guid that names nothing, and
    // a number in place of an object.
    const ItemType* odd = Item("Odd", {{"Category", "Toys"},
                                       {"InventoryType", "Pocket"},
                                       {"ChildItems", {{{"amount", 2}}, {{"itemType", "no-such-guid"}, {"amount", 1}}, 7}}});
    ASSERT_NE(odd, nullptr);
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Error, "Toys"));
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Error, "Pocket"));
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Error, "ChildItems[0].itemType"));
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Error, "no-such-guid"));
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Error, "ChildItems[2]"));
    // Bad entries stay in the list, so code that walks ChildItems can meet a null itemType.
    ASSERT_EQ(odd->ChildItems.size(), 3u) << "the list keeps its authored length";
    EXPECT_EQ(odd->ChildItems[0].itemType, nullptr);
}

TEST_F(ItemTypeTest, HardCurrencyValue) {
    const ItemType* worthThree = Item("WorthThree", {{"OverrideHardCurrencyValue", 3}});
    struct Case {
        const char* name;
        nlohmann::json fields;
        int value;
    };
    // Without an override the value is the base, plus a part for the time, plus amount x value for
    // each recipe item. The time part is 0 for 0 seconds, 1 for 60 and 2 for 61. An override above
    // 0 replaces the whole sum, so the base of 100 is ignored. HugeRecipe would come to 1 + 3 x
    // the largest int, so the sum has to be clamped.
    const Case cases[] = {
        {"Default", nlohmann::json::object(), 1},
        {"JustOverAMinute", {{"TimeToProduce", 61}}, 2},
        {"NoTime", {{"TimeToProduce", 0}}, 0},
        {"Overridden", {{"OverrideHardCurrencyValue", 5}, {"BaseHardCurrencyValue", 100}}, 5},
        {"OverrideZeroIsNoOverride", {{"OverrideHardCurrencyValue", 0}, {"BaseHardCurrencyValue", 4}}, 5},
        // 7 for the hour, 2 base, 2 x 3 for the recipe.
        {"Recipe", {{"TimeToProduce", 3600}, {"BaseHardCurrencyValue", 2}, {"ChildItems", {Pair(worthThree, 2)}}}, 15},
        {"HugeRecipe", {{"ChildItems", {Pair(worthThree, std::numeric_limits<int>::max())}}}, std::numeric_limits<int>::max()},
    };
    for (const Case& c : cases) {
        const ItemType* item = Item(c.name, c.fields);
        ASSERT_NE(item, nullptr) << c.name;
        EXPECT_EQ(item->HardCurrencyValue(), c.value) << c.name;
    }
}

TEST_F(ItemTypeTest, ARecipeCycleIsReportedInsteadOfRecursingForever) {
    // Each names the other's guid, so both are authored before either loads.
    const std::string aGuid = NextGuid(), bGuid = NextGuid();
    t.AddResource("Items/Egg", {{"$type", "ItemType"}, {"guid", aGuid}, {"ChildItems", {{{"itemType", bGuid}, {"amount", 1}}}}});
    t.AddResource("Items/Hen", {{"$type", "ItemType"}, {"guid", bGuid}, {"ChildItems", {{{"itemType", aGuid}, {"amount", 1}}}}});
    const ItemType* egg = t.runtime->Assets().Load<ItemType>("Items/Egg");
    ASSERT_NE(egg, nullptr);

    engine::MemoryLogSink sink;
    EXPECT_EQ(egg->HardCurrencyValue(), 2) << "1 for each, the repeated egg counting 0";
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Error, "Egg -> Hen -> Egg"));
    // Cleared so that the next check can only be met by a report from IsAvailable.
    sink.Clear();
    // A cycle makes the item unavailable, whereas the value call above still returns a usable
    // number.
    EXPECT_FALSE(egg->IsAvailable());
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Error, "recipe cycle"));
}

TEST_F(ItemTypeTest, IsAvailableNeedsTheKeyTheLevelAndEveryRecipeItem) {
    const ItemType* leaf = Item("Leaf", {{"RequiredLevel", 3}});
    const ItemType* tea = Item("Tea", {{"RequiredKey", "key-tea"}, {"ChildItems", {Pair(leaf, 2)}}});
    const ItemType* free = Item("Free");

    EXPECT_TRUE(free->IsAvailable()) << "empty key, level 0, no recipe";
    EXPECT_FALSE(leaf->IsAvailable()) << "level 1 of 3";
    EXPECT_FALSE(tea->IsAvailable()) << "no key";
    // The key alone isn't enough: tea needs leaf, and leaf needs level 3. No leaf is ever put in
    // the inventory, so availability is about what is unlocked, not what is in stock.
    world->Progression.SetKey(canopy::ProgressionKey("key-tea"));
    EXPECT_FALSE(tea->IsAvailable()) << "its leaf is not available";
    world->ExperienceLevel = 3;
    EXPECT_TRUE(leaf->IsAvailable());
    EXPECT_TRUE(tea->IsAvailable());
}

TEST_F(ItemTypeTest, AllAndHardCurrency) {
    const ItemType* wood = Item("Wood");
    const auto all = ItemType::All();
    ASSERT_EQ(all.size(), 2u) << "the runtime's HardCurrency and Wood";
    EXPECT_EQ(all[1], wood);
    const ItemType* hardCurrency = ItemType::HardCurrency();
    ASSERT_NE(hardCurrency, nullptr);
    EXPECT_EQ(hardCurrency->Guid(), testing_support::GameTestRuntime::HARD_CURRENCY_GUID);
}

TEST_F(ItemTypeTest, AMissingHardCurrencyIsAnError) {
    // The file is removed before the first lookup in this test, so the load really fails. The
    // caller gets null and must handle it.
    std::filesystem::remove(t.content_.Path() / "Resources/Items/HardCurrency.json");
    engine::MemoryLogSink sink;
    EXPECT_EQ(ItemType::HardCurrency(), nullptr);
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Error, "HardCurrency"));
}

TEST_F(ItemTypeTest, PrintItemValuesListsTheCheapestFirst) {
    // Neither the authoring order nor the names give the expected order: Dear is authored before
    // Cheap, and by name it would come before HardCurrency.
    Item("Dear", {{"OverrideHardCurrencyValue", 8}});
    Item("Cheap", {{"TimeToProduce", 0}});
    engine::MemoryLogSink sink;
    ItemType::PrintItemValues();
    std::vector<std::string> lines;
    // PrintItemValues writes its list at Info level; entries at other levels are left out of the
    // comparison.
    for (const auto& entry : sink.Entries())
        if (entry.level == engine::LogLevel::Info) lines.push_back(entry.message);
    EXPECT_EQ(lines, (std::vector<std::string>{"Cheap: 0", "HardCurrency: 1", "Dear: 8"}));
}

}  // namespace
