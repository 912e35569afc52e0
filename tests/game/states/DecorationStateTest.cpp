// The decoration catalogue and its state: what a tile shows for a type, and
// a pick carried to placement, where placing it pays with what is held,
// through the buy-missing popup, or sends to the shop when the price is
// Suns the player lacks.

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/services/Localization.h"
#include "game/states/DecorationPlacementFixture.h"
#include "game/states/DecorationState.h"
#include "game/states/DefaultState.h"
#include "game/states/StatesFixture.h"
#include "game/ui/screens/BuyWithHardCurrencyScreen.h"
#include "game/ui/screens/DecorationScreen.h"
#include "game/ui/widgets/AnimatedButton.h"
#include "game/world/Character.h"
#include "game/world/CharacterType.h"
#include "game/world/Decoration.h"
#include "game/world/DecorationLibrary.h"
#include "game/world/DecorationType.h"
#include "game/world/World.h"

namespace {

using namespace canopy;
using namespace states_test;
using nlohmann::json;

// The library asset built below lists its decorations by guid, so BENCH and LANTERN must match the
// guid fields written for the two types.
constexpr const char* BENCH = "dddddddd-0000-4000-8000-00000000de01";
constexpr const char* LANTERN = "dddddddd-0000-4000-8000-00000000de02";
constexpr const char* LINA = "dddddddd-0000-4000-8000-00000000de03";
constexpr const char* TUTORIAL_KEY = "dddddddd-0000-4000-8000-00000000de04";

// Each test gets a fresh world with two priced types, the catalogue screen, the buy-missing popup
// and the placement objects on one canvas. Nothing has been entered yet: a test first gives the
// player items, then calls Open, picks a type, aims and presses PlaceButton.
class DecorationStateTest : public ::testing::Test, protected DecorationPlacementFixture {
protected:
    // Builds content before screens: texts, then the types, then the library that names them by
    // guid, then the canvas that the popup, the catalogue and the placement objects hang from.
    DecorationStateTest() {
        content_.Write("Texts/Languages.json", json::array({{{"name", "English"}, {"code", "en"}}}));
        content_.Write("Texts/English.json", {{"Decorations/Bench", "Bench"},
                                              {"UI/Screen/Decorations/LevelRequirement", "Level {level}"},
                                              {"UI/Screen/Decorations/CharacterRequirements", "Needs a friend"}});
        // The reset follows both writes, so the names and the "Level {level}" text asked for later
        // come from these files.
        Localization::Reset();
        lina = Asset<CharacterType>("Characters/Lina", {{"$type", "CharacterType"}, {"guid", LINA}});
        // A price of 4 wood and a maximum of 2 are the figures behind the later checks: 6 held
        // leaves 2, 1 held is short by 3, and one placed bench reads "1/2".
        bench = Asset<DecorationType>("Decorations/Bench", {{"$type", "DecorationType"}, {"guid", BENCH},
                                                            {"Name", "Decorations/Bench"}, {"Sprite", "Icons/Bench"}, {"Prefab", BENCH_VIEW},
                                                            {"Cost", {{"itemType", WOOD}, {"amount", 4}}}, {"MaxAmount", 2}});
        // The price is 40 Suns, the same currency that otherwise buys missing items, so a shortage
        // here cannot be covered by the popup's offer.
        lantern = Asset<DecorationType>("Decorations/Lantern",
                                        {{"$type", "DecorationType"}, {"guid", LANTERN}, {"Name", "Decorations/Lantern"}, {"Prefab", BENCH_VIEW},
                                         {"Cost", {{"itemType", HARD_CURRENCY_GUID}, {"amount", 40}}}});
        AddResource("DecorationLibrary", {{"$type", "DecorationLibrary"}, {"guid", "library"}, {"List", {BENCH, LANTERN}}});
        canvas = MakeCanvas();
        MakePopupWithButtons(canvas);
        // One tile serves as the pattern for the list: it is named Item here, while after Open the
        // tiles are found under Items by the names Bench and Lantern.
        json tile = Node("Item", {{{"$type", "Image"}}, {{"$type", "CanvasGroup"}}, {{"$type", "AnimatedButton"}},
                                  {{"$type", "DecorationScreenItem"}}},
                         {TextNode("Name"), Node("Icon", {{{"$type", "Image"}}}, {TextNode("Glyph")}),
                          Node("Cost", {{{"$type", "ImageTextWidget"}, {"showCurrentAmountWhenEnough", false}}},
                               {Node("Icon", {{{"$type", "Image"}}}), TextNode("Amount")}),
                          TextNode("Required"), TextNode("Amount")});
        // The node names are part of the contract, because the tests press and inspect nodes by
        // path, such as Decorations/Panel/Items/Bench/Cost. Renaming a node here breaks those
        // lookups.
        screen = Screen<DecorationScreen>(
            "Tests/Decorations",
            Node("Decorations", {{{"$type", "DecorationScreen"}, {"decorationTutorialKey", TUTORIAL_KEY}}},
                 {Button("Background"), Node("Panel", json::array(), {Button("CloseButton"), TextNode("Title"),
                                                                      Node("Items", json::array(), {tile})})}),
            canvas);
        MakePlacement(canvas);
        // Replaces the way to the shop with a recorder, so a test can see how often the shop was
        // asked for and with what origin.
        BuyWithHardCurrencyScreen::ShowShop = [this](const std::string& origin) { shopOrigins.push_back(origin); };
        Frames(1);
    }
    // ShowShop is static and its lambda captures this fixture. Left in place, it would outlive the
    // fixture and a later call would write into a destroyed vector.
    ~DecorationStateTest() override { BuyWithHardCurrencyScreen::ShowShop = nullptr; }

