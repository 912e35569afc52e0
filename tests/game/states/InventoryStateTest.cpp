// The backpack's state: a drop kept to what is held, the backpack upgrade
// through the upgrade popup, and the way in from the HUD's Backpack button
// (idle or watering) and out by the close button.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ScopedConnection.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/economy/Inventory.h"
#include "game/services/Localization.h"
#include "game/states/DefaultState.h"
#include "game/states/InventoryState.h"
#include "game/states/StatesFixture.h"
#include "game/states/WaterState.h"
#include "game/ui/hud/InventoryButtonScreen.h"
#include "game/ui/screens/InventoryScreen.h"
#include "game/ui/screens/UpgradeScreen.h"
#include "game/ui/widgets/AnimatedButton.h"
#include "tests/game/ui/HudFixture.h"

namespace {

using namespace canopy;
using hud_test::Button;
using hud_test::Image;
using hud_test::Label;
using hud_test::Node;
using nlohmann::json;

constexpr Inventory::InventoryType BACKPACK = Inventory::InventoryType::Backpack;
// Fibre and the two progression keys get ids of their own so they can't match a fixture item. The
// KEY progression key is named as Fibre's delete requirement and is never set in these tests,
// which is what keeps Fibre locked.
constexpr const char* FIBRE = "cccccccc-0000-4000-8000-0000000000f1";
constexpr const char* KEY = "cccccccc-0000-4000-8000-0000000000f2";
constexpr const char* TUTORIAL = "cccccccc-0000-4000-8000-0000000000f3";

// Builds the three screens under one canvas in the constructor, so each test starts with fresh
// screens and the world, state machine and analytics of the states fixture. Node names double as
// the paths that Press takes, so renaming a node here breaks the presses below.
class InventoryStateTest : public ::testing::Test, protected states_test::StatesFixture {
protected:
    InventoryStateTest() {
        content_.Write("Texts/Languages.json", json::array({{{"name", "English"}, {"code", "en"}}}));
        // The capacity line is this template filled in, so five stones in a backpack of a hundred
        // read "5/100".
        content_.Write("Texts/English.json", {{"UI/Screen/Inventory/Capacity/Status", "{current}/{max}"}});
        Localization::Reset();
        runtime->Rendering().SetRenderer(std::make_unique<engine::NullRenderer>(engine::Vector2Int(540, 960)));
        canvas = engine::SceneObject::CreateIn(runtime->Scenes().CreateScene("Screens"), "Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        // The tile and the chooser both sit under Items. A shown tile is found by its item's name,
        // as in "Items/Stone", while the chooser keeps the name DeleteWidget.
        json tile = Node("Item", {Image(), {{"$type", "AnimatedButton"}}, {{"$type", "InventoryScreenItem"}}},
                         {Node("Icon", {Image()}, {Label("Glyph")}), Label("Amount")});
        json chooser = Node("DeleteWidget", {{{"$type", "InventoryDeleteWidget"}}},
                            {Label("Header"), Node("Icon", {Image()}, {Label("Glyph")}), Label("Amount"),
                             Button("AddButton"), Button("RemoveButton"), Button("DeleteButton")});
        // The button and offImage paths start at the screen's root, not at the tab itself, so the
        // Organics tab points at "Panel/Tabs/Organics" and "Panel/Tabs/Organics/Off".
        json tabs = json::array();
        for (const char* name : {"All", "Meals", "Organics", "Tools"})
            tabs.push_back(Node(name, {{{"$type", "AnimatedButton"}},
                                       {{"$type", "TabComponent"}, {"button", std::string("Panel/Tabs/") + name},
                                        {"offImage", std::string("Panel/Tabs/") + name + "/Off"}}},
                                {Node("Off", {Image()})}));
        screen = Make<InventoryScreen>(
            "InventoryScreen",
            {Button("Background"),
             Node("Panel", json::array(),
                  {Button("CloseButton"), Label("Capacity"), Label("Coins"), Label("HardCurrency"), Node("Tabs", json::array(), tabs),
                   Button("UpgradeButton"), Node("Items", json::array(), {tile, chooser})})});
        upgrade = Make<UpgradeScreen>(
            "UpgradeScreen", {Button("Background"), Button("CloseButton"),
                              Node("Panel", json::array(), {Label("Description"), Node("Costs", json::array()), Button("BuyButton")})});
        inventoryButton = Make<InventoryButtonScreen>("InventoryButtonScreen", {Button("InventoryButton", {Label("Label")})});
    }

    // The name serves as both the node's name and its component's "$type", so it has to be the
    // registered name of T.
    template <class T> T* Make(const std::string& name, json children) {
        return MakeScreen<T>(canvas, Node(name, {{{"$type", name}}}, std::move(children)));
    }
    void Press(const std::string& path) { Click(canvas, path); }
    // Adds to whatever is already held rather than setting the count, so looping tests replace the
    // inventory before calling it again.
    void Hold(const char* guid, int amount) { world->Inventory.Add(Item(guid), amount, ItemSource::Clear); }
    // Runs one frame after the state change, so callers check the screen only once the state
    // machine has had a frame with the new state.
    void Open() {
        fsm->GotoState<InventoryState>();
        Frames(1);
    }
    // Also false when there is no current state, since a dynamic_cast of null gives null.
    template <class T> bool In() const { return dynamic_cast<T*>(fsm->CurrentState()) != nullptr; }

    engine::SceneObject* canvas = nullptr;
    InventoryScreen* screen = nullptr;
    UpgradeScreen* upgrade = nullptr;
    InventoryButtonScreen* inventoryButton = nullptr;
};

// A request is raised to at least one and then cut to what is held, with the held count having the
// last word. So -4 of 5 drops 1 and 9 of 5 drops 5, but 2 of 0 drops 0: an empty stack wins over
// the minimum of one.
TEST_F(InventoryStateTest, ADropIsKeptToWhatIsHeld) {
    struct Case {
        int requested;
        int held;
        int dropped;
    };
    for (const Case c : {Case{3, 5, 3}, Case{5, 5, 5}, Case{9, 5, 5}, Case{0, 5, 1}, Case{-4, 5, 1}, Case{2, 0, 0},
                         Case{-1, 0, 0}})
        EXPECT_EQ(InventoryState::ClampedDeleteAmount(c.requested, c.held), c.dropped)
            << c.requested << " of " << c.held;
}

TEST_F(InventoryStateTest, TheScreensDropsNeverAddAndReportOnlyWhatWasHeld) {
    Hold(STONE, 5);
    Open();
    ASSERT_TRUE(screen->IsShowing());
    ASSERT_EQ(screen->Tiles().size(), 1u);
    EXPECT_EQ(screen->CapacityText(), "5/100");

    // Sends the signal directly, because the chooser's buttons stay between zero and the held
    // count and could not ask for -4 or 99. The stack goes 5, 4 after the negative request, 2
    // after the chooser, and 0 after the oversized one.
    screen->OnDeleteClickedSignal.Dispatch(Item(STONE), -4);
    EXPECT_EQ(Held(STONE), 4) << "a negative request drops one, never adds";
    screen->OnDeleteClickedSignal.Dispatch(Item(WOOD), 3);
    // The single entry is the stone dropped just before; the request for wood, of which none is
    // held, must leave no entry at all.
    ASSERT_EQ(analytics->spends.size(), 1u) << "nothing held, nothing reported";
    EXPECT_EQ(analytics->spends[0].amount, 1);
    EXPECT_EQ(analytics->spends[0].source, ItemSource::Delete);

    Press("InventoryScreen/Panel/Items/Stone");
    ASSERT_TRUE(screen->DeleteWidget()->IsShowing());
    Press("InventoryScreen/Panel/Items/DeleteWidget/DeleteButton");
    EXPECT_EQ(Held(STONE), 2) << "the chooser opens at half the stack";
    EXPECT_FALSE(screen->DeleteWidget()->IsShowing());
    EXPECT_EQ(screen->Tiles()[0]->AmountText(), "2");
    screen->OnDeleteClickedSignal.Dispatch(Item(STONE), 99);
    EXPECT_EQ(Held(STONE), 0);
    EXPECT_EQ(analytics->spends.back().amount, 2) << "the report names what there was";
    EXPECT_TRUE(screen->Tiles().empty()) << "an empty stack has no tile";
    EXPECT_EQ(screen->CapacityText(), "0/100");
}

TEST_F(InventoryStateTest, TheChooserStaysWithinWhatIsHeldAndAsksEvenForNothing) {
    struct Case {
        int held;
        int opensAt;
        const char* presses;  // '+' and '-'
        int asked;
    };
    // The chooser opens at half the stack, rounded up: 7 opens at 4 and 1 opens at 1. Four pluses
    // from 4 go 5, 6, 7 and stop at 7; two minuses from 1 stop at 0; "-+++" goes 0, 1 and stays at
    // 1.
    for (const Case c : {Case{7, 4, "", 4}, Case{7, 4, "++++", 7}, Case{1, 1, "--", 0}, Case{1, 1, "-+++", 1}}) {
        world->Inventory = Inventory();
        Hold(STONE, c.held);
        Open();
        std::vector<int> asked;
        // Records the amount the chooser asks for, before the state's own clamping. The connection
        // is declared after the vector it writes to, so it is cut first at the end of each pass.
        engine::ScopedConnection heard = screen->OnDeleteClickedSignal.Connect(
            [&asked](const ItemType*, int amount) { asked.push_back(amount); });
        Press("InventoryScreen/Panel/Items/Stone");
        EXPECT_EQ(screen->DeleteWidget()->SelectedAmount(), c.opensAt) << c.held;
        for (const char* step = c.presses; *step; ++step)
            Press(std::string("InventoryScreen/Panel/Items/DeleteWidget/") + (*step == '+' ? "AddButton" : "RemoveButton"));
        Press("InventoryScreen/Panel/Items/DeleteWidget/DeleteButton");
        // Comparing whole vectors also checks that one press sends exactly one request, even when
        // the chosen amount is 0.
        EXPECT_EQ(asked, std::vector<int>{c.asked}) << c.held << " " << c.presses;
        // Leaves the backpack so that the next pass enters the state anew with its own stack.
        fsm->GotoState<DefaultState>();
        Frames(1);
    }
}

TEST_F(InventoryStateTest, TabsListTheirCategoryLockedItemsOfferNoChooserAndAChooserEndsTheTutorial) {
    // Its Organic category places it under the Organics tab, and its delete requirement is a key
    // the world does not have.
    Asset<ItemType>("Items/Fibre", {{"$type", "ItemType"}, {"guid", FIBRE}, {"InventoryType", "Backpack"},
                                    {"Category", "Organic"}, {"DeleteFromInventoryRequirement", KEY}});
    Hold(STONE, 2);
    Hold(FIBRE, 3);
    Open();
    EXPECT_EQ(screen->Tiles().size(), 2u) << "every category under All";
    Press("InventoryScreen/Panel/Tabs/Organics");
    EXPECT_EQ(screen->CurrentTab(), InventoryScreen::Tab::Organics);
    ASSERT_EQ(screen->Tiles().size(), 1u);
    EXPECT_EQ(screen->Tiles()[0]->Data.ItemType, Item(FIBRE));
    EXPECT_FALSE(canvas->FindByPath("InventoryScreen/Panel/Tabs/Organics/Off")->ActiveSelf()) << "the current tab is lit";
    EXPECT_TRUE(canvas->FindByPath("InventoryScreen/Panel/Tabs/All/Off")->ActiveSelf());
    // The tutorial key is given to the screen and set in the world before any tile is pressed, so
    // the two presses that follow show which of them clears it.
    screen->inventoryFullTutorialKey = ProgressionKey(TUTORIAL);
    world->Progression.SetKey(ProgressionKey(TUTORIAL));
    Press("InventoryScreen/Panel/Items/Fibre");
    EXPECT_FALSE(screen->DeleteWidget()->IsShowing()) << "kept until the story allows throwing it away";
    EXPECT_TRUE(world->Progression.HasKey(ProgressionKey(TUTORIAL))) << "no chooser, the tutorial goes on";
    Press("InventoryScreen/Panel/Tabs/All");
    Press("InventoryScreen/Panel/Items/Stone");
    EXPECT_TRUE(screen->DeleteWidget()->IsShowing());
    EXPECT_FALSE(world->Progression.HasKey(ProgressionKey(TUTORIAL))) << "the chooser opened: the tutorial is done";
    // Neither Stone nor Fibre belongs to Tools, so the list must empty although both are still
    // held.
    Press("InventoryScreen/Panel/Tabs/Organics");
    Press("InventoryScreen/Panel/Tabs/Tools");
    EXPECT_TRUE(screen->Tiles().empty());
}

TEST_F(InventoryStateTest, TheBackpackUpgradeSpendsItsCostOrListsWhatIsMissing) {
    struct Case {
        const char* name;
        int wood;
        int woodLeft;
        int capacity;
        const char* reported;
    };
    // The upgrade costs five wood. With 5 held, all of it goes and capacity rises from 100 to 110;
    // with 2 held, nothing is spent, capacity stays at 100 and the popup lists the missing 3.
    for (const Case c : {Case{"held", 5, 0, 110, "inventoryExpansionBought"},
                         Case{"missing", 2, 2, 100, "inventoryExpansionNotBoughtInsufficientResources"}}) {
        // Wood, upgrade index, recorded events and popup are all put back, because the first case
        // buys the upgrade and would otherwise leave the second with a larger backpack and an old
        // event.
        world->Inventory = Inventory();
        world->Inventory.SetSlotUpgradeIndex(BACKPACK, 0);
        analytics->events.clear();
        popup->Hide();
        Hold(WOOD, c.wood);
        Open();
        Press("InventoryScreen/Panel/UpgradeButton");
        ASSERT_TRUE(upgrade->IsShowing()) << c.name;
        EXPECT_EQ(upgrade->GetScreenName(), "UPGRADE_InventoryUpgrade");
        Press("UpgradeScreen/Panel/BuyButton");
        EXPECT_EQ(Held(WOOD), c.woodLeft) << c.name;
        EXPECT_EQ(world->Inventory.GetMaxSize(BACKPACK), c.capacity) << c.name;
        EXPECT_TRUE(Recorded(c.reported)) << c.name;
        EXPECT_EQ(screen->CapacityText(), std::to_string(c.woodLeft) + "/" + std::to_string(c.capacity))
            << c.name << ": the screen follows";
        // Wood left over marks the failed purchase: the paying case holds exactly the cost and
        // ends at zero, so only the other one expects the popup.
        EXPECT_EQ(popup->IsShowing(), c.woodLeft > 0) << c.name << ": the missing wood is offered";
        if (c.woodLeft > 0) {
            ASSERT_EQ(popup->ResourcesNeeded().size(), 1u);
            EXPECT_EQ(popup->ResourcesNeeded()[0].GetItemType(), Item(WOOD));
            EXPECT_EQ(popup->ResourcesNeeded()[0].Amount(), 3);
        }
        fsm->GotoState<DefaultState>();
        Frames(1);
    }
}

TEST_F(InventoryStateTest, TheBackpackButtonOpensItWhileIdleOrWateringAndCloseLeaves) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas capture nothing and receive the
        // state machine as an argument.
        void (*enter)(GameFSM&);
    };
    for (const Case c : {Case{"idle", [](GameFSM& m) { m.GotoState<DefaultState>(); }},
                         Case{"watering", [](GameFSM& m) { m.GotoState<WaterState>(); }}}) {
        c.enter(*fsm);
        Frames(1);
        ASSERT_TRUE(inventoryButton->IsShowing()) << c.name;
        Press("InventoryButtonScreen/InventoryButton");
        EXPECT_TRUE(In<InventoryState>()) << c.name;
        EXPECT_TRUE(screen->IsShowing()) << c.name;
        // The upgrade popup is opened first so that closing the backpack has something to take
        // down with it.
        Press("InventoryScreen/Panel/UpgradeButton");
        Press("InventoryScreen/Panel/CloseButton");
        // Closing leads to the idle state in both cases; a player who came from watering is not
        // put back into it.
        EXPECT_TRUE(In<DefaultState>()) << c.name;
        EXPECT_FALSE(screen->IsShowing()) << c.name;
        EXPECT_FALSE(upgrade->IsShowing()) << c.name << ": the upgrade popup goes with the backpack";
    }
}

}  // namespace
