// Filling an order: a line delivered only refreshes until the last one,
// whose payment comes half a second later while the panel's buttons rest;
// an animal order ends in the fact reveal; a short line is refused through
// the buy-missing popup; and the fact-unlock state with and without an
// animal left to learn about.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "game/core/EventBus.h"
#include "game/creatures/AnimalType.h"
#include "game/goals/FactablesCollection.h"
#include "game/goals/FactablesCollectionData.h"
#include "game/services/Localization.h"
#include "game/states/DefaultState.h"
#include "game/states/LevelUpState.h"
#include "game/states/OrderState.h"
#include "game/states/EncyclopediaState.h"
#include "game/states/UnlockFactState.h"
#include "game/ui/encyclopedia/FactableItem.h"
#include "game/ui/encyclopedia/FactableItemPuzzleSet.h"
#include "game/ui/widgets/QuarterTurn.h"
#include "game/ui/widgets/AnimatedButtonMediator.h"
#include "game/ui/widgets/AnimatedWidget.h"
#include "game/views/camera/CameraView.h"
#include "tests/game/ui/OrderScreenFixture.h"

namespace {

using namespace canopy;
using nlohmann::json;
using order_test::ROWS;

// Notes whether the popup was already open when each refusal was reported.
class RefusalWitness : public testing_support::RecordingAnalyticsService {
public:
    // Set by the test. While it is null, each refusal is noted as made with the popup closed.
    BuyWithHardCurrencyScreen* popup = nullptr;
    // One entry per refusal in the order of the reports, so the length counts the refusals and the
    // values tell what was open.
    std::vector<bool> popupOpenAtRefusal;
    void DispatchOrderNotCompleteInsufficientResources(const Order& order, const OrderItem& line) override {
        popupOpenAtRefusal.push_back(popup && popup->IsShowing());
        // Passed on so that the event is still recorded like the others and can be looked up by
        // name.
        RecordingAnalyticsService::DispatchOrderNotCompleteInsufficientResources(order, line);
    }
};

// Adds the text files, a camera and an animal with facts to the order fixture. The tests step time
// in pieces around the half second between the last delivery and the payment, so the lengths
// passed to Seconds are chosen to fall before or after it.
class OrderStateTest : public ::testing::Test, protected order_test::OrderFixture {
protected:
    OrderStateTest() {
        content_.Write("Texts/Languages.json", json::array({{{"name", "English"}, {"code", "en"}}}));
        // A term is the animal's base name and the two-digit number of the fact. Only the third
        // and fourth are needed, being the ones whose text is checked.
        content_.Write("Texts/English.json", {{"Facts/Animals/Tapir03", "It swims well."}, {"Facts/Animals/Tapir04", "It can hide under water."}});
        // Comes after both files are written, so that texts loaded from here on are taken from
        // them.
        Localization::Reset();
    }
    // Sends the order through the click signal, as the world does, instead of entering the state
    // directly. Going to the default state first gives every call the same starting point, also in
    // a loop.
    void Open(Order* order) {
        fsm->GotoState<DefaultState>();
        Frames(1);
        EventBus::OrderClickedSignal.Dispatch(order);
        Frames(1);
    }
    // Relies on the list of collected pickups, which a test with several cases has to empty
    // between them.
    bool Paid() const { return !collected.empty(); }
    // A camera rig looking down on (10, 0, 6).
    CameraView* Camera() {
        engine::SceneObject* rig = engine::SceneObject::CreateIn(*runtime->Scenes().GetScene("Game"), "CameraRig");
        rig->localPosition = engine::Vector3(10.0f, 0.0f, 6.0f);
        // The lens hangs under a Shake node under the rig, so its position and rotation are
        // relative to the rig.
        engine::SceneObject* lens = engine::SceneObject::Create("Camera", engine::SceneObject::Create("Shake", rig));
        // With a pitch of 50 degrees, a drop of 184 covers 184 / tan(50°), about 154.4, along z.
        // Starting at -154, the view meets the ground about 0.4 past the rig's origin, near (10,
        // 0, 6.4).
        lens->localPosition = engine::Vector3(0.0f, 184.0f, -154.0f);
        lens->localRotation = glm::angleAxis(glm::radians(50.0f), engine::Vector3(1.0f, 0.0f, 0.0f));
        lens->AddComponent<engine::Camera>();
        CameraView* camera = rig->AddComponent<CameraView>();
        Frames(1);
        return camera;
    }
    // One collection with the animal of the facts, so many of them found.
    const AnimalType* Animal(int facts, int found) {
        // The assets are built from the inside out, because the collection names the animal by its
        // guid and the library names the collection in the same way.
        const AnimalType* animal = Asset<AnimalType>(
            "Animals/Tapir", {{"$type", "AnimalType"}, {"guid", "cccccccc-0000-4000-8000-000000000801"}, {"factsAmount", facts},
                              {"factTermsBase", "Tapir"}});
        const auto* collection = Asset<FactablesCollection>(
            "Factables/Forest", {{"$type", "FactablesCollection"}, {"guid", "cccccccc-0000-4000-8000-000000000802"},
                                 {"animalTypes", {animal->Guid()}}});
        AddResource("Factables/FactablesLibrary", {{"$type", "FactablesLibrary"},
                                                   {"guid", "cccccccc-0000-4000-8000-000000000803"},
                                                   {"collections", {collection->Guid()}}});
        // The world and the collection hold the same record, so progress written through one is
        // seen through the other.
        auto record = std::make_shared<FactablesCollectionData>(collection->Guid());
        world->FactableCollections.push_back(record);
        collection->LinkModel(record);
        world->AnimalFactTracker.SetAmount(animal, found, false, false);
        return animal;
    }
};

TEST_F(OrderStateTest, ThePaymentComesHalfASecondAfterTheLastLineAndAnyOtherLineOnlyRefreshes) {
    Hold(WOOD, 2);
    Hold(SEED, 1);
    Order* order = HutOrder({{WOOD, 2}, {SEED, 1}});
    Open(order);
    ASSERT_TRUE(In<OrderState>());
    ASSERT_NE(At(std::string(ROWS) + "Wood/Deliver"), nullptr) << "rows are named after their item";

    Click(std::string(ROWS) + "Wood/Deliver");
    // Twice the completion delay, so a payment wrongly started by the first line would have
    // arrived by now.
    Seconds(1.0f);
    EXPECT_TRUE(In<OrderState>());
    EXPECT_FALSE(Paid());
    EXPECT_FALSE(AnimatedWidget::IsAnimating());
    EXPECT_EQ(Held(WOOD), 0);
    EXPECT_TRUE(At(std::string(ROWS) + "Wood/Check")->ActiveSelf());
    EXPECT_FALSE(At(std::string(ROWS) + "Wood/Deliver")->ActiveSelf());
    EXPECT_FALSE(Recorded("orderComplete"));

    // Asked for while the order still has its slot, which the completion gives back.
    const engine::Vector3 customers = hutView->GetOrderPosition(*order);
    Click(std::string(ROWS) + "Seed/Deliver");
    // The event is reported with the last delivery itself; only the payment and the change of
    // state wait.
    EXPECT_TRUE(Recorded("orderComplete"));
    // 0.4 seconds is short of the half second and the 0.2 that follow bring it to 0.6, so the two
    // checks enclose the moment of payment.
    Seconds(0.4f);
    EXPECT_TRUE(In<OrderState>()) << "the completion waits";
    EXPECT_FALSE(Paid());
    EXPECT_TRUE(AnimatedWidget::IsAnimating());
    Seconds(0.2f);
    EXPECT_TRUE(In<DefaultState>());
    EXPECT_FALSE(AnimatedWidget::IsAnimating());
    EXPECT_EQ(hut->GetSlotIndex(order), -1) << "the slot is free again";
    ASSERT_EQ(collected.size(), 2u) << "experience and the item reward";
    EXPECT_EQ(collected[0].first, 7);
    EXPECT_EQ(collected[1].first, 2);
    EXPECT_EQ(Held(STONE), 2);
    // Pickups are scattered around the customers by up to one unit; the extra 0.001 allows for
    // rounding.
    for (const auto& [amount, position] : collected)
        EXPECT_LE(glm::length(position - customers), 1.001f) << "a pickup of " << amount;
    EXPECT_FALSE(screen->IsShowing());
}

TEST_F(OrderStateTest, ACloseIsIgnoredWhileTheCompletionWaitsAndTakenOtherwise) {
    struct Case {
        const char* name;
        bool completing;
        bool left;
    };
    // The same press is made in both cases, and only a pending completion may make the panel
    // ignore it.
    const Case cases[] = {{"while completing", true, false}, {"while filling", false, true}};
    for (const Case& c : cases) {
        // Without this the payment of the first case would count as one for the second, where none
        // may come.
        collected.clear();
        Hold(WOOD, 1);
        Order* order = HutOrder({{WOOD, 1}, {STONE, 1}});
        Open(order);
        if (c.completing) {
            // The stone is handed out only when the order is to be completed, so in the other case
            // both lines stay open.
            Hold(STONE, 1);
            Click(std::string(ROWS) + "Wood/Deliver");
            Click(std::string(ROWS) + "Stone/Deliver");
        }
        // The press goes straight to the button's mediator as the whole sequence of down, up and
        // click.
        AnimatedButtonMediator* close = ButtonAt("OrderScreen/Panel/CloseButton")->Mediator();
        close->OnPointerDown({});
        close->OnPointerUp({});
        close->OnPointerClick({});
        // Still inside the half second, so a state left by now was left by the press. The 0.5 that
        // follow add up to 0.8, by which time a pending completion has run.
        Seconds(0.3f);
        EXPECT_EQ(In<DefaultState>(), c.left) << c.name;
        EXPECT_EQ(In<OrderState>(), !c.left) << c.name;
        Seconds(0.5f);
        EXPECT_TRUE(In<DefaultState>()) << c.name << ": completed or closed";
        EXPECT_EQ(Paid(), c.completing) << c.name;
        // The order that was closed unfilled still holds its slot, so the slots are emptied by
        // hand.
        hut->orderSlots.clear();
    }
}

TEST_F(OrderStateTest, AnOrderLeftDuringTheWaitIsStillPaidWithoutPullingThePlayerBack) {
    Hold(WOOD, 1);
    Order* order = HutOrder({{WOOD, 1}});
    Open(order);
    Click(std::string(ROWS) + "Wood/Deliver");
    // Another state takes over while the payment is pending. The payment must not depend on the
    // order state being current, and must not change the state when it arrives.
    fsm->GotoState<LevelUpState>();
    Seconds(0.6f);
    EXPECT_TRUE(In<LevelUpState>());
    EXPECT_EQ(collected.size(), 2u);
    EXPECT_EQ(hut->GetSlotIndex(order), -1);
    // The animation flag is released too, otherwise the buttons would go on resting in the new
    // state.
    EXPECT_FALSE(AnimatedWidget::IsAnimating());
}

TEST_F(OrderStateTest, AnAnimalOrderEndsInTheFactRevealWithTheCarriersViewAndItsPickupsAtTheLookAtPoint) {
    // One of four facts is known, so the reveal after the order brings the count to two.
    const AnimalType* animal = Animal(4, 1);
    CameraView* camera = Camera();
    // The entity is given no job: only its view is wanted, as the one the reveal has to carry on.
    DestructableView* carrier = Offer(nullptr);
    const auto placed = MakeOrder(entity, *this, {{WOOD, 3}}, false);
    // Registered by hand as an active order, so that its removal on completion can be checked.
    world->OrderManager.ActiveOrders.push_back(placed);
    Hold(WOOD, 3);
    Open(placed.get());
    ASSERT_TRUE(In<OrderState>());
    EXPECT_FALSE(screen->ShowsItemReward());

    Click(std::string(ROWS) + "Wood/Deliver");
    Seconds(0.6f);
    auto* state = dynamic_cast<UnlockFactState*>(fsm->CurrentState());
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->OrderView(), carrier);
    EXPECT_EQ(state->UnlockedAnimal(), animal);
    EXPECT_EQ(animal->UnlockedFacts(), 2);
    EXPECT_TRUE(world->OrderManager.ActiveOrders.empty());
    ASSERT_EQ(collected.size(), 1u) << "experience only";
    const engine::Vector3 lookAt = camera->LookAtPosition();
    // Keeps the next check meaningful: with the look-at point more than 5 units from the origin, a
    // pickup dropped at the origin could not pass as being within about 1 of it.
    EXPECT_GT(glm::length(lookAt), 5.0f);
    EXPECT_LE(glm::length(collected[0].second - lookAt), 1.001f);
    EXPECT_TRUE(facts->IsShowing());
}