    void Open() {
        fsm->GotoState<DecorationState>();
        Frames(2);
    }
    // Adds to what is held instead of setting it, so repeated calls for one item accumulate.
    void Hold(const char* guid, int amount) { world->Inventory.Add(Item(guid), amount, ItemSource::Clear); }
    // The pointer form of dynamic_cast gives null for another state and also for no state, so both
    // read as false.
    template <class T> bool In() const { return dynamic_cast<T*>(fsm->CurrentState()) != nullptr; }
    // Paths start below the catalogue's root. The popup's nodes lie outside it, which is why the
    // tests look up Buy/... from the canvas.
    engine::SceneObject* Node_(const std::string& path) { return canvas->FindByPath("Decorations/" + path); }

    engine::SceneObject* canvas = nullptr;
    DecorationScreen* screen = nullptr;
    const CharacterType* lina = nullptr;
    const DecorationType* bench = nullptr;
    const DecorationType* lantern = nullptr;
    std::vector<std::string> shopOrigins;
};

// Checks the tile's values straight from the type and the world, with no screen opened. The type
// needs level 3 and Lina and has a maximum of 2, and the rows vary one or two of these conditions
// at a time.
TEST_F(DecorationStateTest, ATileShowsThePriceTheCountOrWhatTheTypeStillNeeds) {
    struct Case {
        const char* why;
        int placed;
        int level;
        bool linaLives;
        // Empty means the type has no locked picture. Then a locked tile keeps its ordinary name
        // and sprite, where a locked picture would also turn the name into "?".
        const char* spriteLocked;
        const char* name;
        const char* sprite;
        const char* requirement;
        float opacity;
        bool interactable;
    };
    // Row three is level 2 against a required 3, so "Level {level}" becomes "Level 3". The last
    // row lacks both the level and the character, and the character's text wins. A reached maximum
    // dims and disables the tile but gives no requirement text.
    const Case cases[] = {
        {"unlocked, one more may stand", 1, 3, true, "", "Bench", "Icons/Bench", "", 1.0f, true},
        {"at its maximum", 2, 3, true, "", "Bench", "Icons/Bench", "", 0.6f, false},
        {"level missing, locked picture", 0, 2, true, "Icons/Locked", "?", "Icons/Locked", "Level 3", 0.6f, false},
        {"level missing, no locked picture", 0, 2, true, "", "Bench", "Icons/Bench", "Level 3", 0.6f, false},
        {"character missing, level too", 0, 2, false, "", "Bench", "Icons/Bench", "Needs a friend", 0.6f, false},
    };
    // Assets are handed out as const. The cast edits the very object that bench points to, so the
    // decorations placed below still count as being of this type.
    DecorationType& type = const_cast<DecorationType&>(*bench);
    type.RequiredLevel = 3;
    type.RequiredCharacter = lina;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        type.SpriteLocked = c.spriteLocked;
        // The cases share one world, so decorations, level and characters are set anew for each.
        // Otherwise a bench or Lina from an earlier row would change the next result.
        world->Decorations.clear();
        for (int i = 0; i < c.placed; ++i) world->Decorations.push_back(std::make_shared<Decoration>(bench));
        world->ExperienceLevel = c.level;
        while (!world->Characters().empty()) world->RemoveCharacter(world->Characters().front().get());
        if (c.linaLives) world->AddCharacter(std::make_shared<Character>(lina));
        const DecorationTileState state = DecorationTileState::Of(type, *world);
        EXPECT_EQ(state.Name, c.name);
        EXPECT_EQ(state.Sprite, c.sprite);
        EXPECT_EQ(state.Requirement, c.requirement);
        // The count is shown for locked types as well: nothing placed reads "0/2".
        EXPECT_EQ(state.Amount, std::to_string(c.placed) + "/2");
        EXPECT_FLOAT_EQ(state.Opacity, c.opacity);
        EXPECT_EQ(state.Interactable, c.interactable);
    }
}

