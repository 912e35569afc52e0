// The buy-missing popup: its price, paying with hard currency for the
// missing items, and the shop hook when the currency is short.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/ItemType.h"
#include "game/services/ItemSource.h"
#include "game/ui/widgets/AnimatedButtonMediator.h"
#include "game/ui/screens/BuyWithHardCurrencyScreen.h"
#include "game/ui/widgets/ItemRewardItem.h"
#include "game/world/World.h"
#include "support/WorldFixture.h"

namespace {

using canopy::BuyWithHardCurrencyScreen;
using canopy::ItemReward;
using canopy::ItemSource;
using nlohmann::json;

// Checks the popup that sells missing items for hard currency, from the price it shows to what a
// purchase changes in the inventory. The fixture makes a small world with a banana of known value,
// builds the popup from a JSON tree and points the static ShowShop hook at a list. A test calls
// Offer to show the popup with its needs, Click to tap a button and let frames pass, and then
// compares the inventory, the shops list and the journal, in which the main and close actions each
// leave a word. The hooks are static, so they are set back to null after use.
json Node(const std::string& name, json components, json children = json::array()) {
    // The components come in by value, so the insert leaves the caller's JSON alone. They must be
    // an array: the callers' outermost braces make one, and without them a single component would
    // be read as an object, on which this insert throws.
    components.insert(components.begin(), json{{"$type", "RectTransform"}});
    return {{"name", name}, {"components", components}, {"children", children}};
}
json Button(const std::string& name, json children = json::array()) {
    return Node(name, {{{"$type", "Image"}}, {{"$type", "AnimatedButton"}}}, children);
}

class BuyWithHardCurrencyScreenTest : public ::testing::Test {
protected:
    BuyWithHardCurrencyScreenTest() {
        w.runtime->Rendering().SetRenderer(std::make_unique<engine::NullRenderer>(engine::Vector2Int(540, 960)));
        // The fixed value of 3 lets the prices be worked out by hand: two bananas cost 6.
        banana = w.Asset<canopy::ItemType>("Items/Banana", {{"$type", "ItemType"},
                                                            {"guid", "dddddddd-0000-4000-8000-000000000001"},
                                                            {"OverrideHardCurrencyValue", 3}});
        // Water keeps the value of its own asset, so the price test asks for that value instead of
        // writing a number.
        water = w.runtime->Assets().Load<canopy::ItemType>("Items/Water");
        w.MakeWorld(2, 2);
        hardCurrency = canopy::ItemType::HardCurrency();
        engine::SceneObject* canvas = engine::SceneObject::CreateIn(w.runtime->Scenes().CreateScene("Game"), "Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        const json tree = Node(
            "Buy", {{{"$type", "BuyWithHardCurrencyScreen"}}},
            {Button("Background"), Button("CloseButton"),
             Node("Panel", json::array(),
                  {Node("Header", {{{"$type", "Text"}}}),
                   Node("Costs", json::array(), {Node("Item", {{{"$type", "ItemRewardItem"}}})}),
                   Button("BuyButton", {Node("Price", {{{"$type", "Text"}}})})})});
        w.runtime->Templates().Add("Tests/Buy", tree);
        popup = w.runtime->Templates().Instantiate("Tests/Buy", canvas)->GetComponent<BuyWithHardCurrencyScreen>();
        // The hook captures the fixture, which is why the destructor clears it.
        BuyWithHardCurrencyScreen::ShowShop = [this](const std::string& origin) { shops.push_back(origin); };
    }
    ~BuyWithHardCurrencyScreenTest() override { BuyWithHardCurrencyScreen::ShowShop = nullptr; }

    int Held(const canopy::ItemType* type) const { return w.world->Inventory.GetAmount(type); }
    // The first text, "Job start: Hut", does double duty: it comes back as the origin passed to
    // the shop hook and in the analytics event.
    void Offer(std::vector<ItemReward> needs) {
        popup->Show("Job start: Hut", "You need more", needs, [this] { journal.push_back("main"); },
                    [this] { journal.push_back("close"); });
    }
    std::string Price() const {
        return popup->GetSceneObject().FindByPath("Panel/BuyButton/Price")->GetComponent<engine::Text>()->GetText();
    }
    void Click(const char* path) {
        // The path counts from the popup's own object, not from the canvas.
        auto* mediator = popup->GetSceneObject().FindByPath(path)->GetComponent<canopy::AnimatedButtonMediator>();
        mediator->OnPointerDown({});
        mediator->OnPointerClick({});
        // Twenty frames give what the click started time to run before the test looks at the
        // result.
        w.Frames(20);
    }

