// The kitchen: the speed-up price table, a recipe dropped (started, or
// refused with its label), a finished slot claimed into the last free unit
// of the backpack, a slot sped up for Suns, an extra slot bought, and the
// idle state's converter route through the panel.

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EventBus.h"
#include "game/economy/ResourceConverterEntity.h"
#include "game/economy/ResourceConverterEntityType.h"
#include "game/states/DefaultState.h"
#include "game/states/ResourceConverterState.h"
#include "game/states/StatesFixture.h"
#include "game/ui/screens/LabelScreen.h"
#include "game/ui/screens/LabelScreenItem.h"
#include "game/ui/screens/ResourceConverterScreen.h"
#include "game/views/ResourceConverterEntityView.h"

namespace {

using canopy::ResourceConverterState;
using nlohmann::json;

// The exponent below 1 flattens the price. 300 s are 5 minutes, 5 ^ 0.45 is about 2.06, so 3 Suns;
// 3600 s are 60 minutes, 60 ^ 0.45 is about 6.31, so 7. Twelve times the wait costs little more
// than twice as much. Rounding up makes one second past a minute cost 2 and keeps a started minute
// from being free.
TEST(ResourceConverterSpeedUp, ThePriceGrowsSlowerThanTheTimeLeft) {
    struct Case {
        float seconds;
        int price;
    };
    // ceil((minutes) ^ 0.45); nothing left costs nothing.
    const Case cases[] = {{0.0f, 0}, {-5.0f, 0}, {30.0f, 1}, {60.0f, 1}, {61.0f, 2}, {300.0f, 3}, {3600.0f, 7}};
    for (const Case& c : cases) EXPECT_EQ(ResourceConverterState::SpeedUpPrice(c.seconds), c.price) << c.seconds << " s";
}

using states_test::Node;

constexpr const char* BREAD = "cccccccc-0000-4000-8000-000000000501";
constexpr const char* LOCKED_CAKE = "cccccccc-0000-4000-8000-000000000502";
constexpr const char* KITCHEN = "cccccccc-0000-4000-8000-000000000503";

// Each test plays the player by dispatching the signals of the panel, and the entered state
// answers them. The outcome is then read from the kitchen's queue, the inventory, the floating
// labels, the popup and the recorded analytics events. The constructor builds the whole chain:
// item and converter assets, the entity in the world, a view linked to it, then the screens on one
// canvas.
class ResourceConverterStateTest : public ::testing::Test, protected states_test::StatesFixture {
protected:
    ResourceConverterStateTest() {
        runtime->Rendering().SetRenderer(std::make_unique<engine::NullRenderer>(engine::Vector2Int(540, 960)));
        // Bread: 3 wood, 300 s. The cake waits for level 5, so it has no tile.
        Asset<canopy::ItemType>("Items/Bread", {{"$type", "ItemType"}, {"guid", BREAD}, {"InventoryType", "Backpack"},
                                                {"TimeToProduce", 300},
                                                {"ChildItems", {{{"itemType", WOOD}, {"amount", 3}}}}});
        Asset<canopy::ItemType>("Items/Cake", {{"$type", "ItemType"}, {"guid", LOCKED_CAKE}, {"RequiredLevel", 5}});
        // A third slot costs 4 stone; there are three at most.
        type = Asset<canopy::ResourceConverterEntityType>(
            "Entities/Converters/Kitchen",
            {{"$type", "ResourceConverterEntityType"}, {"guid", KITCHEN}, {"Title", "Kitchen"}, {"BaseSlots", 2},
             {"MaxSlots", 3}, {"PossibleItems", {BREAD, LOCKED_CAKE}}, {"ItemSource", "Kitchen"},
             {"UpgradeSlotCosts", {{{"Cost", {{{"itemType", STONE}, {"amount", 4}}}}}}}});
        kitchen = std::dynamic_pointer_cast<canopy::ResourceConverterEntity>(type->CreateEntity({1, 1}, "kitchen-view"));
        world->AddStaticEntity(kitchen);
        engine::SceneObject* object = engine::SceneObject::CreateIn(runtime->Scenes().CreateScene("Area1"), "Kitchen");
        // The kitchen stands away from the origin, so a label left at the origin fails
        // ExpectLabelAtKitchen.
        object->localPosition = engine::Vector3(3.0f, 0.0f, 2.0f);
        view = object->AddComponent<canopy::ResourceConverterEntityView>();
        view->LinkModel(kitchen);

        engine::SceneObject* canvas = MakeCanvas();
        screen = Screen<canopy::ResourceConverterScreen>("Tests/Converter", Panel(), canvas);
        labels = MakeLabels(canvas);
        MakePopupWithButtons(canvas);
        Frames(1);
    }