TEST_F(OrderStateTest, AShortLineReportsTheRefusalOncePerPressBeforeThePopupAndBuyingDeliversNothing) {
    auto witness = std::make_shared<RefusalWitness>();
    witness->popup = popup;
    // Both are replaced: the fixture's own pointer, which the event lookups use, and the service
    // that the game reports to.
    analytics = witness;
    Analytics::SetService(witness);
    Hold(WOOD, 1);
    Hold(HARD_CURRENCY_GUID, 100);
    Order* order = HutOrder({{WOOD, 3}});
    Open(order);
    for (int press = 1; press <= 2; ++press) {
        Click(std::string(ROWS) + "Wood/Deliver");
        // After the nth press there must be n entries, all false: one report for each press, made
        // before the popup opened.
        EXPECT_EQ(witness->popupOpenAtRefusal, std::vector<bool>(static_cast<std::size_t>(press), false)) << press;
        EXPECT_TRUE(popup->IsShowing()) << press;
        EXPECT_EQ(Held(WOOD), 1) << press;
        // Closed again so that the next press starts without a popup; otherwise its entry would be
        // true.
        popup->Hide();
    }
    Click(std::string(ROWS) + "Wood/Deliver");
    popup->Buy();
    Frames(1);
    EXPECT_TRUE(Recorded("orderCompleteInsufficientResourcesBought"));
    EXPECT_EQ(Held(WOOD), 3) << "the missing two were bought";
    // Buying only fills the inventory from 1 to 3. The line stays open until the player presses
    // deliver again.
    EXPECT_FALSE(order->Items[0]->IsCompleted);
    EXPECT_EQ(screen->Rows()[0]->AmountText(), "3/3") << "the row was refreshed";
    EXPECT_TRUE(In<OrderState>());
}

