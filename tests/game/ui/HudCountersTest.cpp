/*
 * Checks what the HUD's counters show while a reward is still on its way to them. A typical test
 * fills the world's inventory, builds a screen from a small JSON template, starts a flight with
 * TweenReward or pays an amount straight into the world, then steps frames and reads the shown
 * number. The world holds the true total at once, while the screen keeps back the part that is in
 * flight and counts it in later. That is why the order of building, announcing, paying and
 * stepping matters throughout.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/economy/Collectable.h"
#include "game/economy/ExperienceReward.h"
#include "game/economy/ItemReward.h"
#include "game/economy/ItemType.h"
#include "game/ui/hud/ExperienceScreen.h"
#include "game/ui/hud/HardCurrencyScreen.h"
#include "game/ui/hud/InventoryCountScreen.h"
#include "game/ui/hud/InventorySizeWidget.h"
#include "game/ui/hud/InventoryItemCounter.h"
#include "game/ui/screens/CollectableScreen.h"
#include "game/economy/ExperienceLibrary.h"
#include "game/economy/InventorySettings.h"
#include "game/ui/widgets/AnimatedButton.h"
#include "game/world/World.h"
#include "tests/game/ui/HudFixture.h"

namespace {

using namespace hud_test;

// GoogleTest makes a new fixture object for each test, so every test starts with its own world and
// canvas. The builders below create a screen only when called, which lets a test put items in the
// inventory first and have the screen start from them.
class HudCountersTest : public ::testing::Test {
protected:
    canopy::HardCurrencyScreen* Currency() {
        return f.Screen<canopy::HardCurrencyScreen>(
            "HardCurrencyScreen", {{{"$type", "HardCurrencyScreen"}}},
            {Node("Panel", {Image()}, {Label("Amount"), Node("Icon", {Image()}), Button("AddButton")})});
    }
    // The experience test finds Widget/Bar/Fill and Widget/Bar/Progress by path, so these node
    // names cannot change on their own.
    canopy::ExperienceScreen* Experience() {
        return f.Screen<canopy::ExperienceScreen>(
            "ExperienceScreen", {{{"$type", "ExperienceScreen"}}},
            {Node("Widget", {{{"$type", "AnimatedWidget"}}},
                  {Node("Bar", {Image()}, {Node("Fill", {Image()}), Label("Progress")}),
                   Node("Badge", {Image()}, {Label("Level")})})});
    }
    // The durations are kept to a few tenths of a second so that a counter gathers, counts and
    // leaves within the frame limits of the tests. The spacing of 60 is what the stacking test
    // expects between two neighbours.
    canopy::InventoryCountScreen* Counters() {
        json counter = Node("Counter",
                            {{{"$type", "InventoryItemCounter"}, {"addDuration", 0.2}, {"increaseDelay", 0.1},
                              {"increaseDuration", 0.3}, {"hideDelay", 0.1}}},
                            {Node("Visual", {Image(), {{"$type", "AnimatedWidget"}, {"ShowOnEnable", false}}},
                                  {Node("Icon", {Image()}), Label("Text")})});
        return f.Screen<canopy::InventoryCountScreen>(
            "InventoryCountScreen", {{{"$type", "InventoryCountScreen"}, {"counterSpacing", 60}}}, {counter});
    }
    // A bare object under the canvas is enough for a flight to move. Each call makes a new one, so
    // flights running at the same time do not share an icon.
    engine::SceneObject* Icon() {
        engine::SceneObject* icon = engine::SceneObject::Create("FlyingIcon", f.canvas);
        icon->AddComponent<engine::RectTransform>();
        return icon;
    }
    const canopy::ItemType* Sun() { return canopy::ItemType::HardCurrency(); }
    const canopy::ItemType* Wood() { return f.Find<canopy::ItemType>(testing_support::WorldFixture::WOOD); }

    HudFixture f;
};

TEST_F(HudCountersTest, TheSunCountUpStepIsAboutAHundredthOfTheRiseAndAtLeastOne) {
    // Whole-number division by 100 gives the step, raised to 1 when it would be 0. A rise of 40
    // gives 0 and so 1, 199 still gives 1, 200 is the first to give 2, and 19999 gives 199 because
    // the remainder is dropped.
    const std::pair<int, int> cases[] = {{1, 1}, {40, 1}, {150, 1}, {199, 1}, {200, 2}, {250, 2}, {19999, 199}};
    for (const auto& [difference, step] : cases)
        EXPECT_EQ(canopy::HardCurrencyScreen::CountStep(difference), step) << difference;
}

TEST_F(HudCountersTest, ASunGainIsShownOnlyWhenItsIconArrivesThenCountsUpInSteps) {
    // Paid before the screen exists, so 100 is its starting amount and not a gain to be counted.
    f.world->Inventory.Add(Sun(), 100, canopy::ItemSource::Unknown);
    canopy::HardCurrencyScreen* screen = Currency();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->ShownAmount(), 100);
    EXPECT_FALSE(screen->IsShowing()) << "hidden when created";

    // A pickup's flight is announced before its Suns are paid, as a
    // collected pickup does.
    engine::SceneObject* icon = Icon();
    screen->TweenReward(icon, 250);
    f.world->Inventory.Add(Sun(), 250, canopy::ItemSource::Unknown);
    EXPECT_EQ(screen->ShownAmount(), 100) << "a gain waits for its flight";
    EXPECT_TRUE(screen->IsShowing()) << "a flight shows the counter";
    f.Seconds(1.5f);
    EXPECT_EQ(screen->ShownAmount(), 100) << "still flying";
    int last = 100;
    bool evenSteps = true;
    // The rise from 100 to 350 is 250, so the step is 2. One frame may cover several steps, hence
    // the test for a multiple of 2 and not for exactly 2. The final value is let through whatever
    // the size of the last change, and a value that drops fails at once.
    const bool reached = f.FramesUntil(
        [&] {
            const int shown = screen->ShownAmount();
            evenSteps = evenSteps && shown >= last && ((shown - last) % 2 == 0 || shown == 350);
            last = shown;
            return shown == 350;
        },
        600);
    EXPECT_TRUE(reached);
    EXPECT_TRUE(evenSteps) << "a rise of 250 counts in steps of 2";
    EXPECT_TRUE(screen->IsShowing()) << "the counter stays shown after the flight";

    f.world->Inventory.Remove(Sun(), 50, canopy::ItemSource::Unknown);
    EXPECT_EQ(screen->ShownAmount(), 300) << "spending shows at once";

    f.world->Inventory.Add(Sun(), 20, canopy::ItemSource::Unknown);
    EXPECT_EQ(screen->ShownAmount(), 320) << "a gain without a flight (a purchase) shows at once";
    // The world now holds 320 + 5 + 10 = 335. Only the 5 announced here are kept back, so the
    // counter reads 330 until the icon lands.
    screen->TweenReward(Icon(), 5);
    f.world->Inventory.Add(Sun(), 5, canopy::ItemSource::Unknown);
    f.world->Inventory.Add(Sun(), 10, canopy::ItemSource::Unknown);
    EXPECT_EQ(screen->ShownAmount(), 330) << "beside a flight, only the flying Suns wait";
    EXPECT_TRUE(f.FramesUntil([&] { return screen->ShownAmount() == 335; }, 600)) << "and land with it";
}

TEST_F(HudCountersTest, TheAddButtonReportsTheShopOpeningFromTheHud) {
    canopy::HardCurrencyScreen* screen = Currency();
    int opened = 0;
    // The hook is static and outlives this test, while the lambda refers to a local variable. It
    // is therefore reset below before the test ends.
    canopy::HardCurrencyScreen::OpenShop = [&opened] { ++opened; };
    screen->Show();
    f.Frames(2);
    auto* button = screen->GetSceneObject().FindByPath("Panel/AddButton")->GetComponent<canopy::AnimatedButton>();
    // Dispatching OnClick directly skips the press itself, so no time has to pass before the
    // result is checked.
    button->OnClick.Dispatch();
    canopy::HardCurrencyScreen::OpenShop = nullptr;
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(f.analytics->events.back(), "uiShopOpened:Suns in HUD");
}

TEST_F(HudCountersTest, TheExperienceFillIsWithinTheBarEvenWhenTheLevelNeedsNothing) {
    // Values outside the range are clamped: 150 of 100 would be 1.5 and becomes 1, and -5 becomes
    // 0. A need of zero or less counts as a full bar, which also keeps 0/0 from producing NaN.
    const struct {
        int shown, needed;
        float fill;
    } cases[] = {{0, 100, 0.0f}, {50, 100, 0.5f}, {150, 100, 1.0f}, {-5, 100, 0.0f}, {0, 0, 1.0f}, {7, 0, 1.0f}, {3, -4, 1.0f}};
    for (const auto& c : cases) {
        const float fill = canopy::ExperienceScreen::Fill(c.shown, c.needed);
        EXPECT_FALSE(std::isnan(fill));
        EXPECT_FLOAT_EQ(fill, c.fill) << c.shown << "/" << c.needed;
    }
}

TEST_F(HudCountersTest, ExperienceOnItsWayIsHeldBackThenCountedInPointByPoint) {
    // The first override is the need of the level the world starts on, which is where the 100 in
    // "10/100" comes from.
    f.Asset<canopy::ExperienceLibrary>("ExperienceLibrary", {{"$type", "ExperienceLibrary"},
                                                             {"guid", "dddddddd-0000-4000-8000-000000000001"},
                                                             {"ExperienceOverrides", {100, 200}}});
    canopy::ExperienceScreen* screen = Experience();
    ASSERT_NE(screen, nullptr);
    screen->Show();
    f.world->Experience = 10;
    f.Frames(1);
    auto progress = [&] { return screen->GetSceneObject().FindByPath("Widget/Bar/Progress")->GetComponent<engine::Text>()->GetText(); };
    auto fill = [&] { return screen->GetSceneObject().FindByPath("Widget/Bar/Fill")->localScale.x; };
    EXPECT_EQ(progress(), "10/100");
    EXPECT_FLOAT_EQ(fill(), 0.1f);

    // Announced before it is paid, as with the Suns. The world then has 40, and the screen shows
    // 40 - 30 = 10 for as long as the flight lasts.
    screen->TweenReward(Icon(), 30);
    f.world->Experience = 40;  // paid when the pickup is collected
    f.Seconds(1.0f);
    EXPECT_EQ(progress(), "10/100") << "held back during the flight";
    // This reading is taken 2.05 s after the start and has to fall inside the count. Thirty points
    // at 0.01 s each last about 0.3 s, so a noticeably longer or shorter flight would make it read
    // "10/100" or "40/100". The half second that follows is enough to finish.
    f.Seconds(0.9f + 0.15f);
    const std::string counting = progress();
    EXPECT_NE(counting, "10/100");
    EXPECT_NE(counting, "40/100") << "counts one point every 0.01 s";
    f.Seconds(0.5f);
    EXPECT_EQ(progress(), "40/100");
    // Nothing may stay held back after the count, or the bar would lag behind the world's
    // experience from then on.
    EXPECT_EQ(screen->TweeningAmount(), 0);
}

TEST_F(HudCountersTest, ACollectedPickupFliesIntoItsCounterWhichReachesTheInventorysAmount) {
    // Held before the reward, so the counter has a value other than zero to start from.
    f.world->Inventory.Add(Wood(), 10, canopy::ItemSource::Unknown);
    canopy::InventoryCountScreen* counters = Counters();
    f.Screen<canopy::CollectableScreen>("CollectableScreen", {{{"$type", "CollectableScreen"}}},
                                        {Node("Template", {Image()}, {Label("Amount")}, false)});
    ASSERT_NE(counters, nullptr);

    auto reward = std::make_shared<canopy::ItemReward>(Wood(), 3, canopy::ItemSource::Unknown);
    // One reward may be split into several pickups, so all of them are collected. Together they
    // pay the 3 pieces, which takes the inventory from 10 to 13 before anything has landed.
    for (const auto& pickup : canopy::Collectable::CreateCollectables(reward, engine::Vector3(1.0f))) pickup->Collect(false);
    EXPECT_EQ(f.world->Inventory.GetAmount(Wood()), 13) << "paid at once";
    ASSERT_EQ(counters->Counters().size(), 1u);
    canopy::InventoryItemCounter* counter = counters->Counters().front();
    EXPECT_TRUE(counters->IsShowing());
    EXPECT_EQ(counter->Text(), "10") << "starts from the amount held before the reward";

    const std::string gathered = "10 +3";
    // The text is the counted value followed by the amount still to be added. The counter first
    // gathers the arriving pieces as "+3" and only then works them into the 10.
    EXPECT_TRUE(f.FramesUntil([&] { return counter->Text() == gathered; }, 300)) << "the pending amount gathers";
    int lastCounted = 10;
    bool rose = true;
    // The counted value is a float that passes through fractions, so it is rounded before being
    // compared with the last one. The end is compared exactly: the count has to finish on 13 with
    // nothing left to add, not merely close to it.
    EXPECT_TRUE(f.FramesUntil(
        [&] {
            const int counted = static_cast<int>(std::lrint(counter->CountedValue()));
            rose = rose && counted >= lastCounted;
            lastCounted = counted;
            return counter->CountedValue() == 13.0f && counter->AddValue() == 0.0f;
        },
        300));
    EXPECT_TRUE(rose);
    EXPECT_EQ(counter->Text(), "13");
    // Covers the hide delay and the hiding itself. The list has dropped the counter by then, so
    // the pointer is not used after this wait.
    f.Seconds(1.0f);
    EXPECT_TRUE(counters->Counters().empty()) << "done and removed";
    EXPECT_FALSE(counters->IsShowing()) << "the last counter hides the column";
}

TEST_F(HudCountersTest, PickupsOfTwoTypesStackTheirCountersAndAFreedIndexIsTakenAgain) {
    canopy::InventoryCountScreen* counters = Counters();
    const canopy::ItemType* stone = f.Find<canopy::ItemType>(testing_support::WorldFixture::STONE);
    counters->TweenReward(canopy::ItemReward(Wood(), 1, canopy::ItemSource::Unknown), Icon(), 1);
    counters->TweenReward(canopy::ItemReward(stone, 2, canopy::ItemSource::Unknown), Icon(), 2);
    // Wood already has a counter, so this reward joins it and does not open a third.
    counters->TweenReward(canopy::ItemReward(Wood(), 4, canopy::ItemSource::Unknown), Icon(), 4);
    ASSERT_EQ(counters->Counters().size(), 2u) << "one counter per item type";
    EXPECT_EQ(counters->Counters()[0]->PositionIndex, 0);
    EXPECT_EQ(counters->Counters()[1]->PositionIndex, 1);
    // Index 1 sits one spacing below index 0, and y grows upwards, hence the minus sign.
    EXPECT_FLOAT_EQ(counters->Counters()[1]->GetSceneObject().localPosition.y -
                        counters->Counters()[0]->GetSceneObject().localPosition.y,
                    -60.0f);
    f.Seconds(4.0f);
    EXPECT_TRUE(counters->Counters().empty());
    // Stone had index 1 before. With the column empty it gets 0, which shows that the index
    // belongs to the free place and not to the item type.
    counters->TweenReward(canopy::ItemReward(stone, 1, canopy::ItemSource::Unknown), Icon(), 1);
    EXPECT_EQ(counters->Counters().front()->PositionIndex, 0);
}

TEST_F(HudCountersTest, ACounterNeverPromisesMoreThanTheBackpackHoldsWithoutOverflow) {
    // A backpack of 12 that rewards may not overfill (the fixture's settings, changed in place).
    auto* backpack = const_cast<canopy::InventorySettings::InventoryTypeData*>(
        canopy::InventorySettings::Instance()->GetDataForType(canopy::Inventory::InventoryType::Backpack));
    // Ten pieces in a backpack of 12 leave room for 2, so a reward of 5 may show "+2" at most.
    backpack->BaseSize = 12;
    backpack->AllowOverflowByRewards = false;
    f.world->Inventory.Add(Wood(), 10, canopy::ItemSource::Unknown);
    canopy::InventoryCountScreen* counters = Counters();
    // The reward is only announced and never paid, so the inventory stays at 10 and the room at 2
    // for the whole test.
    counters->TweenReward(canopy::ItemReward(Wood(), 5, canopy::ItemSource::Unknown), Icon(), 5);
    float most = 0.0f;
    // The pending amount rises and later falls back to zero, so its peak is found by looking at
    // every frame. The list is empty once the counter has left, hence the check before front(). An
    // exact 2 at the end also fails if the counter never showed any amount.
    for (int frame = 0; frame < 150; ++frame) {
        f.Frames(1);
        if (!counters->Counters().empty()) most = std::max(most, counters->Counters().front()->AddValue());
    }
    EXPECT_FLOAT_EQ(most, 2.0f);
}

}  // namespace

namespace {

TEST(InventorySizeWidgetTest, ChangesCountOneUnitAtATimeAfterAPauseAndTogetherReachTheTotal) {
    HudFixture f;
    const auto* stone = f.Find<canopy::ItemType>(testing_support::WorldFixture::STONE);
    const auto* water = f.Find<canopy::ItemType>(testing_support::WorldFixture::WATER);
    f.world->Inventory.Add(stone, 2, canopy::ItemSource::Unknown);
    auto* widget = f.Screen<canopy::InventorySizeWidget>(
        "Size", {{{"$type", "InventorySizeWidget"}, {"inventoryType", "Backpack"}}}, {Node("Fill", {Image()}), Label("Text")});
    f.Frames(1);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->Text(), "2/100");

    // Stone goes from 2 to 7, with the widget following later. Were the water counted in the same
    // pool, the final total would be 8 and not 4.
    f.world->Inventory.Add(stone, 5, canopy::ItemSource::Unknown);
    f.world->Inventory.Add(water, 4, canopy::ItemSource::Unknown);
    f.Seconds(0.2f);
    EXPECT_EQ(widget->Occupied(), 2) << "the old value holds for a quarter second; water is another pool";
    // At 0.32 s the pause of 0.25 s is over and about 0.07 s of counting has passed. That is one
    // or two units of 0.05 s each, so the value lies strictly between 2 and 7.
    f.Seconds(0.12f);
    EXPECT_GT(widget->Occupied(), 2);
    EXPECT_LT(widget->Occupied(), 7) << "one unit every 0.05 s";
    // Removed while the gain is still being counted in, so a count up by 5 and a count down by 3
    // overlap. Each applies its own units, and 2 + 5 - 3 = 4 comes out whatever their order.
    f.world->Inventory.Remove(stone, 3, canopy::ItemSource::Unknown);
    f.Seconds(1.0f);
    EXPECT_EQ(widget->Occupied(), 4) << "two routines side by side reach the right total";
    EXPECT_EQ(widget->Text(), "4/100");
}

}  // namespace