    // The template has a single Slot node and a single Recipe node, both inactive. The tests count
    // two or three slot tiles from it, so the number of nodes here says nothing about the number
    // of tiles shown.
    static json Panel() {
        json slot = Node("Slot", {{{"$type", "ResourceConverterSlotItem"}}},
                         {Node("Button", {{{"$type", "Image"}}, {{"$type", "AnimatedButton"}}}), Node("Title", {{{"$type", "Text"}}}),
                          Node("Timer", {{{"$type", "Text"}}}),
                          Node("SpeedUp", {{{"$type", "Image"}}, {{"$type", "AnimatedButton"}}}, {Node("Price", {{{"$type", "Text"}}})})});
        slot["active"] = false;
        json buy = Node("BuySlot", {{{"$type", "Image"}}, {{"$type", "AnimatedButton"}}}, {Node("Price", {{{"$type", "Text"}}})});
        json recipe = Node("Recipe", {{{"$type", "Image"}}, {{"$type", "DraggableItemWidget"}}},
                           {Node("Draggable", json::array(), {Node("Icon", {{{"$type", "Image"}}})})});
        recipe["active"] = false;
        // The content path starts below the template's root, so it leaves out "Converter". It has
        // to follow when Panel, Recipes or Content is renamed or moved.
        json recipes = Node("Recipes", {{{"$type", "ScrollView"}, {"content", "Panel/Recipes/Content"}, {"horizontal", true}}},
                            {Node("Content", json::array(), {recipe})});
        json root = Node("Converter", {{{"$type", "ResourceConverterScreen"}}},
                         {Node("Background", {{{"$type", "Image"}}, {{"$type", "Button"}}}), Node("DropArea"),
                          Node("Panel", json::array(), {Node("Title", {{{"$type", "Text"}}}), Node("Slots", json::array(), {slot, buy}), recipes})});
        // Index 0 is overwritten, which relies on Node putting its RectTransform before the listed
        // components. Were the screen component first, it would be lost here. The anchors from 0
        // to 1 with no size delta stretch the root over its whole parent.
        root["components"][0] = {{"$type", "RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}};
        return root;
    }

    canopy::AbstractState* Current() const { return fsm->CurrentState(); }
    // Yields null when another state is current after the frame, so a caller can assert on the
    // result before sending signals to the panel.
    ResourceConverterState* Enter() {
        fsm->GotoState<ResourceConverterState>(view);
        Frames(1);
        return dynamic_cast<ResourceConverterState*>(Current());
    }
    // The label floated last, at the kitchen.
    void ExpectLabelAtKitchen(std::size_t before, const std::string& context) {
        // The count is asserted first because back() on an empty list is undefined. A failed
        // ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(labels->Labels().size(), before + 1) << context;
        EXPECT_EQ(labels->Labels().back()->worldPosition, view->GetSceneObject().WorldPosition()) << context;
    }
    // Writes the queue front first as one word per slot, so a single comparison covers order,
    // content and progress. A finished bread followed by an empty slot reads "Bread:done -".
    std::string Slots() const {
        std::string text;
        for (const auto& slot : kitchen->Queue()) {
            if (!text.empty()) text += " ";
            text += slot.ItemType ? slot.ItemType->Name() + (slot.IsComplete() ? ":done" : ":running") : "-";
        }
        return text;
    }

    // The raw pointers here own nothing. Only the kitchen is held by a shared pointer, which lets
    // the tests set its queue directly.
    const canopy::ResourceConverterEntityType* type = nullptr;
    std::shared_ptr<canopy::ResourceConverterEntity> kitchen;
    canopy::ResourceConverterEntityView* view = nullptr;
    canopy::ResourceConverterScreen* screen = nullptr;
    canopy::LabelScreen* labels = nullptr;
};

// Bread takes 3 wood, so 5 wood leave 2 once it starts, and 2 wood are one short. The two refusals
// differ: missing inputs bring both a label and the popup, while a full queue brings the label
// alone, even with the wood at hand.
TEST_F(ResourceConverterStateTest, ADroppedRecipeStartsWhenAllIsThereAndIsRefusedWithItsLabelOtherwise) {
    struct Case {
        const char* name;
        int wood;
        bool slotsBusy;
        bool started;
        bool label;
        bool popup;
    };
    const Case cases[] = {
        {"all inputs held", 5, false, true, false, false},
        {"one wood short", 2, false, false, true, true},
        {"no free slot, inputs held", 5, true, false, true, false},
    };
    for (const Case& c : cases) {
        // Both slots are emptied for each row, otherwise the bread started in the first row would
        // still occupy one in the next.
        kitchen->converterQueue.assign(2, {});
        // Time is left on both, so they count as running rather than finished and neither can take
        // the new recipe.
        if (c.slotsBusy) kitchen->converterQueue.assign(2, {Item(BREAD), 100.0f});
        // Whatever wood remains from the previous row is taken out before the row's amount goes
        // in, so the count held is exactly the one in the table.
        world->Inventory.Remove(Item(WOOD), Held(WOOD), canopy::ItemSource::Unknown);
        world->Inventory.Add(Item(WOOD), c.wood, canopy::ItemSource::Unknown);
        ResourceConverterState* state = Enter();
        ASSERT_NE(state, nullptr) << c.name;
        const std::size_t labelsBefore = labels->Labels().size();
        const std::string before = Slots();
        screen->ResourceDroppedSignal.Dispatch(Item(BREAD));
        Frames(1);
        // The recipe goes into the first slot and the second stays empty. A refused one must leave
        // the text exactly as it was before the drop.
        EXPECT_EQ(Slots(), c.started ? "Bread:running -" : before) << c.name;
        EXPECT_EQ(Held(WOOD), c.started ? c.wood - 3 : c.wood) << c.name;
        if (c.label) ExpectLabelAtKitchen(labelsBefore, c.name);
        else EXPECT_EQ(labels->Labels().size(), labelsBefore) << c.name;
        EXPECT_EQ(popup->IsShowing(), c.popup) << c.name;
        // An open popup would still be showing in the next row and spoil its check.
        if (popup->IsShowing()) popup->Hide();
        EXPECT_EQ(Recorded("resourceConverterStarted"), c.started) << c.name;
        // Without this the start event of the first row would still be found in the rows that
        // expect none.
        analytics->events.clear();
        fsm->GotoState<canopy::DefaultState>();
        Frames(1);
    }
}

TEST_F(ResourceConverterStateTest, AFinishedSlotIsClaimedIntoTheLastFreeUnitAndAFullBackpackRefusesIt) {
    // Zero seconds left makes both breads finished from the start, so each can be claimed without
    // running any time.
    kitchen->converterQueue = {{Item(BREAD), 0.0f}, {Item(BREAD), 0.0f}};
    // 99 stones leave the backpack room for one more unit. The first bread takes it, so the second
    // claim meets a full backpack.
    world->Inventory.Add(Item(STONE), 99, canopy::ItemSource::Unknown);
    Enter();
    screen->QueueSlotClickedSignal.Dispatch(0);
    EXPECT_EQ(Held(BREAD), 1);
    EXPECT_EQ(Slots(), "Bread:done -") << "the emptied slot goes to the back";

    const std::size_t labelsBefore = labels->Labels().size();
    // Index 0 is right again: claiming moved the second bread to the front. The refusal must keep
    // that bread finished in its slot, so nothing is lost.
    screen->QueueSlotClickedSignal.Dispatch(0);
    EXPECT_EQ(Held(BREAD), 1);
    EXPECT_EQ(Slots(), "Bread:done -");
    ExpectLabelAtKitchen(labelsBefore, "backpack full");
}

TEST_F(ResourceConverterStateTest, ARunningSlotIsNotClaimedButSpedUpForItsPriceInSuns) {
    kitchen->converterQueue = {{Item(BREAD), 3600.0f}, {}};
    world->Inventory.Add(Item(HARD_CURRENCY_GUID), 10, canopy::ItemSource::Unknown);
    // Read after the 10 Suns are added, so the check below measures only what the speed-up took,
    // whatever the world held before.
    const int suns = Held(HARD_CURRENCY_GUID);
    Enter();
    screen->QueueSlotClickedSignal.Dispatch(0);
    EXPECT_EQ(Slots(), "Bread:running -");
    // 3600 seconds left cost 7 Suns, which the 10 added above cover. The slot is finished at once
    // but not claimed.
    screen->SlotSpeedUpClickedSignal.Dispatch(0);
    EXPECT_EQ(Slots(), "Bread:done -");
    EXPECT_EQ(Held(HARD_CURRENCY_GUID), suns - 7);

    // Too few Suns: the shop opens.
    world->Inventory.Remove(Item(HARD_CURRENCY_GUID), Held(HARD_CURRENCY_GUID), canopy::ItemSource::Unknown);
    // The second slot is used because the first still holds the bread finished above. Its price is
    // 7 Suns again, now with none held.
    kitchen->converterQueue[1] = {Item(BREAD), 3600.0f};
    canopy::ShopScreen* shop = MakeShop(MakeCanvas());
    Frames(1);
    screen->SlotSpeedUpClickedSignal.Dispatch(1);
    EXPECT_EQ(Slots(), "Bread:done Bread:running");
    EXPECT_TRUE(shop->IsShowing());
    EXPECT_TRUE(Recorded("uiShopOpened:resource converter: Kitchen, speed up convert item: "));
}

// The third slot costs 4 stone. With none the purchase is refused with a label and the popup; with
// 6 it goes through and 2 remain.
TEST_F(ResourceConverterStateTest, AnExtraSlotIsBoughtWithItsItemsUpToTheMaximum) {
    Enter();
    ASSERT_TRUE(screen->IsBuySlotShown());
    const std::size_t labelsBefore = labels->Labels().size();
    screen->BuySlotClickedSignal.Dispatch();
    EXPECT_EQ(kitchen->SlotCount(), 2) << "no stone yet";
    ExpectLabelAtKitchen(labelsBefore, "too few stones");
    EXPECT_TRUE(popup->IsShowing());
    popup->Hide();

    world->Inventory.Add(Item(STONE), 6, canopy::ItemSource::Unknown);
    screen->BuySlotClickedSignal.Dispatch();
    Frames(1);
    EXPECT_EQ(kitchen->SlotCount(), 3);
    EXPECT_EQ(Held(STONE), 2);
    EXPECT_EQ(screen->SlotTiles().size(), 3u);
    EXPECT_FALSE(screen->IsBuySlotShown()) << "the converter has all its slots";
    // The signal is sent directly, past the button that is now hidden, and the slot count must
    // still stay at 3.
    screen->BuySlotClickedSignal.Dispatch();
    EXPECT_EQ(kitchen->SlotCount(), 3);
}

// The two reports differ in their timing. The recipe's event waits until the popup is closed, the
// slot's event goes out as the popup opens, and closing it then must add nothing.
TEST_F(ResourceConverterStateTest, ARefusedRecipeIsReportedWhenThePopupClosesARefusedSlotWhenItOpens) {
    Enter();
    screen->ResourceDroppedSignal.Dispatch(Item(BREAD));
    ASSERT_TRUE(popup->IsShowing());
    EXPECT_FALSE(Recorded("resourceConverterNotStartedInsufficientResources")) << "the player has not answered yet";
    // The close button is pressed instead of calling Hide, since the event is expected as the
    // player's answer.
    Press(popup->GetSceneObject().FindByPath("CloseButton"));
    EXPECT_TRUE(Recorded("resourceConverterNotStartedInsufficientResources"));

    analytics->events.clear();
    screen->BuySlotClickedSignal.Dispatch();
    ASSERT_TRUE(popup->IsShowing());
    EXPECT_TRUE(Recorded("resourceConverterSlotNotBoughtInsufficientResources")) << "sent as the popup opens";
    Press(popup->GetSceneObject().FindByPath("CloseButton"));
    // The events are counted, because asking whether one was recorded would not notice a second.
    EXPECT_EQ(std::count(analytics->events.begin(), analytics->events.end(),
                         "resourceConverterSlotNotBoughtInsufficientResources"),
              1)
        << "and not again as it closes";
}

TEST_F(ResourceConverterStateTest, ATapOnTheKitchenOpensItsPanelWithTheUnlockedRecipesAndTheBackgroundLeaves) {
    // The tap on an entity is routed by the idle state, so that state has to be current before the
    // signal is dispatched.
    fsm->GotoState<canopy::DefaultState>();
    Frames(1);
    canopy::EventBus::StaticEntityClickedSignal.Dispatch(view);
    Frames(1);
    ASSERT_NE(dynamic_cast<ResourceConverterState*>(Current()), nullptr);
    EXPECT_TRUE(screen->IsShowing());
    EXPECT_EQ(screen->Entity(), kitchen.get());
    ASSERT_EQ(screen->RecipeTiles().size(), 1u) << "the cake is still locked";
    EXPECT_EQ(screen->RecipeTiles()[0]->GetSceneObject().Name(), "Bread");
    EXPECT_EQ(screen->SlotTiles().size(), 2u);
    // Opening the panel also marks this kind of converter as visited in the world's progression.
    EXPECT_TRUE(world->Progression.HasKey(type->VisitedProgressionKey()));

    // The click goes through the real button, so this covers its wiring to the screen and the way
    // back to idle.
    screen->GetSceneObject().FindByPath("Background")->GetComponent<engine::Button>()->Click();
    Frames(1);
    EXPECT_NE(dynamic_cast<canopy::DefaultState*>(Current()), nullptr);
    EXPECT_FALSE(screen->IsShowing());
}

}  // namespace