// The bench has no requirement and stays open at level 1, while the lantern is locked by level 4,
// so one opening shows both looks of a tile.
TEST_F(DecorationStateTest, TheCatalogueListsTheLibraryByAssetNameAndEndsItsTutorialHint) {
    // The key has to be present beforehand, or its absence after opening would prove nothing.
    world->Progression.SetKey(ProgressionKey(TUTORIAL_KEY));
    world->ExperienceLevel = 1;
    // Set before Open, so the tiles are filled with the lock already in force.
    const_cast<DecorationType&>(*lantern).RequiredLevel = 4;
    Open();
    ASSERT_TRUE(screen->IsShowing());
    EXPECT_FALSE(world->Progression.HasKey(ProgressionKey(TUTORIAL_KEY)));
    ASSERT_EQ(screen->Tiles().size(), 2u);
    EXPECT_EQ(screen->Tiles()[0]->GetSceneObject().Name(), "Bench");
    EXPECT_EQ(screen->Tiles()[1]->GetSceneObject().Name(), "Lantern");
    EXPECT_EQ(screen->TileOf(bench)->CostText(), "4") << "the price alone, whatever is held";
    EXPECT_TRUE(Node_("Panel/Items/Bench/Cost")->ActiveSelf());
    EXPECT_FALSE(Node_("Panel/Items/Bench/Required")->ActiveSelf());
    EXPECT_FALSE(Node_("Panel/Items/Lantern/Cost")->ActiveSelf()) << "a locked tile shows its need instead";
    EXPECT_TRUE(Node_("Panel/Items/Lantern/Required")->ActiveSelf());
    // The 0.6 opacity worked out for a locked type must arrive at the tile's CanvasGroup, and the
    // disabled flag at its button.
    EXPECT_FLOAT_EQ(Node_("Panel/Items/Lantern")->GetComponent<engine::CanvasGroup>()->alpha, 0.6f);
    EXPECT_FALSE(Node_("Panel/Items/Lantern")->GetComponent<AnimatedButton>()->IsInteractable());
    Press(Node_("Panel/CloseButton"));
    EXPECT_TRUE(In<DefaultState>());
    EXPECT_FALSE(screen->IsShowing());
}

// Picking a tile costs nothing. The price leaves the inventory when PlaceButton is pressed: 6 wood
// less 4 leaves 2.
TEST_F(DecorationStateTest, AHeldPriceIsPaidAtOnceWithExperienceAndTheDecorationIsKept) {
    Hold(WOOD, 6);
    Open();
    Press(Node_("Panel/Items/Bench"));
    ASSERT_TRUE(In<DecorationPlacementState>());
    EXPECT_EQ(Held(WOOD), 6) << "the price is asked when the bench is placed";
    Aim(1.0f, 1.0f);
    Press(PlacementNode("PlaceButton"));
    EXPECT_EQ(Held(WOOD), 2);
    EXPECT_EQ(world->Experience, 5);
    ASSERT_EQ(world->Decorations.size(), 1u);
    // The placed decoration refers to the same type object the catalogue offered, not to a copy of
    // it.
    EXPECT_EQ(world->Decorations[0]->Type, bench);
    EXPECT_TRUE(Recorded("decorationBought"));
    EXPECT_TRUE(In<DecorationState>()) << "back to the catalogue after the pause";
}