TEST_F(OrderStateTest, TheFactRevealLeadsToTheEncyclopediaOrTheAnimalsReturnOrIsSkippedWithNoAnimalLeft) {
    struct Case {
        const char* name;
        int found;
        bool revealed;
        bool toEncyclopedia;  // else the animal's return, which without a view ends idle at once
        const char* fact;
    };
    // The fact revealed is the one after those found, so 2 found gives the third text and 3 found
    // the fourth. With facts still left the button leads to the encyclopedia, the last one leads
    // to the animal's return, and with all four known the state passes straight on.
    const Case cases[] = {{"two of four found", 2, true, true, "It swims well."},
                          {"three of four found", 3, true, false, "It can hide under water."},
                          {"all four found", 4, false, false, ""}};
    const AnimalType* animal = Animal(4, 0);
    for (const Case& c : cases) {
        // Sets the count afresh, since the reveal in the case before has raised it by one.
        world->AnimalFactTracker.SetAmount(animal, c.found, false, false);
        fsm->GotoState<UnlockFactState>();
        Frames(1);
        EXPECT_EQ(In<UnlockFactState>(), c.revealed) << c.name;
        EXPECT_EQ(facts->IsShowing(), c.revealed) << c.name;
        EXPECT_EQ(animal->UnlockedFacts(), c.revealed ? c.found + 1 : c.found) << c.name;
        EXPECT_EQ(Recorded("animalGathered"), c.revealed) << c.name;
        if (!c.revealed) {
            EXPECT_TRUE(In<DefaultState>()) << c.name;
            continue;
        }
        EXPECT_EQ(facts->FactText(), c.fact) << c.name;
        EXPECT_FALSE(facts->CanContinue()) << c.name;
        // Falls back to null when there is no entry, so the assertion below reports it instead of
        // the test crashing.
        const FactableItemPuzzleSet* pieces = facts->Entry() ? facts->Entry()->ShownSet() : nullptr;
        ASSERT_NE(pieces, nullptr) << c.name;
        // One piece covers each fact not yet known. With 2 of 4 found two are still on, and after
        // the reveal one is left: 3 - 2 = 1.
        EXPECT_EQ(pieces->ShownPieces(), 4 - c.found) << c.name << ": the new fact's piece is still on";
        const engine::SceneObject* piece = facts->Entry()->GetSceneObject().FindByPath("Picture/Piece");
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(QuarterTurn::TurnsOf(*piece), c.found) << c.name << ": a quarter per earlier fact";
        EXPECT_TRUE(facts->IsPieceShown()) << c.name;
        // Long enough for the reveal to play out; until then the player cannot continue.
        Seconds(2.6f);
        EXPECT_EQ(pieces->ShownPieces(), 3 - c.found) << c.name << ": revealed, its piece is gone";
        EXPECT_FALSE(facts->IsPieceShown()) << c.name;
        EXPECT_TRUE(facts->IsFactShown()) << c.name;
        EXPECT_TRUE(facts->CanContinue()) << c.name;
        Click("UnlockFactScreen/Button");
        EXPECT_EQ(In<EncyclopediaState>(), c.toEncyclopedia) << c.name;
        EXPECT_EQ(In<DefaultState>(), !c.toEncyclopedia) << c.name;
        EXPECT_FALSE(facts->IsShowing()) << c.name;
        fsm->GotoState<DefaultState>();
        Frames(1);
        // Empties the record so that the last case, which expects no gathering event, does not
        // find one from an earlier case.
        analytics->events.clear();
    }
}

TEST(UnlockFactScreenPiece, TurnsAQuarterClockwisePerEarlierFactIntoItsCorner) {
    struct Case {
        int fact;
        float degrees;
        engine::Vector2 corner;
    };
    const float d = UnlockFactScreen::PIECE_OFFSET;
    // Facts count from 1 and each later one adds -90 degrees, so fact 3 is at -180. The corner
    // follows the same turn, taking (x, y) to (y, -x): (-d, d) becomes (d, d), then (d, -d), then
    // (-d, -d).
    const Case cases[] = {{1, 0.0f, {-d, d}}, {2, -90.0f, {d, d}}, {3, -180.0f, {d, -d}}, {4, -270.0f, {-d, -d}}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(UnlockFactScreen::PieceRotationDegrees(c.fact), c.degrees) << c.fact;
        EXPECT_EQ(UnlockFactScreen::PiecePlace(c.fact), c.corner) << c.fact;
    }
}

}  // namespace
