// The encyclopedia and the animal states: the way in from the Animals
// button and its badge, a collection reward paid once and never while
// incomplete, spotting (never a character), the facts screen's title and
// spot button for a saved count above the content's facts, the scroll to an
// animal's row, and the returned-animal scene without its view.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/core/EventBus.h"
#include "game/creatures/AnimalType.h"
#include "game/creatures/AnimalView.h"
#include "game/economy/HardCurrencyBalancing.h"
#include "game/goals/FactablesCollection.h"
#include "game/goals/FactablesCollectionData.h"
#include "game/services/Localization.h"
#include "game/states/AnimalReturnedState.h"
#include "game/states/DefaultState.h"
#include "game/states/EncyclopediaState.h"
#include "game/states/GuideLine.h"
#include "game/states/SpotAnimalState.h"
#include "game/creatures/spawning/AnimalSpawnerView.h"
#include "game/creatures/spawning/IdleAnimalBehaviourView.h"
#include "game/states/StatesFixture.h"
#include "game/ui/encyclopedia/EncyclopediaScreen.h"
#include "game/ui/encyclopedia/FactableItemPuzzleSet.h"
#include "game/ui/encyclopedia/FactsScreen.h"
#include "game/ui/hud/HUDScreen.h"
#include "game/ui/widgets/AnimatedButton.h"
#include "game/world/CharacterType.h"
#include "tests/game/ui/HudFixture.h"
#include "tests/game/ui/encyclopedia/PuzzleTree.h"