// The player holds 10 of the 40 Suns. The shop is asked for once, and inventory, world and current
// state stay as they were.
TEST_F(DecorationStateTest, ASunsPriceThePlayerLacksGoesToTheShopAndSpendsNothing) {
    Hold(HARD_CURRENCY_GUID, 10);
    Open();
    // Calls the handler on the state directly instead of pressing the tile. The frames after it
    // let the switch to placement finish before aiming.
    fsm->GetComponent<DecorationState>()->OnDecorationClicked(lantern);
    Frames(2);
    Aim(1.0f, 1.0f);
    Press(PlacementNode("PlaceButton"));
    // The recorded event and the shop call carry the same origin text, built from the asset name
    // Lantern.
    EXPECT_TRUE(Recorded("uiShopOpened:decoration: Lantern"));
    ASSERT_EQ(shopOrigins.size(), 1u);
    EXPECT_EQ(shopOrigins[0], "decoration: Lantern");
    EXPECT_FALSE(popup->IsShowing()) << "the shop, not the buy-missing offer";
    EXPECT_EQ(Held(HARD_CURRENCY_GUID), 10);
    EXPECT_TRUE(world->Decorations.empty());
    EXPECT_TRUE(In<DecorationPlacementState>()) << "the ghost waits for the Suns";
}

TEST_F(DecorationStateTest, ASunsPriceThePlayerLacksShowsTheShop) {
    // With the fixture's recorder removed, the purchase takes the built-in way to a real shop
    // screen, which therefore has to exist on the canvas before the press.
    BuyWithHardCurrencyScreen::ShowShop = nullptr;
    canopy::ShopScreen* shop = MakeShop(canvas);
    Hold(HARD_CURRENCY_GUID, 10);
    Open();
    fsm->GetComponent<DecorationState>()->OnDecorationClicked(lantern);
    Frames(2);
    Aim(1.0f, 1.0f);
    Press(PlacementNode("PlaceButton"));
    EXPECT_TRUE(shop->IsShowing());
    EXPECT_TRUE(In<DecorationPlacementState>());
}

// Goes through the offer twice in one placement: closed first, which must change nothing, then
// accepted, which must both buy the missing wood and place the bench.
TEST_F(DecorationStateTest, AShortPriceIsOfferedAndOnlyTheOffersPurchaseBuys) {
    Hold(WOOD, 1);
    Open();
    Press(Node_("Panel/Items/Bench"));
    Aim(1.0f, 1.0f);
    Press(PlacementNode("PlaceButton"));
    ASSERT_TRUE(popup->IsShowing());
    // The offer covers just the gap: a price of 4 less the 1 held makes 3.
    EXPECT_EQ(popup->ResourcesNeeded().at(0).Amount(), 3);
    Press(canvas->FindByPath("Buy/CloseButton"));
    EXPECT_TRUE(Recorded("decorationNotBoughtInsufficientResources"));
    EXPECT_TRUE(world->Decorations.empty());
    EXPECT_EQ(Held(WOOD), 1);

    Hold(HARD_CURRENCY_GUID, 100);
    // Closing the offer left the placement running with its aim, so the button can be pressed
    // again without picking or aiming anew.
    Press(PlacementNode("PlaceButton"));
    ASSERT_TRUE(popup->IsShowing());
    Press(canvas->FindByPath("Buy/Panel/BuyButton"));
    EXPECT_TRUE(Recorded("decorationMissingResourcesBought"));
    ASSERT_EQ(world->Decorations.size(), 1u);
    // The 1 held and the 3 bought add up to 4, and the price takes them all.
    EXPECT_EQ(Held(WOOD), 0) << "the bought items pay the price";
    EXPECT_TRUE(In<DecorationState>());
}

}  // namespace
