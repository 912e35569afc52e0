// The store: an offer bought, or refused for its price (the buy-missing
// popup, reported as it opens, the label when it is closed) or for goods
// that would fill the backpack; the early restock's price and payment; the
// screen's tiles (a bought offer's empty look, a price not held in the soft
// red); and the idle state's route into the store and back.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/EventBus.h"
#include "game/economy/StoreEntity.h"
#include "game/economy/StoreEntityType.h"
#include "game/services/Localization.h"
#include "game/states/DefaultState.h"
#include "game/states/StatesFixture.h"
#include "game/states/StoreState.h"
#include "game/ui/screens/AlertScreen.h"
#include "game/ui/screens/LabelScreen.h"
#include "game/ui/screens/LabelScreenItem.h"
#include "game/ui/screens/StoreScreen.h"
#include "game/ui/widgets/AnimatedButton.h"
#include "game/ui/widgets/AnimatedButtonMediator.h"
#include "game/views/StoreEntityView.h"

namespace {

using canopy::StoreItem;
using canopy::StoreState;
using nlohmann::json;

// The price is the wait in minutes raised to 0.45 and rounded up, so it climbs fast at first and
// then flattens. 480 minutes give about 16.1 and so cost 17, where 600 seconds give about 2.8 and
// cost 3; no wait costs nothing.
TEST(StoreRestockPrice, GrowsSlowerThanTheTimeLeft) {
    struct Case {
        float seconds;
        int suns;
    };
    // ceil(minutes ^ 0.45): ten minutes away costs 3.
    const Case cases[] = {{0.0f, 0}, {60.0f, 1}, {600.0f, 3}, {8.0f * 3600.0f, 17}};
    for (const Case& c : cases) EXPECT_EQ(StoreState::RestockPrice(c.seconds), c.suns) << c.seconds << " s";
}

using states_test::Button;
using states_test::Node;
using states_test::TextNode;

constexpr const char* COIN = "cccccccc-0000-4000-8000-000000000601";
constexpr const char* SAPLING = "cccccccc-0000-4000-8000-000000000602";
constexpr const char* STALL = "cccccccc-0000-4000-8000-000000000603";

// One stall with two offers, its view in an area scene, and the screens the store can raise. The
// world, the state machine, the popup and the analytics record come from StatesFixture; the
// constructor adds the rest on top, so each test begins outside the store with everything ready to
// enter it.
class StoreStateTest : public ::testing::Test, protected states_test::StatesFixture {
protected:
    StoreStateTest() {
        runtime->Rendering().SetRenderer(std::make_unique<engine::NullRenderer>(engine::Vector2Int(540, 960)));
        // Both items are registered before the stall's type, whose JSON names them by guid. The
        // coin belongs to no inventory section, so coins take no room: 96 stones with 9 coins
        // still leave space for 3 saplings out of 100.
        Asset<canopy::ItemType>("Items/Coin", {{"$type", "ItemType"}, {"guid", COIN}, {"InventoryType", "None"},
                                               {"OverrideHardCurrencyValue", 1}});
        Asset<canopy::ItemType>("Items/Sapling", {{"$type", "ItemType"}, {"guid", SAPLING}, {"InventoryType", "Backpack"},
                                                  {"OverrideHardCurrencyValue", 2}});
        type = Asset<canopy::StoreEntityType>(
            "Entities/Stores/Stall", {{"$type", "StoreEntityType"}, {"guid", STALL}, {"Title", "Stall"}, {"BaseSlots", 0},
                                      {"PossibleItems", {SAPLING}}, {"ItemSource", "Garden"}, {"Currency", COIN},
                                      {"TimeToRestockInHours", 8.0}});
        store = std::dynamic_pointer_cast<canopy::StoreEntity>(type->CreateEntity({0, 0}, "stall-view"));
        // Three saplings for 5 coins, one for 2.
        store->Slots = {Offer(3, 5), Offer(1, 2)};
        // Ten minutes in seconds, which the tests below rely on twice: for the restock price of 3
        // and for the timer text 10m 0s.
        store->TimeToRefresh = 600.0f;
        world->AddStaticEntity(store);
        // The view is linked to its model before a test runs, because the state and the click
        // signals receive the view and reach the store through it.
        engine::SceneObject* object = engine::SceneObject::CreateIn(runtime->Scenes().CreateScene("Area1"), "Stall");
        view = object->AddComponent<canopy::StoreEntityView>();
        view->LinkModel(store);

        engine::Scene& game = *runtime->Scenes().GetScene("Game");
        alert = engine::SceneObject::CreateIn(game, "AlertScreen")->AddComponent<canopy::AlertScreen>();
        engine::SceneObject* canvas = MakeCanvas();
        MakePopupWithButtons(canvas);
        screen = Screen<canopy::StoreScreen>("Tests/Store", Panel(), canvas);
        labels = MakeLabels(canvas);
        Frames(1);
    }