    // Declared first and so destroyed last: the item and popup pointers below refer to things held
    // by its runtime.
    testing_support::WorldFixture w;
    const canopy::ItemType* banana = nullptr;
    const canopy::ItemType* water = nullptr;
    const canopy::ItemType* hardCurrency = nullptr;
    BuyWithHardCurrencyScreen* popup = nullptr;
    std::vector<std::string> shops;
    // Keeps the order and number of runs, so an action that ran twice would leave its word twice.
    std::vector<std::string> journal;
};

TEST_F(BuyWithHardCurrencyScreenTest, BuyingWithExactlyThePricePaysEveryMissingItemThenRunsTheMainAction) {
    ASSERT_NE(hardCurrency, nullptr);
    const int waterValue = water->HardCurrencyValue();
    Offer({ItemReward(banana, 2, ItemSource::BoughtWithHardCurrency), ItemReward(water, 1, ItemSource::BoughtWithHardCurrency)});
    ASSERT_TRUE(popup->IsShowing());
    // Two bananas at 3 make 6, and the value of one water is added. The floor of 1 matters for an
    // empty list of needs.
    EXPECT_EQ(popup->PrimeCurrencyNeeded(), std::max(1, 2 * 3 + waterValue));
    EXPECT_EQ(Price(), std::to_string(popup->PrimeCurrencyNeeded()));
    EXPECT_EQ(popup->CostTiles().size(), 2u);
    // The currency arrives after the popup is shown, so the balance has to be read at the click.
    // Adding exactly the price means that a remainder of 0 proves the whole price was taken.
    w.world->Inventory.Add(hardCurrency, popup->PrimeCurrencyNeeded(), ItemSource::Story);

    Click("Panel/BuyButton");
    EXPECT_EQ(Held(hardCurrency), 0);
    EXPECT_EQ(Held(banana), 2);
    EXPECT_EQ(Held(water), 1);
    EXPECT_EQ(journal, std::vector<std::string>{"main"}) << "the close action never runs after a buy";
    EXPECT_FALSE(popup->IsShowing());
    EXPECT_TRUE(shops.empty());
}

TEST_F(BuyWithHardCurrencyScreenTest, TooLittleHardCurrencyReachesTheShopAndLeavesThePopupOpen) {
    // One short of the price: two bananas cost 6 and 5 are held.
    w.world->Inventory.Add(hardCurrency, 5, ItemSource::Story);
    Offer({ItemReward(banana, 2, ItemSource::BoughtWithHardCurrency)});
    Click("Panel/BuyButton");
    EXPECT_EQ(shops, std::vector<std::string>{"Job start: Hut"});
    EXPECT_NE(std::find(w.analytics->events.begin(), w.analytics->events.end(), "uiShopOpened:Job start: Hut"),
              w.analytics->events.end());
    // Nothing may be paid or handed out in part when the currency falls short.
    EXPECT_EQ(Held(hardCurrency), 5);
    EXPECT_EQ(Held(banana), 0);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(popup->IsShowing());
}

TEST_F(BuyWithHardCurrencyScreenTest, ANeedOfHardCurrencyItselfGoesStraightToTheShop) {
    // Hard currency cannot be bought with itself, so Show goes to the shop at once, with no click
    // and without opening the popup.
    Offer({ItemReward(hardCurrency, 4, ItemSource::BoughtWithHardCurrency)});
    EXPECT_FALSE(popup->IsShowing());
    EXPECT_EQ(shops, std::vector<std::string>{"Job start: Hut"});
}

TEST_F(BuyWithHardCurrencyScreenTest, ClosingRunsTheCloseActionOnceAndNoNeedsCostOne) {
    // An empty list adds up to 0, which is raised to the lowest price of 1.
    Offer({});
    EXPECT_EQ(popup->PrimeCurrencyNeeded(), 1);
    Click("CloseButton");
    // This tap reaches a popup that has already closed, and it must not run the close action a
    // second time.
    Click("Background");
    EXPECT_EQ(journal, std::vector<std::string>{"close"});
    EXPECT_FALSE(popup->IsShowing());
}

TEST_F(BuyWithHardCurrencyScreenTest, ShowingTwiceKeepsOneFindResourceListenerPerTile) {
    std::vector<const canopy::ItemType*> found;
    BuyWithHardCurrencyScreen::FindResource = [&](const canopy::ItemType* type) { found.push_back(type); };
    Offer({ItemReward(banana, 1, ItemSource::BoughtWithHardCurrency)});
    // Shown again without closing in between, so the tile of the first showing has to be replaced
    // or reused rather than added to.
    Offer({ItemReward(banana, 3, ItemSource::BoughtWithHardCurrency)});
    ASSERT_EQ(popup->CostTiles().size(), 1u);
    // Dispatched by hand in place of a tap on the tile. A listener left from the first showing
    // would make the list hold banana twice.
    popup->CostTiles().front()->FindResourceClickedSignal.Dispatch(banana);
    EXPECT_EQ(found, std::vector<const canopy::ItemType*>{banana});
    BuyWithHardCurrencyScreen::FindResource = nullptr;
}

}  // namespace