namespace {

using namespace canopy;
using hud_test::Button;
using hud_test::Image;
using hud_test::Label;
using hud_test::Node;
using nlohmann::json;

constexpr int REWARD = 15;
// The HUD is built with one button and badge for each name. "Fauna" is the entry whose click
// signal and badge the tests use for the animals.
const char* const HUD_BUTTONS[] = {"Water", "Fauna", "Newsfeed", "Settings", "Decorations", "Achievements", "Quest"};

json Picture(const std::string& name) { return Node(name, {Image()}, {Label("Glyph")}); }

// Holds a small set of animals in two collections, the encyclopedia, facts and HUD screens, and a
// hook in place of the guide's dialogue. Tests change found facts through the world's tracker,
// drive the screens mostly by their signals, and run a frame before reading the outcome.
class EncyclopediaStateTest : public ::testing::Test, protected states_test::StatesFixture {
protected:
    // Order matters here: animals come before the collections that list their guids, collections
    // before the library and their saved records, and the screens before the idle state is
    // entered.
    EncyclopediaStateTest() {
        content_.Write("Texts/Languages.json", json::array({{{"name", "English"}, {"code", "en"}}}));
        content_.Write("Texts/English.json", {{"Animals/Hornbill", "Hornbill"},
                                              {"Facts/Animals/Hornbill01", "It flies."},
                                              {"Area01/TutorialAnimalReturned", "The {name} is back!"}});
        Localization::Reset();
        // The runtime's balancing came with the world; the test's reward goes onto it.
        if (const HardCurrencyBalancing* balancing = HardCurrencyBalancing::Instance())
            const_cast<HardCurrencyBalancing*>(balancing)->FactablesCollectionReward = REWARD;
        // The fact counts carry the later numbers: 2 + 4 + 4 make the first collection's ten
        // pieces, and the moth's single fact completes the second one. The ghost has the behaviour
        // "None", so it can be fully known and still not be spotted.
        turtle = Animal("Turtle", 2, "MovingOverGround");
        hornbill = Animal("Hornbill", 4, "Flying");
        ghost = Animal("Ghost", 4, "None");
        moth = Animal("Moth", 1, "Butterflies");
        first = Collection("First", {turtle, hornbill, ghost});
        second = Collection("Second", {moth});
        AddResource("Factables/FactablesLibrary", {{"$type", "FactablesLibrary"},
                                                   {"guid", Guid(90)},
                                                   {"collections", {first->Guid(), second->Guid()}}});
        // Each collection is linked to the same record the world holds, so a change made through
        // the world is seen by the collection. The records follow the order of the collections,
        // which makes FactableCollections[0] the first one's.
        for (const FactablesCollection* collection : {first, second}) {
            auto record = std::make_shared<FactablesCollectionData>(collection->Guid());
            world->FactableCollections.push_back(record);
            collection->LinkModel(record);
        }
        guide = Asset<CharacterType>("Characters/Guide", {{"$type", "CharacterType"}, {"guid", Guid(91)}, {"Title", "Characters/Guide"},
                                                          {"factTermsBase", "Guide"}});
        // Stores the callback instead of showing a line. A filled lineRead tells a test that the
        // guide has begun to speak, and calling it plays the part of the player finishing the
        // line.
        GuideLine::Show = [this](IDialog*, GuideLine::Completed done) { lineRead = std::move(done); };

        // Nothing is drawn, but the layouts still get a screen size of 540 by 960 to work with.
        runtime->Rendering().SetRenderer(std::make_unique<engine::NullRenderer>(engine::Vector2Int(540, 960)));
        canvas = engine::SceneObject::CreateIn(runtime->Scenes().CreateScene("Screens"), "Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        MakeScreens();
        fsm->GotoState<DefaultState>();
        Frames(1);
    }
    // The hook is static and captures this fixture, so it must not outlive it. The texts are reset
    // as well, so the next test does not read this one's.
    ~EncyclopediaStateTest() override {
        GuideLine::Show = nullptr;
        Localization::Reset();
    }

    // Builds the three screens with one pattern each for tile, row, polaroid and fact, which the
    // screens repeat as needed. Node names must stay as they are, because parts are found by name.
    void MakeScreens() {
        json tile = Node("Animal", {Image(), {{"$type", "FactableItem"}}},
                         {puzzle_test::PuzzlePicture(), Button("FactsButton")});
        json row = Node("Collection", {Image(), {{"$type", "FactablesCollectionItem"}}},
                        {Label("Name"), Label("Pieces"), Label("Reward"), Button("CollectButton"), Label("Collected"),
                         Node("Animals", {{{"$type", "HorizontalLayoutGroup"}}}, {tile})});
        // Sets the size on the row's first component. With a height of 300 the second row lies
        // well below the first, so scrolling to it has a distance to cover.
        row["components"][0]["sizeDelta"] = {200, 300};
        json polaroid = Node("Polaroid", {Image(), {{"$type", "AnimatedButton"}}, {{"$type", "PolaroidItem"}}},
                             {Picture("Portrait"), Label("Title"), Label("Description"), Label("NotUnlockedYet")});
        json content = Node("Content", {{{"$type", "VerticalLayoutGroup"}, {"fitContent", true}}},
                            {Node("Collections", {{{"$type", "VerticalLayoutGroup"}, {"fitContent", true}}}, {row}),
                             Node("Characters", json::array(), {Node("Polaroids", json::array(), {polaroid})})});
        // The scroll view names its content by a path from the screen's root, so moving Content in
        // this tree means changing that path too.
        encyclopedia = Make<EncyclopediaScreen>(
            "EncyclopediaScreen",
            {Button("Background"),
             Node("Panel", json::array(),
                  {Button("CloseButton"),
                   Node("Scroll", {{{"$type", "ScrollView"}, {"content", "Panel/Scroll/Content"}}}, {content})})});
        json fact = Node("Fact", {{{"$type", "FactItem"}}}, {Node("Unlocked", json::array(), {Label("Text")}), Node("Locked", json::array())});
        facts = Make<FactsScreen>(
            "FactsScreen",
            {Button("Background"),
             Node("Panel", json::array(),
                  {Button("CloseButton"), Label("Title"),
                   Node("Entry", {Image(), {{"$type", "FactableItem"}}}, json::array({puzzle_test::PuzzlePicture()})),
                   Node("Facts", json::array(), {fact}), Button("SpotButton")})});
        json buttons = json::array();
        for (const char* name : HUD_BUTTONS) buttons.push_back(Button(name, {Label("Label"), Node("Badge", {Image()})}));
        hud = Make<HUDScreen>("HUDScreen", {Node("Buttons", json::array(), buttons),
                                            Node("QuestTooltip", {{{"$type", "AnimatedWidget"}}}, {Label("Text")}, false)});
    }

    // The name serves as node name, template name and component type at once, so it must be the
    // type name of T. With any other name, GetComponent would not find a T on the new object.
    template <class T> T* Make(const std::string& name, json children) {
        runtime->Templates().Add("Tests/" + name, Node(name, {{{"$type", name}}}, std::move(children)));
        T* made = runtime->Templates().Instantiate("Tests/" + name, canvas)->GetComponent<T>();
        Frames(1);
        return made;
    }
    // Adding n to a twelve-digit number keeps the last group at twelve digits without padding: 7
    // gives 100000000007.
    static std::string Guid(int n) { return "eeeeeeee-0000-4000-8000-" + std::to_string(100000000000 + n); }
    // Takes the next number for its guid, so the four animals made in the constructor get 1 to 4.
    const AnimalType* Animal(const std::string& name, int facts, const char* behaviour) {
        return Asset<AnimalType>("Animals/" + name, {{"$type", "AnimalType"},
                                                     {"guid", Guid(++animals)},
                                                     {"factsAmount", facts},
                                                     {"BehaviourType", behaviour},
                                                     {"NameKey", "Animals/" + name},
                                                     {"factTermsBase", name}});
    }
    // Shares the counter with Animal but starts from 50: after four animals the two collections
    // get 55 and 56. This stays clear of the 80, 90 and 91 given out by hand.
    const FactablesCollection* Collection(const std::string& name, const std::vector<const AnimalType*>& members) {
        json guids = json::array();
        for (const AnimalType* animal : members) guids.push_back(animal->Guid());
        return Asset<FactablesCollection>("Factables/" + name,
                                          {{"$type", "FactablesCollection"}, {"guid", Guid(50 + ++animals)}, {"animalTypes", guids}});
    }
    // Sets the count instead of adding to it, so a test can also take facts away again.
    void Found(const AnimalType* animal, int facts) { world->AnimalFactTracker.SetAmount(animal, facts, false, false); }
    int Suns() { return Held(HARD_CURRENCY_GUID); }
    // Works from the idle state, which answers the HUD's signal, and runs a frame so the screen is
    // up when the test goes on.
    void OpenFromTheHud() {
        hud->FaunaClickedSignal.Dispatch();
        Frames(1);
    }
    template <class T> bool In() const { return dynamic_cast<T*>(fsm->CurrentState()) != nullptr; }
    // The content moves up as the list scrolls down, so 0 is the top and larger values are further
    // down.
    float ScrolledTo() const { return encyclopedia->Scroll()->content->anchoredPosition.y; }

    engine::SceneObject* canvas = nullptr;
    EncyclopediaScreen* encyclopedia = nullptr;
    FactsScreen* facts = nullptr;
    HUDScreen* hud = nullptr;
    const AnimalType* turtle = nullptr;
    const AnimalType* hornbill = nullptr;
    const AnimalType* ghost = nullptr;
    const AnimalType* moth = nullptr;
    const FactablesCollection* first = nullptr;
    const FactablesCollection* second = nullptr;
    const CharacterType* guide = nullptr;
    // Empty until the guide has been asked to speak. Tests that look for a new line set it back to
    // null first.
    GuideLine::Completed lineRead;
    // Counts collections as well as animals, since both draw their guid numbers from it.
    int animals = 0;
};

// The first row sums the facts of its three animals, none of them found: 0 of 2 + 4 + 4. The
// polaroid is there before the guide is met and simply does not show him as met.
TEST_F(EncyclopediaStateTest, TheAnimalsButtonOpensTheCollectionsAndCloseReturnsToIdle) {
    OpenFromTheHud();
    ASSERT_TRUE(In<EncyclopediaState>());
    ASSERT_TRUE(encyclopedia->IsShowing());
    ASSERT_EQ(encyclopedia->Rows().size(), 2u);
    EXPECT_EQ(encyclopedia->Rows()[0]->Tiles().size(), 3u);
    EXPECT_EQ(encyclopedia->Rows()[0]->PiecesText(), "0/10");
    ASSERT_EQ(encyclopedia->Polaroids().size(), 1u);
    EXPECT_FALSE(encyclopedia->Polaroids()[0]->ShowsMet()) << "the guide has not joined the world";

    encyclopedia->CloseSignal.Dispatch();
    Frames(1);
    EXPECT_TRUE(In<DefaultState>());
    EXPECT_FALSE(encyclopedia->IsShowing());
}

// Sends the collect signal directly, without regard to whether the button is visible. The refusal
// therefore has to come from the state and not from the screen.
TEST_F(EncyclopediaStateTest, ACollectionRewardIsPaidOnceAndNeverWhileIncomplete) {
    struct Case {
        int turtleFacts;
        int hornbillFacts;
        int ghostFacts;
        int presses;
        int paid;
        FactablesCollectionItem::Look look;
    };
    using Look = FactablesCollectionItem::Look;
    // Facts found for turtle, hornbill and ghost, the number of presses, then what is paid. 2, 4
    // and 3 make nine of ten pieces, so two presses pay nothing. With the tenth piece, three
    // presses still pay 15 and not 45.
    const Case cases[] = {
        {0, 0, 0, 1, 0, Look::Progress},     {2, 4, 3, 2, 0, Look::Progress},
        {2, 4, 4, 1, REWARD, Look::Collected}, {2, 4, 4, 3, REWARD, Look::Collected},
        {3, 5, 4, 2, REWARD, Look::Collected},  // counts above the content's are complete too
    };
    OpenFromTheHud();
    for (const Case& c : cases) {
        // The cases share one world, so the collected flag and the balance are cleared first.
        // Without the flag's reset, the second complete row would be refused as already paid.
        world->FactableCollections[0]->IsRewardCollected = false;
        world->Inventory.Remove(Item(HARD_CURRENCY_GUID), Suns(), ItemSource::Delete);
        Found(turtle, c.turtleFacts);
        Found(hornbill, c.hornbillFacts);
        Found(ghost, c.ghostFacts);
        for (int i = 0; i < c.presses; ++i) encyclopedia->CollectRewardButtonClickedSignal.Dispatch(first);
        Frames(1);
        EXPECT_EQ(Suns(), c.paid) << c.turtleFacts << "/" << c.hornbillFacts << "/" << c.ghostFacts << " x" << c.presses;
        EXPECT_EQ(encyclopedia->Rows()[0]->CurrentLook(), c.look);
    }
    EXPECT_FALSE(EncyclopediaState::CollectReward(nullptr)) << "no collection, nothing paid";
}

// The moth is the second collection's single animal and has one fact, so a single find makes a
// reward wait. The badge is read a frame after each change, with the encyclopedia never opened.
TEST_F(EncyclopediaStateTest, TheAnimalsBadgeShowsWhileACollectionRewardWaits) {
    hud->Show();
    Frames(1);
    EXPECT_FALSE(hud->IsBadgeOn("Fauna"));
    Found(moth, 1);
    Frames(1);
    EXPECT_TRUE(hud->IsBadgeOn("Fauna"));
    // Collecting works without the screen, as it needs no more than the collection and the world.
    ASSERT_TRUE(EncyclopediaState::CollectReward(second));
    Frames(1);
    EXPECT_FALSE(hud->IsBadgeOn("Fauna")) << "paid: nothing waits";
}

TEST_F(EncyclopediaStateTest, SpotLeadsAFullyKnownAnimalOnButNeverACharacter) {
    Found(hornbill, 4);
    OpenFromTheHud();
    EXPECT_EQ(EncyclopediaState::SpotTarget(guide), nullptr);
    EXPECT_EQ(EncyclopediaState::SpotTarget(hornbill), hornbill);

    facts->SpotClickedSignal.Dispatch(guide);
    Frames(1);
    EXPECT_TRUE(In<EncyclopediaState>()) << "a character cannot be spotted";
    EXPECT_TRUE(encyclopedia->IsShowing());

    // The state's component appears on the machine's object when the state is first entered and
    // stays there. Its presence therefore proves the entry below, even though spotting is over
    // again by the time the test looks.
    EXPECT_EQ(fsm->GetSceneObject().GetComponent<SpotAnimalState>(), nullptr) << "never entered";
    facts->SpotClickedSignal.Dispatch(hornbill);
    Frames(1);
    EXPECT_NE(fsm->GetSceneObject().GetComponent<SpotAnimalState>(), nullptr) << "entered";
    EXPECT_TRUE(In<DefaultState>()) << "no spawn point takes it: spotting ends at once";
}

// Separates the three things a count decides: how many facts are readable, whether the title is
// shown, and whether spotting is offered. A saved count may exceed the facts the content has, and
// must neither break the rows nor be cut down in the save.
TEST_F(EncyclopediaStateTest, TheFactsTitleAndSpotButtonCountASavedCountAboveTheFactsAsFullyKnown) {
    struct Case {
        const AnimalType* const* animal;
        int saved;
        bool allowed;
        bool titled;
        bool spot;
        int readable;
    };
    // The hornbill has 4 facts. A count of 2 leaves the title hidden and two rows readable, while
    // 6 counts as complete with four readable. Where spotting is not allowed, the button goes but
    // the title stays.
    const Case cases[] = {
        {&hornbill, 2, true, false, false, 2}, {&hornbill, 4, true, true, true, 4},
        {&hornbill, 6, true, true, true, 4},   {&hornbill, 6, false, true, false, 4},
        {&ghost, 4, true, true, false, 4},  // no behaviour: nothing to stage
    };
    OpenFromTheHud();
    for (const Case& c : cases) {
        const AnimalType* animal = *c.animal;
        Found(animal, c.saved);
        facts->Setup(animal, c.allowed);
        facts->Show();
        Frames(1);
        const std::string what = animal->Name() + " " + std::to_string(c.saved);
        EXPECT_EQ(facts->TitleText(), c.titled ? animal->LocalizedTitle() : std::string(FactsScreen::HIDDEN_TITLE)) << what;
        EXPECT_EQ(facts->IsSpotButtonVisible(), c.spot) << what;
        ASSERT_EQ(facts->Rows().size(), 4u) << what;
        int readable = 0;
        // Counts unlocked rows. There are always four rows here, since both animals have four
        // facts, whatever number was saved.
        for (const FactItem* row : facts->Rows()) readable += row->Data.IsUnlocked ? 1 : 0;
        EXPECT_EQ(readable, c.readable) << what;
        EXPECT_EQ(world->AnimalFactTracker.GetAmount(animal), c.saved) << what << ": the saved count is kept";
        facts->Hide();
    }
    facts->Setup(hornbill, true);
    EXPECT_EQ(facts->Rows()[0]->FactText(), "It flies.");
    // Dropping the count to 0 and setting the screen up again checks that a row filled earlier
    // does not go on showing its text.
    Found(hornbill, 0);
    facts->Setup(hornbill, true);
    EXPECT_EQ(facts->Rows()[0]->FactText(), "") << "a locked fact keeps its text";
    EXPECT_EQ(FactsScreen::TitleOf(*guide), guide->LocalizedTitle()) << "a character's facts are all known";
    EXPECT_FALSE(FactsScreen::ShowsSpotButton(*guide, true));
}

// The turtle is listed first, so its tile is the first of the first row. Its picture is covered by
// one piece per fact still missing, 2 - 1 = 1.
TEST_F(EncyclopediaStateTest, AFactsPressOpensTheEntryOverTheEncyclopedia) {
    Found(turtle, 1);
    OpenFromTheHud();
    const FactableItem* tile = encyclopedia->Rows()[0]->Tiles()[0];
    EXPECT_TRUE(tile->IsFactsButtonVisible());
    ASSERT_NE(tile->ShownSet(), nullptr);
    EXPECT_EQ(tile->ShownSet()->ShownPieces(), 1) << "one of two facts found: one piece left";
    EXPECT_FALSE(encyclopedia->Rows()[0]->Tiles()[1]->IsFactsButtonVisible()) << "nothing known, nothing to open";

    encyclopedia->FactsButtonClickedSignal.Dispatch(turtle);
    Frames(1);
    EXPECT_TRUE(facts->IsShowing());
    EXPECT_EQ(facts->Entry(), turtle);
    EXPECT_TRUE(encyclopedia->IsShowing());
    // The facts screen lies over the encyclopedia and was not closed itself, so leaving the state
    // has to hide both.
    encyclopedia->CloseSignal.Dispatch();
    Frames(1);
    EXPECT_FALSE(facts->IsShowing()) << "leaving the encyclopedia takes the facts along";
}

// A row is found by the first collection that lists the entry. A character and a null entry are in
// none, give -1, and must leave the scroll position alone.
TEST_F(EncyclopediaStateTest, ScrollToMovesToTheFirstRowListingTheEntryAndIgnoresOthers) {
    const std::vector<const FactablesCollection*> both = {first, second};
    EXPECT_EQ(EncyclopediaScreen::RowIndexOf(both, hornbill), 0);
    EXPECT_EQ(EncyclopediaScreen::RowIndexOf(both, moth), 1);
    EXPECT_EQ(EncyclopediaScreen::RowIndexOf(both, guide), -1);
    EXPECT_EQ(EncyclopediaScreen::RowIndexOf(both, nullptr), -1);

    fsm->GotoState<EncyclopediaState>(moth);
    // Half a second's worth of frames at sixty a second lets the scroll come to rest, so the
    // position can be compared afterwards.
    Frames(30);
    const float scrolled = ScrolledTo();
    EXPECT_GT(scrolled, 0.0f) << "entered with the moth: its row, the second, is scrolled to";
    struct Case {
        const IFactable* entry;
        bool moves;
    };
    // The turtle comes last because it is the one that moves the list. The two entries before it
    // are compared with the resting position reached for the moth.
    for (const Case c : {Case{guide, false}, Case{nullptr, false}, Case{turtle, true}}) {
        encyclopedia->ScrollTo(c.entry);
        Frames(30);
        EXPECT_EQ(ScrolledTo() != scrolled, c.moves) << (c.entry ? c.entry->FactableName() : "none");
    }
    EXPECT_FLOAT_EQ(ScrolledTo(), 0.0f) << "the first row is at the top";
}

// The scene needs both the animal and the view. If either is missing, the state falls back to idle
// and the guide says nothing.
TEST_F(EncyclopediaStateTest, TheReturnedAnimalSceneWithoutItsViewFallsBackToIdle) {
    auto* view = Offer(nullptr);
    struct Case {
        const AnimalType* animal;
        EntityView* view;
        bool scene;
    };
    for (const Case c : {Case{hornbill, nullptr, false}, Case{nullptr, view, false}, Case{hornbill, view, true}}) {
        // Cleared for each case, so a filled callback can come from this entry alone.
        lineRead = nullptr;
        // No spawn point exists in this test, so there is no arrival to celebrate and the guide
        // speaks within the first frame.
        fsm->GotoState<AnimalReturnedState>(c.animal, c.view);
        Frames(1);
        EXPECT_EQ(In<DefaultState>(), !c.scene);
        EXPECT_EQ(static_cast<bool>(lineRead), c.scene) << "the guide names the animal only in the scene";
    }
    EXPECT_EQ(AnimalReturnedState::LineFor(*hornbill), "The Hornbill is back!");
    ASSERT_TRUE(lineRead);
    // Finishes the line as a dialogue would, which is the step that moves the state on. The
    // callback is passed no dialogue here.
    lineRead(nullptr);
    Frames(1);
    EXPECT_TRUE(In<EncyclopediaState>()) << "the line read, the encyclopedia opens at the animal";
}

}  // namespace

namespace {

// Plays both scenes with real spawn points. The clearing takes ground animals and may be used for
// spotting, while the yard belongs to the order's view and is not marked for it.
TEST_F(EncyclopediaStateTest, SpottingAndAReturnStageTheAnimalAtAPointThatTakesIt) {
    // The bear needs a view template on disk, because a spawn point creates its view. The animals
    // of the fixture name none.
    content_.Write("Templates/Animals/Bear.json",
                   {{"name", "Bear"},
                    {"components", {{{"$type", "AnimalView"}}}},
                    {"children", {{{"name", "Body"}, {"components", {{{"$type", "MeshRenderer"}, {"mesh", "Sphere"}}}}}}}});
    const AnimalType* bear = Asset<AnimalType>("Animals/Bear", {{"$type", "AnimalType"},
                                                                {"guid", Guid(80)},
                                                                {"ViewTemplate", "Animals/Bear"},
                                                                {"BehaviourType", "MovingOverGround"},
                                                                {"NameKey", "Animals/Bear"}});
    Found(bear, 4);
    engine::Scene& area = runtime->Scenes().CreateScene("Area");
    engine::SceneObject::CreateIn(area, "AnimalSpawner")->AddComponent<AnimalSpawnerView>();
    auto* clearing = engine::SceneObject::CreateIn(area, "Clearing")->AddComponent<IdleAnimalBehaviourView>();
    // Must contain the bear's own behaviour, or the point would not take it and spotting would end
    // at once.
    clearing->behaviourTypes = {AnimalBehaviourType::MovingOverGround};
    clearing->canBeUsedForSpotting = true;
    Frames(1);

    fsm->GotoState<SpotAnimalState>(bear);
    Frames(1);
    EXPECT_TRUE(In<SpotAnimalState>());
    EXPECT_EQ(clearing->CurrentAnimalType(), bear);
    // Stops ten frames short of the follow time at sixty frames a second. The twenty frames after
    // it cross the end, so the switch is pinned to a narrow window.
    Frames(static_cast<int>(SpotAnimalState::FOLLOW_SECONDS * 60.0f) - 10);
    EXPECT_TRUE(In<SpotAnimalState>()) << "the camera follows it for a while";
    Frames(20);
    EXPECT_TRUE(In<DefaultState>());

    auto* view = Offer(nullptr);
    // Placed below the view's object, which makes it one of the points the return scene has to
    // empty.
    auto* yard = engine::SceneObject::Create("Yard", &view->GetSceneObject())->AddComponent<IdleAnimalBehaviourView>();
    yard->behaviourTypes = {AnimalBehaviourType::MovingOverGround};
    Frames(1);
    // Frees the clearing, so that finding the bear there again proves the return scene staged it.
    // The bear put in the yard gives that scene something to clear.
    clearing->DespawnAnimal();
    ASSERT_NE(yard->SpawnAnimal(bear), nullptr);
    lineRead = nullptr;
    fsm->GotoState<AnimalReturnedState>(bear, view);
    Frames(1);
    EXPECT_FALSE(yard->IsOccupied()) << "the points of the order's view make room";
    EXPECT_EQ(clearing->CurrentAnimalType(), bear) << "staged where spotting would";
    EXPECT_FALSE(lineRead);
    // The guide waits for the arrival and the celebration together, so the same margin of ten
    // frames before and after is taken around their sum.
    const float celebration = AnimalReturnedState::ARRIVAL_SECONDS + AnimalReturnedState::CELEBRATION_SECONDS;
    Frames(static_cast<int>(celebration * 60.0f) - 10);
    EXPECT_FALSE(lineRead) << "still celebrating";
    Frames(20);
    ASSERT_TRUE(lineRead) << "then the guide names it";
    lineRead(nullptr);
    Frames(1);
    EXPECT_TRUE(In<EncyclopediaState>());
}

// The signal is dispatched directly, so this covers what follows a tap and not how the tap finds
// the animal. The facts open as a screen over the idle state, with no state change.
TEST_F(EncyclopediaStateTest, ATappedAnimalShowsItsFactsOverTheWorldAndTheStateStays) {
    Found(turtle, 1);
    engine::Scene& area = runtime->Scenes().CreateScene("Area");
    // A view can be tapped before it has been given an animal. That must be ignored, as there
    // would be no entry to show.
    auto* stray = engine::SceneObject::CreateIn(area, "Stray")->AddComponent<canopy::AnimalView>();
    Frames(1);
    EventBus::AnimalClickedSignal.Dispatch(stray);
    Frames(1);
    EXPECT_FALSE(facts->IsShowing()) << "a view without its animal shows nothing";

    stray->SetAnimalType(turtle);
    EventBus::AnimalClickedSignal.Dispatch(stray);
    Frames(1);
    EXPECT_TRUE(facts->IsShowing());
    EXPECT_EQ(facts->Entry(), turtle);
    EXPECT_FALSE(facts->IsSpotButtonVisible()) << "no spot button from a tap";
    EXPECT_TRUE(In<DefaultState>());
}

}  // namespace
