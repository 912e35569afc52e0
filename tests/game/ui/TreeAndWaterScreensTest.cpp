// The upgrade popup (all held, the missing list, an empty cost), the water
// can's panel, and what the tree panels show: the retirement counter, the
// fruit icon, and a panel without an object to follow.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/economy/ItemType.h"
#include "game/services/Localization.h"
#include "game/ui/widgets/ItemIconStyle.h"
#include "game/states/StatesFixture.h"
#include "game/ui/panels/RetireTreeScreen.h"
#include "game/ui/panels/WaterTreeScreen.h"
#include "game/ui/screens/UpgradeScreen.h"
#include "game/ui/screens/WaterScreen.h"
#include "game/ui/widgets/AnimatedButton.h"
#include "game/world/GrowFruitJobType.h"
#include "game/world/TreeEntity.h"
#include "game/world/TreeType.h"
#include "tests/game/ui/HudFixture.h"

namespace {

using canopy::ItemReward;
using canopy::ItemSource;
using hud_test::Button;
using hud_test::Image;
using hud_test::Label;
using hud_test::Node;
using nlohmann::json;

// Puts single screens on a bare canvas over the game states' runtime. The tests change the world's
// inventory or a tree type and then read what the screen shows, either through its own accessors
// or through the nodes found by path under the canvas.
class TreeAndWaterScreensTest : public ::testing::Test, protected states_test::StatesFixture {
protected:
    TreeAndWaterScreensTest() {
        // The renderer is in place before the canvas is created, with a fixed size of 540 by 960,
        // so no window is needed.
        runtime->Rendering().SetRenderer(std::make_unique<engine::NullRenderer>(engine::Vector2Int(540, 960)));
        canvas = engine::SceneObject::CreateIn(runtime->Scenes().CreateScene("Panels"), "Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
    }

    // The name does three jobs: template key, node name and the `$type` of the component. It must
    // therefore be the registered name of T, and it is also the first part of the paths that tests
    // pass to FindByPath. One frame runs before the screen is returned.
    template <class T> T* Make(const std::string& name, json children) {
        runtime->Templates().Add("Tests/" + name, Node(name, {{{"$type", name}}}, std::move(children)));
        T* screen = runtime->Templates().Instantiate("Tests/" + name, canvas)->GetComponent<T>();
        Frames(1);
        return screen;
    }
    canopy::UpgradeScreen* Upgrade() {
        return Make<canopy::UpgradeScreen>(
            "UpgradeScreen", {Button("Background"), Button("CloseButton"),
                              Node("Panel", json::array(), {Label("Description"), Node("Costs", json::array()), Button("BuyButton")})});
    }
    // Gives the child list of a tree panel: a single Panel node with the title and close button,
    // followed by the nodes a test adds. The parameter is taken by value, so its nodes can be
    // moved out.
    json PanelFrame(json more) {
        json children = {Label("Title"), Button("CloseButton")};
        for (json& node : more) children.push_back(std::move(node));
        return {Node("Panel", {Image()}, children)};
    }
    ItemReward Cost(const char* guid, int amount) { return ItemReward(Item(guid), amount, ItemSource::Upgrade); }
    void Hold(const char* guid, int amount) { world->Inventory.Add(Item(guid), amount, ItemSource::Clear); }

    engine::SceneObject* canvas = nullptr;
};

// One screen is shown twice in a row, so the second case also proves that a popup closed by a
// purchase can be opened again with another cost.
TEST_F(TreeAndWaterScreensTest, AnUpgradeWhoseCostIsHeldTakesItAllRunsTheBuyAndCloses) {
    struct Case {
        const char* name;
        std::vector<ItemReward> cost;
        int woodLeft;
    };
    Hold(WOOD, 5);
    canopy::UpgradeScreen* screen = Upgrade();
    // Five wood minus a cost of three leaves 2. The empty cost then takes nothing, so 2 is
    // expected again, and the buy still has to run.
    for (const Case& c : {Case{"held", {Cost(WOOD, 3)}, 2}, Case{"empty_cost", {}, 2}}) {
        int bought = 0;
        int missing = 0;
        // The first callback runs on a purchase and the second on missing items. Their counters
        // are local to the pass, so each case must give exactly one purchase of its own.
        screen->Show("WaterCanFull", "more water", c.cost, [&] { ++bought; }, [&](const auto&) { ++missing; }, nullptr, nullptr);
        EXPECT_EQ(screen->GetScreenName(), "UPGRADE_WaterCanFull") << c.name;
        screen->OnBuyClicked();
        EXPECT_EQ(bought, 1) << c.name;
        EXPECT_EQ(missing, 0) << c.name;
        EXPECT_EQ(Held(WOOD), c.woodLeft) << c.name;
        EXPECT_FALSE(screen->IsShowing()) << c.name;
        EXPECT_FALSE(popup->IsShowing()) << c.name << ": nothing is bought for hard currency";
    }
}

// A purchase that cannot be paid in full must change nothing: the missing callback gets the
// shortfall, the buy callback stays silent and the popup remains open.
TEST_F(TreeAndWaterScreensTest, MissingItemsAreListedInCostOrderAndOfferedWhileThePopupStays) {
    Hold(WOOD, 3);
    Hold(SEED, 1);
    canopy::UpgradeScreen* screen = Upgrade();
    std::vector<ItemReward> seen;
    int bought = 0;
    int closed = 0;
    // Against 3 wood and 1 seed held, the cost of 5 wood, 1 seed and 3 stone lacks 2 wood and 3
    // stone. The list carries these differences, not the full cost, and drops the seed.
    screen->Show("InventoryUpgrade", "more room", {Cost(WOOD, 5), Cost(SEED, 1), Cost(STONE, 3)}, [&] { ++bought; },
                 [&](const std::vector<ItemReward>& missing) { seen = missing; }, nullptr, [&] { ++closed; });
    screen->OnBuyClicked();

    ASSERT_EQ(seen.size(), 2u) << "a fully held entry is not missing";
    EXPECT_EQ(seen[0].GetItemType(), Item(WOOD));
    EXPECT_EQ(seen[0].Amount(), 2);
    EXPECT_EQ(seen[1].GetItemType(), Item(STONE));
    EXPECT_EQ(seen[1].Amount(), 3);
    EXPECT_EQ(bought, 0);
    EXPECT_EQ(Held(WOOD), 3) << "nothing is taken";
    EXPECT_TRUE(screen->IsShowing());
    EXPECT_TRUE(popup->IsShowing()) << "the missing items are offered";

    // The offer is put away first, then the background is pressed through its own click signal,
    // which checks that the screen has wired that button to closing.
    popup->Hide();
    canvas->FindByPath("UpgradeScreen/Background")->GetComponent<canopy::AnimatedButton>()->OnClick.Dispatch();
    EXPECT_EQ(closed, 1) << "the background closes";
    EXPECT_EQ(bought, 0) << "and never buys";
    EXPECT_FALSE(screen->IsShowing());
}

TEST_F(TreeAndWaterScreensTest, TheWaterPanelShowsTheCansFillAsTextAndBar) {
    struct Case {
        int water;
        const char* text;
        float fill;
    };
    auto* screen = Make<canopy::WaterScreen>(
        "WaterScreen", {Node("Panel", json::array(),
                             {Label("Amount"), Node("Bar", {Image()}, {Node("Fill", {Image()})}), Button("UpgradeButton")})});
    screen->Show();
    int held = 0;
    // The last case goes over the capacity of 10: the text shows the true 14, while the bar stops
    // at 1.0.
    for (const Case c : {Case{0, "0/10", 0.0f}, Case{4, "4/10", 0.4f}, Case{10, "10/10", 1.0f}, Case{14, "14/10", 1.0f}}) {
        // The inventory adds up over the passes, so only the difference is added: 0, 4, 6 and 4
        // give totals of 0, 4, 10 and 14.
        world->Inventory.Add(Item(WATER), c.water - held, ItemSource::Rain);
        held = c.water;
        Frames(1);
        // FillOf works the values out straight from the inventory. The label is read as well, to
        // prove that the panel itself picked up the change within the frame.
        const canopy::WaterScreen::Fill fill = canopy::WaterScreen::FillOf(world->Inventory);
        EXPECT_EQ(fill.text, c.text);
        EXPECT_FLOAT_EQ(fill.amount, c.fill) << c.text;
        EXPECT_EQ(canvas->FindByPath("WaterScreen/Panel/Amount")->GetComponent<engine::Text>()->GetText(), c.text);
    }
}

TEST_F(TreeAndWaterScreensTest, TheRetirementCounterShowsOnlyForATreeThatGrowsFruit) {
    content_.Write("Texts/Languages.json", json::array({{{"name", "English"}, {"code", "en"}}}));
    content_.Write("Texts/English.json", {{"Items/Fig", "figs"}, {"Trees/Fig", "Fig tree"},
                                          {"UI/Screen/RetireTree/Count", "{max} harvests of {fruit}"}});
    // The texts must be written before this reset, as the title and the counter are both looked up
    // by key.
    canopy::Localization::Reset();
    const canopy::ItemType* fig = Asset<canopy::ItemType>(
        "Items/Fig", {{"$type", "ItemType"}, {"guid", "cccccccc-0000-4000-8000-0000000000f1"}, {"Title", "Items/Fig"}});
    canopy::GrowFruitJobType fruitJob;
    fruitJob.ItemToGrow = fig;
    fruitJob.Quantity = 2;
    canopy::TreeType type;
    type.Title = "Trees/Fig";
    type.MaxHarvests = 4;
    auto* retire = Make<canopy::RetireTreeScreen>(
        "RetireTreeScreen", PanelFrame({Node("Counter", json::array(), {Label("Text")}), Button("ClearButton")}));

    // The type has no fruit job yet, so the counter has to hide while the title is still
    // translated from "Trees/Fig".
    retire->Setup(type, nullptr);
    EXPECT_FALSE(retire->IsCounterShown()) << "no fruit: the title alone";
    EXPECT_EQ(retire->Frame().Title()->GetText(), "Fig tree");
    type.GrowFruitJobType = &fruitJob;
    // Setup is called again because the type was changed after the first call; the same panel must
    // now bring the counter back.
    retire->Setup(type, nullptr);
    EXPECT_TRUE(retire->IsCounterShown());
    // The 4 is MaxHarvests and "figs" is the item's translated title. The job's Quantity of 2 does
    // not enter: the line counts harvests, not fruit.
    EXPECT_EQ(retire->CounterText(), "4 harvests of figs");
}

TEST_F(TreeAndWaterScreensTest, ATreePanelKeepsItsFruitIconWithoutFruitAndStaysWithoutATarget) {
    auto* panel = Make<canopy::WaterTreeScreen>(
        "WaterTreeScreen", PanelFrame({Button("RemoveButton"), Button("GrowFruitButton", {Node("Icon", {Image()}, {Label("Glyph")})})}));
    const canopy::ItemType* fig = Asset<canopy::ItemType>(
        "Items/Fig", {{"$type", "ItemType"}, {"guid", "cccccccc-0000-4000-8000-0000000000f1"}, {"Sprite", "Icons/Fig"}});
    canopy::GrowFruitJobType fruitJob;
    fruitJob.ItemToGrow = fig;
    canopy::TreeType type;
    type.GrowFruitJobType = &fruitJob;
    // The tree is given the address of the local type, so the edits to type and fruitJob below
    // reach the panel with the next Setup, without a new tree.
    auto tree = std::make_shared<canopy::TreeEntity>(&type, engine::Vector2Int(0, 0));
    engine::UiImage* icon = canvas->FindByPath("WaterTreeScreen/Panel/GrowFruitButton/Icon")->GetComponent<engine::UiImage>();
    engine::Text* glyph = canvas->FindByPath("WaterTreeScreen/Panel/GrowFruitButton/Icon/Glyph")->GetComponent<engine::Text>();

    panel->Show();
    panel->Setup(*tree, nullptr);
    const engine::Vector4 figColor = canopy::ItemIconStyle::ColorOf("Icons/Fig");
    // The letter may sit in the text node or in the image's own glyph field. Joining both lets the
    // test compare them without depending on which one is used.
    const std::string figGlyph = glyph->GetText() + icon->glyph;
    EXPECT_EQ(icon->color, figColor);
    EXPECT_FALSE(figGlyph.empty());
    fruitJob.ItemToGrow = nullptr;
    // Without an item there is no sprite to look up, so Setup must leave the fig's colour and
    // letter as they were and not clear them. The later call without any fruit job expects the
    // same.
    panel->Setup(*tree, nullptr);
    EXPECT_EQ(icon->color, figColor) << "a fruit job without an item to grow";
    EXPECT_EQ(glyph->GetText() + icon->glyph, figGlyph);
    type.GrowFruitJobType = nullptr;
    panel->Setup(*tree, nullptr);
    EXPECT_EQ(icon->color, figColor) << "a type without a fruit job";

    auto* rect = panel->Frame().Panel()->GetComponent<engine::RectTransform>();
    // Setup got null for the object to follow. The panel is moved by hand to a height that nothing
    // else here sets, so any repositioning during the two frames would show.
    rect->anchoredPosition = {0.0f, 123.0f};
    Frames(2);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 123.0f) << "no object to follow: the panel stays";
}

}  // namespace