    std::shared_ptr<StoreItem> Offer(int saplings, int coins) {
        return std::make_shared<StoreItem>(Item(SAPLING), saplings, Item(COIN), coins, canopy::ItemSource::Garden);
    }

    // A small store panel as template JSON. The node names matter: the tests look up Full, Empty,
    // Background and Panel/CloseButton by path, so a name changed here has to change there as
    // well.
    static json Panel() {
        json slot = Node("Slot", {{{"$type", "Image"}}, {{"$type", "AnimatedButton"}}, {{"$type", "StoreScreenItem"}}},
                         {Node("Full", json::array(),
                               {Node("Icon", {{{"$type", "Image"}}}), TextNode("Amount"),
                                Node("Price", json::array(), {TextNode("Cost"), Node("Currency", {{{"$type", "Image"}}})})}),
                          Node("Empty", json::array(), {TextNode("Label")})});
        // The single slot is a pattern and starts inactive; with two offers the screen shows tiles
        // named Slot0 and Slot1.
        slot["active"] = false;
        json root = Node(
            "Store", {{{"$type", "StoreScreen"}}},
            {Button("Background"),
             Node("Panel", json::array(),
                  {Button("CloseButton"), Node("Keeper", json::array(), {TextNode("Title"), TextNode("Speech")}),
                   Node("Slots", json::array(), {slot}), Node("Coins", json::array(), {TextNode("Amount")}),
                   Node("Restock", json::array(), {TextNode("Timer"), Button("RefreshNow", {TextNode("Price")})})})});
        // Anchors from (0, 0) to (1, 1) with no size delta stretch the root over its whole parent.
        // Writing index 0 replaces the component there, so this relies on Node putting a
        // RectTransform ahead of the StoreScreen passed in.
        root["components"][0] = {{"$type", "RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}};
        return root;
    }

    // Enters the store with the stall's view and runs a frame. The cast gives null if the state
    // machine ended up in another state, which a caller can assert on.
    StoreState* Enter() {
        fsm->GotoState<StoreState>(view);
        Frames(1);
        return dynamic_cast<StoreState*>(fsm->CurrentState());
    }
    // Removes all that is held before adding, so the result is the amount given, whatever an
    // earlier case left behind.
    void SetHeld(const char* guid, int amount) {
        world->Inventory.Remove(Item(guid), Held(guid), canopy::ItemSource::Unknown);
        world->Inventory.Add(Item(guid), amount, canopy::ItemSource::Unknown);
    }
    // The text of the newest label, or an empty string when no label was made or it has no Text
    // node.
    std::string LastLabel() const {
        if (labels->Labels().empty()) return std::string();
        const engine::SceneObject* text = labels->Labels().back()->GetSceneObject().FindByPath("Text");
        return text ? text->GetComponent<engine::Text>()->GetText() : std::string();
    }

    const canopy::StoreEntityType* type = nullptr;
    std::shared_ptr<canopy::StoreEntity> store;
    canopy::StoreEntityView* view = nullptr;
    canopy::StoreScreen* screen = nullptr;
    canopy::LabelScreen* labels = nullptr;
    canopy::AlertScreen* alert = nullptr;
};

TEST_F(StoreStateTest, AnOfferIsBoughtWhenItsPriceIsHeldAndItsGoodsLeaveRoom) {
    struct Case {
        const char* name;
        int stones;  // the backpack holds 100
        int coins;
        bool bought;
        bool alert;
        bool popup;
    };
    // The offer is 3 saplings for 5 coins. 96 stones make 99 and are accepted; 97 make 100 and are
    // refused, so the total has to stay below the limit. 4 coins fall one short, and 5 suffice and
    // leave none.
    const Case cases[] = {
        {"one unit less than full", 96, 9, true, false, false},
        {"would fill the backpack exactly", 97, 9, false, true, false},
        {"price missing", 0, 4, false, false, true},
        {"price held exactly", 0, 5, true, false, false},
    };
    for (const Case& c : cases) {
        // Fresh offers for every case, as a purchase marks its offer bought.
        store->Slots = {Offer(3, 5), Offer(1, 2)};
        SetHeld(STONE, c.stones);
        SetHeld(COIN, c.coins);
        SetHeld(SAPLING, 0);
        ASSERT_NE(Enter(), nullptr) << c.name;
        // The signal is raised directly with the offer's pointer, without a tile, and its handlers
        // run at once, so the results are read without a frame in between.
        screen->BuyItemClickedSignal.Dispatch(store->Slots[0].get());
        EXPECT_EQ(store->Slots[0]->IsBought, c.bought) << c.name;
        EXPECT_EQ(Held(SAPLING), c.bought ? 3 : 0) << c.name;
        EXPECT_EQ(Held(COIN), c.bought ? c.coins - 5 : c.coins) << c.name;
        EXPECT_EQ(Recorded("storeItemBought"), c.bought) << c.name;
        EXPECT_EQ(alert->IsShowing(), c.alert) << c.name;
        EXPECT_EQ(popup->IsShowing(), c.popup) << c.name;
        // Whatever the case opened or recorded is cleared, and the store is left, so the next case
        // cannot pass on leftovers.
        alert->Hide();
        popup->Hide();
        analytics->events.clear();
        fsm->GotoState<canopy::DefaultState>();
        Frames(1);
    }
}

TEST_F(StoreStateTest, AMissingPriceIsReportedAsThePopupOpensAndClosingItFloatsTheLabel) {
    SetHeld(COIN, 1);
    Enter();
    screen->BuyItemClickedSignal.Dispatch(store->Slots[0].get());
    ASSERT_TRUE(popup->IsShowing());
    EXPECT_TRUE(Recorded("storeItemNotBoughtInsufficientResources")) << "sent before the player answers";
    EXPECT_FALSE(Recorded("storeItemInsufficientResourcesBought"));
    ASSERT_EQ(popup->ResourcesNeeded().size(), 1u);
    // The price is 5 and 1 coin is held, so the popup asks for the 4 missing ones and not the full
    // price.
    EXPECT_EQ(popup->ResourcesNeeded()[0].Amount(), 4);

    const std::size_t before = labels->Labels().size();
    Press(popup->GetSceneObject().FindByPath("CloseButton"));
    EXPECT_FALSE(popup->IsShowing());
    ASSERT_EQ(labels->Labels().size(), before + 1);
    EXPECT_EQ(LastLabel(), canopy::Localization::GetTranslation("UI/Label/NotEnoughResources"));
    EXPECT_FALSE(store->Slots[0]->IsBought);
    EXPECT_EQ(Held(COIN), 1);
}

TEST_F(StoreStateTest, AnEarlyRestockTenMinutesAwayCostsThreeSunsAndRenewsEveryOffer) {
    SetHeld(HARD_CURRENCY_GUID, 5);
    store->Slots[0]->IsBought = true;
    // Kept for comparing addresses alone; the restock puts a new offer in the slot, so this
    // pointer must not be followed afterwards.
    const StoreItem* old = store->Slots[0].get();
    Enter();
    EXPECT_EQ(screen->RefreshPriceText(), "3");
    screen->RefreshNowClickedSignal.Dispatch();
    EXPECT_EQ(Held(HARD_CURRENCY_GUID), 2);
    EXPECT_NE(store->Slots[0].get(), old);
    EXPECT_FALSE(store->Slots[0]->IsBought);
    // The timer starts over at the type's 8 hours, 28800 seconds, which is why the next early
    // restock costs far more than the first.
    EXPECT_FLOAT_EQ(store->TimeToRefresh, 8.0f * 3600.0f);

    // Too few Suns now (8 hours cost 17): the shop is offered, nothing restocks.
    const StoreItem* kept = store->Slots[0].get();
    canopy::ShopScreen* shop = MakeShop(MakeCanvas());
    Frames(1);
    screen->RefreshNowClickedSignal.Dispatch();
    EXPECT_EQ(Held(HARD_CURRENCY_GUID), 2);
    EXPECT_EQ(store->Slots[0].get(), kept);
    EXPECT_TRUE(Recorded("uiShopOpened"));
    EXPECT_TRUE(shop->IsShowing()) << "the shop sells the missing Suns";
}

TEST_F(StoreStateTest, ABoughtOfferShowsTheEmptyLookAndAPriceNotHeldShowsInTheSoftRed) {
    // 6 coins cover either offer, at 5 or 2, but not both: after the first purchase 1 is left.
    SetHeld(COIN, 6);
    Enter();
    const auto& tiles = screen->SlotTiles();
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_EQ(tiles[0]->GetSceneObject().Name(), "Slot0");
    EXPECT_EQ(tiles[1]->GetSceneObject().Name(), "Slot1");
    EXPECT_EQ(tiles[0]->CostText()->GetText(), "5");
    EXPECT_EQ(tiles[0]->AmountText()->GetText(), "x3");
    EXPECT_EQ(tiles[0]->CostText()->color, engine::Vector4(1.0f)) << "6 coins pay for it";

    // Pressing the tile itself runs the whole way from its button to the purchase, which the tests
    // above enter halfway by raising the screen's signal.
    Press(&tiles[0]->GetSceneObject());
    ASSERT_TRUE(store->Slots[0]->IsBought);
    EXPECT_TRUE(tiles[0]->ShowsEmpty());
    EXPECT_FALSE(tiles[0]->GetSceneObject().FindByPath("Full")->ActiveSelf());
    EXPECT_TRUE(tiles[0]->GetSceneObject().FindByPath("Empty")->ActiveSelf());
    EXPECT_FALSE(tiles[1]->ShowsEmpty());
    // One coin left: the other offer's price (2) is refreshed in the soft red.
    EXPECT_EQ(tiles[1]->CostText()->color, tiles[1]->insufficientResourcesColor);

    Press(&tiles[0]->GetSceneObject());
    EXPECT_EQ(Held(SAPLING), 3) << "a sold-out tile sells nothing";
}

TEST_F(StoreStateTest, ATapOnTheStallOpensItsPanelAndTheCloseOrBackgroundButtonLeaves) {
    struct Case {
        bool storeSignal;  // else the static entities' one, which the views raise
        const char* leaveBy;
    };
    // Each way in is paired with a different way out, so two passes cover both click signals and
    // both buttons.
    const Case cases[] = {{false, "Panel/CloseButton"}, {true, "Background"}};
    for (const Case& c : cases) {
        fsm->GotoState<canopy::DefaultState>();
        Frames(1);
        if (c.storeSignal) canopy::EventBus::StoreEntityClickedSignal.Dispatch(view);
        else canopy::EventBus::StaticEntityClickedSignal.Dispatch(view);
        Frames(1);
        ASSERT_NE(dynamic_cast<StoreState*>(fsm->CurrentState()), nullptr) << c.leaveBy;
        EXPECT_TRUE(screen->IsShowing()) << c.leaveBy;
        EXPECT_EQ(screen->Entity(), store.get()) << c.leaveBy;
        EXPECT_EQ(screen->TimerText(), "10m 0s") << c.leaveBy;
        // Entering the store also records the visit in the world's progression, under a key taken
        // from the stall's type.
        EXPECT_TRUE(world->Progression.HasKey(type->VisitedProgressionKey())) << c.leaveBy;

        Press(screen->GetSceneObject().FindByPath(c.leaveBy));
        EXPECT_NE(dynamic_cast<canopy::DefaultState*>(fsm->CurrentState()), nullptr) << c.leaveBy;
        EXPECT_FALSE(screen->IsShowing()) << c.leaveBy;
    }
}

}  // namespace
