// Placing a decoration on the ghost: where it may stand, turning, paying,
// moving a placed one, cancelling, and the drag arrow and long press of
// the idle state.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/core/EventBus.h"
#include "game/dialogs/DialogComponent.h"
#include "game/dialogs/DialogState.h"
#include "game/save/Serialization.h"
#include "game/save/Snapshot.h"
#include "game/save/SnapshotMigrator.h"
#include "game/services/Localization.h"
#include "game/states/DecorationPlacementFixture.h"
#include "game/states/DecorationState.h"
#include "game/states/DefaultState.h"
#include "game/ui/screens/DecorationDragArrowScreen.h"
#include "game/views/DecorationView.h"
#include "game/views/camera/CameraView.h"
#include "game/world/Decoration.h"
#include "game/world/DecorationType.h"
#include "game/world/World.h"

namespace {

using namespace canopy;
using namespace states_test;
using nlohmann::json;
using engine::Vector3;

// Runs the placement of decorations from the player's side: a test enters the placement state,
// aims the ghost, presses a button, and then reads the world, the inventory, the views and the
// signals. StartNew and StartMove are the two ways in, for a purchase and for a decoration that
// already stands. Aim has to come before a press when the position matters, since it moves the
// ghost and runs the frames that refresh the place button. The shop and dialog hooks are static,
// so whatever a test puts there must be taken out again.
constexpr const char* BENCH = "dddddddd-0000-4000-8000-00000000de11";
constexpr const char* STONE_BENCH = "dddddddd-0000-4000-8000-00000000de12";
constexpr const char* SUNS_BENCH = "dddddddd-0000-4000-8000-00000000de13";
constexpr int DEFAULT_LAYER = 0;
// In the table of valid spots this layer counts neither as floor nor as an obstacle, which makes
// it useful for both kinds of check.
constexpr int PLAIN_LAYER = 5;

// Turns the z axis by the rotation and measures its angle in the ground plane: a result of (1, 0,
// 0) gives 90 degrees. The range is -180 to 180, so half a turn may come out with either sign.
float YawOf(const engine::Quaternion& rotation) {
    const Vector3 forward = rotation * Vector3(0.0f, 0.0f, 1.0f);
    return glm::degrees(std::atan2(forward.x, forward.z));
}

// A quaternion and its negative describe the same rotation, so the absolute value of the dot
// product is compared with 1.
void ExpectSamePose(const engine::SceneObject& object, Vector3 position, const engine::Quaternion& rotation) {
    EXPECT_NEAR(glm::length(object.WorldPosition() - position), 0.0f, 1e-5f);
    EXPECT_NEAR(std::abs(glm::dot(object.WorldRotation(), rotation)), 1.0f, 1e-5f);
}

// GoogleTest makes a new object for each test, so the signal count and the list of shop visits
// start empty every time.
class DecorationPlacementStateTest : public ::testing::Test, protected DecorationPlacementFixture {
protected:
    // The order matters: the types exist before the library that lists their ids, and the canvas
    // before the screens that hang on it.
    DecorationPlacementStateTest() {
        engine::SceneObject* eye = engine::SceneObject::CreateIn(runtime->Scenes().CreateScene("Eye"), "Camera");
        eye->localPosition = Vector3(0.0f, 30.0f, 0.0f);
        // A quarter turn about x points the camera straight down from a height of 30, so the
        // middle of the screen falls on the floor near the origin.
        eye->localRotation = glm::angleAxis(glm::radians(90.0f), Vector3(1.0f, 0.0f, 0.0f));
        camera = eye->AddComponent<engine::Camera>();
        bench = Type("Bench", BENCH, WOOD, 4, true);
        // Same price and view as the bench; it differs in that it may not be turned.
        stoneBench = Type("StoneBench", STONE_BENCH, WOOD, 4, false);
        sunsBench = Type("SunsBench", SUNS_BENCH, HARD_CURRENCY_GUID, 40, true);
        AddResource("DecorationLibrary", {{"$type", "DecorationLibrary"}, {"guid", "library"}, {"List", {BENCH, STONE_BENCH, SUNS_BENCH}}});
        canvas = MakeCanvas();
        MakePopupWithButtons(canvas);
        MakePlacement(canvas);
        arrow = MakeScreen<DecorationDragArrowScreen>(
            canvas, Node("Arrow", {{{"$type", "DecorationDragArrowScreen"}}},
                         {Node("ArrowContainer", {{{"$type", "CanvasGroup"}}}, {Node("Arrow", json::array())})}));
        // The lambda holds this test object in a static hook, so the destructor has to clear it.
        BuyWithHardCurrencyScreen::ShowShop = [this](const std::string& origin) { shopOrigins.push_back(origin); };
        // The scoped connection ends with the test object, so no later signal reaches a dead
        // counter.
        placed = EventBus::DecorationPlacedSignal.Connect([this](Decoration*) { ++placedSignals; });
        Frames(1);
    }
    // Without this the hook would outlive the test and the next shop visit would write into a
    // destroyed list.
    ~DecorationPlacementStateTest() override { BuyWithHardCurrencyScreen::ShowShop = nullptr; }

    // The types made here share one view template, so they have the same size on the ground, and a
    // difference between them comes from price or turning.
    const DecorationType* Type(const std::string& name, const char* guid, const char* item, int amount, bool rotatable) {
        return Asset<DecorationType>("Decorations/" + name,
                                     {{"$type", "DecorationType"}, {"guid", guid}, {"Name", "Decorations/" + name},
                                      {"Prefab", BENCH_VIEW}, {"Cost", {{"itemType", item}, {"amount", amount}}},
                                      {"MaxAmount", 5}, {"IsRotatable", rotatable}});
    }
    void StartNew(const DecorationType* type) {
        fsm->GotoState<DecorationPlacementState>(true, type);
        // The frames let the state enter and the ghost appear before the test uses it.
        Frames(2);
    }
    // A decoration placed earlier, with its view as start-up makes it.
    std::shared_ptr<Decoration> Existing(Vector3 position, float yaw) {
        auto decoration = std::make_shared<Decoration>(bench, position, glm::angleAxis(glm::radians(yaw), Vector3(0, 1, 0)));
        world->Decorations.push_back(decoration);
        DecorationView* view = DecorationState::CreateView(*decoration);
        // The whole tree goes onto the decoration layer, as the ghost treats that layer as an
        // obstacle and a cancelled move is expected to return to it.
        DecorationView::SetLayerOfTree(view->GetSceneObject(), DecorationView::DECORATION_LAYER);
        Frames(1);
        return decoration;
    }
    void StartMove(const std::shared_ptr<Decoration>& decoration) {
        // Only a raw pointer is passed, so the caller's shared pointer and the one in the world
        // keep the decoration alive.
        fsm->GotoState<DecorationPlacementState>(false, decoration.get());
        Frames(2);
    }
    // The decoration must have a view already, because the lookup's result is dereferenced
    // unchecked.
    engine::SceneObject& ViewOf(const std::shared_ptr<Decoration>& decoration) {
        return DecorationView::FindView(decoration.get())->GetSceneObject();
    }
    bool PlaceShown() { return PlacementNode("PlaceButton")->ActiveSelf(); }
    template <class T> bool In() const { return dynamic_cast<T*>(fsm->CurrentState()) != nullptr; }
    // Drops the depth, since touches need just the two screen coordinates.
    engine::Vector2 ScreenOf(Vector3 point) {
        const Vector3 screen = camera->WorldToScreenPoint(point);
        return {screen.x, screen.y};
    }
    // Scripted fingers for the seconds, as a player's.
    void Play(const std::function<void(engine::ScriptedInput&)>& fingers, float seconds) {
        // The gestures are set up first, then played out together with the frames. The input steps
        // before each frame so that the frame sees the touches of its own moment.
        engine::ScriptedInput input(runtime->Gestures(), runtime->Scenes());
        fingers(input);
        for (float t = 0.0f; t < seconds; t += FRAME) {
            input.Step(FRAME);
            runtime->RunFrame(FRAME);
        }
    }

    engine::Camera* camera = nullptr;
    engine::SceneObject* canvas = nullptr;
    DecorationDragArrowScreen* arrow = nullptr;
    const DecorationType* bench = nullptr;
    const DecorationType* stoneBench = nullptr;
    const DecorationType* sunsBench = nullptr;
    std::vector<std::string> shopOrigins;
    engine::ScopedConnection placed;
    int placedSignals = 0;
};

TEST_F(DecorationPlacementStateTest, TheGhostIsValidOnlyOnTheFloorWithNothingInTheWay) {
    struct Case {
        const char* why;
        int floorLayer;
        int obstacleLayer;  // -1: none
        Vector3 obstacleAt;
        bool valid;
    };
    // Aimed at (3, 3), the bench's collider of 1.0 by 0.4 covers x 2.5 to 3.5 and z 2.8 to 3.2. An
    // obstacle 0.4 wide at x 3.3 begins at 3.1 and overlaps it, while one at x 5.0 begins at 4.8
    // and is clear.
    const Case cases[] = {
        {"open floor", ForestGroundView::FLOOR_LAYER, -1, {}, true},
        {"ground that is no floor", PLAIN_LAYER, -1, {}, false},
        {"an obstacle in the footprint", ForestGroundView::FLOOR_LAYER, DEFAULT_LAYER, {3.3f, 0.3f, 3.0f}, false},
        {"a placed decoration in it", ForestGroundView::FLOOR_LAYER, DecorationView::DECORATION_LAYER, {3.3f, 0.3f, 3.0f}, false},
        {"something on a harmless layer", ForestGroundView::FLOOR_LAYER, PLAIN_LAYER, {3.3f, 0.3f, 3.0f}, true},
        {"an obstacle beside it", ForestGroundView::FLOOR_LAYER, DEFAULT_LAYER, {5.0f, 0.3f, 3.0f}, true},
    };
    StartNew(bench);
    ASSERT_NE(Ghost(), nullptr);
    EXPECT_TRUE(Ghost()->IsValid()) << "it starts on the floor under the screen's centre";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        floor->SetLayer(c.floorLayer);
        engine::SceneObject* obstacle =
            c.obstacleLayer < 0 ? nullptr : Box("Obstacle", c.obstacleLayer, c.obstacleAt, Vector3(0.4f, 0.6f, 0.4f));
        // Aimed after the floor's layer and the obstacle are set, so the check sees this row's
        // surroundings.
        Aim(3.0f, 3.0f);
        EXPECT_EQ(Ghost()->IsValid(), c.valid);
        EXPECT_EQ(PlaceShown(), c.valid);
        if (obstacle) engine::SceneObject::Destroy(obstacle);
        // Gives the destroyed obstacle a frame to go, or it would still stand in the next row's
        // way.
        Frames(1);
    }
    floor->SetLayer(ForestGroundView::FLOOR_LAYER);
    Aim(3.0f, 3.0f);
    const Vector3 before = Ghost()->GetSceneObject().WorldPosition();
    // Aim points down in every case, so the ray is given by hand here: it starts above the floor
    // and goes up, and hits nothing.
    Ghost()->MoveAlong(engine::Ray{Vector3(0.0f, 20.0f, 0.0f), Vector3(0.0f, 1.0f, 0.0f)});
    EXPECT_EQ(Ghost()->GetSceneObject().WorldPosition(), before) << "a ray into nothing leaves the ghost";
    EXPECT_TRUE(Ghost()->IsValid());
}

TEST_F(DecorationPlacementStateTest, PlacingANewOnePaysStoresAndSignalsAndThePauseMovesNothing) {
    // The bench costs 4, so 2 of the 6 must be left after the purchase.
    world->Inventory.Add(Item(WOOD), 6, ItemSource::Clear);
    StartNew(bench);
    Aim(2.0f, -1.0f);
    Click(&placementScreen->GetSceneObject(), "Panel/PlaceButton");
    EXPECT_EQ(Held(WOOD), 2);
    EXPECT_EQ(world->Experience, 5);
    ASSERT_EQ(world->Decorations.size(), 1u);
    const std::shared_ptr<Decoration> decoration = world->Decorations[0];
    EXPECT_EQ(placedSignals, 1);
    engine::SceneObject& view = ViewOf(decoration);
    EXPECT_EQ(view.Layer(), DecorationView::DECORATION_LAYER);
    EXPECT_TRUE(view.FindByPath("Spot")->ActiveSelf()) << "its character spots are offered";
    ExpectSamePose(view, Vector3(2.0f, 0.0f, -1.0f), engine::IdentityRotation());
    EXPECT_EQ(decoration->WorldPosition, view.WorldPosition());

    // The pause before the catalogue: taps and drags go nowhere.
    const Vector3 where = view.WorldPosition();
    // The drag begins 0.4 above the ground, at the middle of the bench's collider, so it takes
    // hold of the bench itself and would carry it off if touches were still heard.
    Play([&](engine::ScriptedInput& input) {
        input.TapAt(ScreenOf(Vector3(-4.0f, 0.0f, 4.0f)));
        input.Drag(ScreenOf(where + Vector3(0, 0.4f, 0)), ScreenOf(Vector3(4.0f, 0.0f, 4.0f)), 0.1f);
    }, 0.4f);
    // Still in placement, which shows that the touches above fell within the pause and not after
    // it.
    EXPECT_TRUE(In<DecorationPlacementState>());
    EXPECT_EQ(view.WorldPosition(), where);
    EXPECT_EQ(decoration->WorldPosition, where);
    Frames(12);
    EXPECT_TRUE(In<DecorationState>());
}

TEST_F(DecorationPlacementStateTest, ANewOneOfAKindWithItsOwnDialogQueuesItAndTheCatalogueStillComesBack) {
    content_.Write("Texts/Languages.json", json::array({{{"name", "English"}, {"code", "en"}}}));
    content_.Write("Texts/English.json", {{"Dialogs/Tests/Swing", "[-]Whee!"}});
    Localization::Reset();
    // The dialog component sits on a child named Line and the view refers to it by that name, so
    // every placed swing brings its own copy.
    runtime->Templates().Add("Tests/SwingView",
                             {{"name", "Swing"},
                              {"components", {{{"$type", "DecorationView"}, {"placementDialog", "Line"}}, {{"$type", "BoxCollider"}}}},
                              {"children", {{{"name", "Line"}, {"components", {{{"$type", "DialogComponent"}, {"dialogKey", "Dialogs/Tests/Swing"}}}}}}}});
    const auto* swing = Asset<DecorationType>("Decorations/Swing", {{"$type", "DecorationType"}, {"guid", "dddddddd-0000-4000-8000-00000000de14"},
                                                                    {"Prefab", "Tests/SwingView"}, {"Cost", {{"itemType", WOOD}, {"amount", 1}}},
                                                                    {"MaxAmount", 5}});
    // One bench and two swings cost 4 + 1 + 1 = 6, so the stock covers them all and the last move
    // needs nothing.
    world->Inventory.Add(Item(WOOD), 9, ItemSource::Clear);
    struct Case {
        const DecorationType* type;
        std::size_t queued;
    };
    // A kind without a dialog queues nothing; each new swing queues its own view's line.
    for (const Case c : {Case{bench, 0}, Case{swing, 1}, Case{swing, 2}}) {
        StartNew(c.type);
        // The x moves on by 3 for each decoration already standing: 0, 3, then 6. Otherwise the
        // previous one would be in the way.
        Aim(3.0f * static_cast<float>(world->Decorations.size()), -6.0f);
        Click(&placementScreen->GetSceneObject(), "Panel/PlaceButton");
        // Read straight after the press, so the line is queued by the placing itself and not by
        // the return to the catalogue.
        ASSERT_EQ(DialogState::Queue().size(), c.queued);
        Frames(40);
        EXPECT_TRUE(In<DecorationState>()) << "the catalogue comes back before the line plays";
    }
    DialogComponent* first = DialogState::Queue().front();
    // Index 0 is the bench, which has no dialog, so the first swing is at index 1 and its line
    // must be at the head of the queue.
    EXPECT_EQ(first, DecorationView::FindView(world->Decorations[1].get())->PlacementDialog());
    ASSERT_EQ(first->Entries().size(), 1u);

    // A move queues nothing; it ends in the world, where the first line plays.
    std::vector<IDialog*> shown;
    // The hook is static and its replacement refers to a local list, so the old one is kept and
    // put back before the test ends.
    const auto screenBefore = DialogState::ShowDialog;
    // Completed is never called, so the first line counts as still open and the second has to stay
    // in the queue.
    DialogState::ShowDialog = [&shown](IDialog* dialog, const DialogState::Completed&) { shown.push_back(dialog); };
    // The moved swing has a dialog of its own; had the move queued it, two lines would be left at
    // the end instead of one.
    StartMove(world->Decorations.back());
    Aim(-5.0f, 5.0f);
    Click(&placementScreen->GetSceneObject(), "Panel/PlaceButton");
    Frames(3);
    DialogState::ShowDialog = screenBefore;
    EXPECT_EQ(shown, std::vector<IDialog*>{first});
    EXPECT_EQ(DialogState::Queue().size(), 1u);
}

TEST_F(DecorationPlacementStateTest, APlaceDuringTheDropsBounceStoresTheSettledPoseAndSavesIt) {
    world->Inventory.Add(Item(WOOD), 4, ItemSource::Clear);
    StartNew(bench);
    Aim(1.5f, 2.5f);
    Ghost()->Drop();
    // Enough frames to be in the air but not settled; the assertion below stops the test if the
    // timing ever changes.
    Frames(6);
    engine::SceneObject& carried = Ghost()->Carried()->GetSceneObject();
    ASSERT_GT(carried.localPosition.y, 0.01f) << "mid-bounce";
    Click(&placementScreen->GetSceneObject(), "Panel/PlaceButton");
    ASSERT_EQ(world->Decorations.size(), 1u);
    const std::shared_ptr<Decoration> decoration = world->Decorations[0];
    // Compared exactly, with y at the floor's 0: the height of the bounce must not get into the
    // stored position.
    EXPECT_EQ(decoration->WorldPosition, Vector3(1.5f, 0.0f, 2.5f));
    // Long enough for a bounce to finish, so a leftover animation would show as a shifted view.
    Frames(60);
    EXPECT_EQ(ViewOf(decoration).WorldPosition(), decoration->WorldPosition) << "nothing moves it afterwards";

    const std::string written = Serialization::Serialize(Snapshot(world, SnapshotMigrator::CURRENT_MIGRATION_VERSION));
    const auto back = Serialization::DeserializeSnapshot(written);
    ASSERT_EQ(back->World->Decorations.size(), 1u);
    // Compares pointers, so loading must find the same type asset again and not make a second one.
    EXPECT_EQ(back->World->Decorations[0]->Type, bench);
    EXPECT_EQ(back->World->Decorations[0]->WorldPosition, Vector3(1.5f, 0.0f, 2.5f));
    EXPECT_EQ(back->World->Decorations[0]->Rotation, decoration->Rotation);
}

TEST_F(DecorationPlacementStateTest, AMovePaysNothingAddsNothingButStillSignals) {
    const auto decoration = Existing(Vector3(-2.0f, 0.0f, 0.0f), 0.0f);
    // Holds more than the price, so an unchanged 6 means that nothing was charged and not that it
    // could not be paid.
    world->Inventory.Add(Item(WOOD), 6, ItemSource::Clear);
    StartMove(decoration);
    EXPECT_TRUE(PlacementNode("PlaceButton/Done")->ActiveSelf());
    EXPECT_FALSE(PlacementNode("PlaceButton/Cost")->ActiveSelf());
    Aim(4.0f, 1.0f);
    Click(&placementScreen->GetSceneObject(), "Panel/PlaceButton");
    EXPECT_EQ(world->Decorations.size(), 1u);
    EXPECT_EQ(Held(WOOD), 6);
    EXPECT_EQ(world->Experience, 0);
    EXPECT_EQ(placedSignals, 1);
    EXPECT_EQ(decoration->WorldPosition, Vector3(4.0f, 0.0f, 1.0f));
    EXPECT_EQ(ViewOf(decoration).Layer(), DecorationView::DECORATION_LAYER);
    // A move goes back to the world, while a new purchase returns to the catalogue.
    EXPECT_TRUE(In<DefaultState>());
}

TEST_F(DecorationPlacementStateTest, ACancelledMoveRestoresThePoseAndTheLayerExactly) {
    // Quarters are exact in binary floating point, which suits the exact comparisons below.
    const Vector3 position(-2.25f, 0.0f, 1.75f);
    const auto decoration = Existing(position, 30.0f);
    // Copied before the move, because the decoration itself is what the cancel has to restore.
    const engine::Quaternion rotation = decoration->Rotation;
    StartMove(decoration);
    EXPECT_EQ(ViewOf(decoration).Layer(), DecorationPlacementView::GHOST_LAYER) << "carried";
    Aim(4.0f, 4.0f);
    Click(&placementScreen->GetSceneObject(), "Panel/RotateButton");
    Ghost()->Drop();
    // Three frames leave the bounce and the turn under way, so the cancel has to end both and not
    // just put back a resting ghost.
    Frames(3);
    Click(&placementScreen->GetSceneObject(), "Panel/CancelButton");
    EXPECT_TRUE(In<DefaultState>());
    engine::SceneObject& view = ViewOf(decoration);
    EXPECT_EQ(view.WorldPosition(), position);
    EXPECT_EQ(decoration->WorldPosition, position);
    EXPECT_EQ(decoration->Rotation, rotation);
    ExpectSamePose(view, position, rotation);
    EXPECT_EQ(view.Layer(), DecorationView::DECORATION_LAYER);
    Frames(60);
    EXPECT_EQ(view.WorldPosition(), position) << "no bounce carries on";
}

TEST_F(DecorationPlacementStateTest, ACancelledNewOneIsGoneAndNothingIsPaid) {
    world->Inventory.Add(Item(WOOD), 6, ItemSource::Clear);
    StartNew(bench);
    // No aim is needed, as the ghost starts at a valid spot and a cancel does not depend on the
    // place anyway.
    Click(&placementScreen->GetSceneObject(), "Panel/CancelButton");
    Frames(1);
    EXPECT_TRUE(In<DecorationState>());
    EXPECT_TRUE(world->Decorations.empty());
    EXPECT_EQ(Held(WOOD), 6);
    // Bench is the name in the view's template, so finding nothing means that the carried view
    // went along with the ghost.
    EXPECT_EQ(engine::ScriptedInput(runtime->Gestures(), runtime->Scenes()).FindObject("Bench"), nullptr);
}

TEST_F(DecorationPlacementStateTest, FourTurnsMakeHalfATurnAndATurnIsCheckedWhereItEnds) {
    StartNew(bench);
    Aim(0.0f, 0.0f);
    // The clicks come without a frame between them, so each turn must add to the target angle and
    // not to the pose shown at that moment: 4 times 45 degrees is 180.
    for (int i = 0; i < 4; ++i) Click(&placementScreen->GetSceneObject(), "Panel/RotateButton");
    Frames(10);
    EXPECT_NEAR(std::abs(YawOf(Ghost()->GetSceneObject().WorldRotation())), 180.0f, 0.01f);

    // Long and thin: beside it a post is in the way until it turns side on.
    Box("Post", DEFAULT_LAYER, Vector3(6.45f, 0.3f, 3.0f), Vector3(0.2f, 0.6f, 0.2f));
    // The bench covers x 5.5 to 6.5 here and the post begins at 6.35. Two more turns bring the
    // narrow side round, which covers 5.8 to 6.2 and clears the post.
    Aim(6.0f, 3.0f);
    EXPECT_FALSE(Ghost()->IsValid());
    Click(&placementScreen->GetSceneObject(), "Panel/RotateButton");
    Click(&placementScreen->GetSceneObject(), "Panel/RotateButton");
    Frames(10);
    EXPECT_TRUE(Ghost()->IsValid()) << "the turned pose is checked";

    // Nothing stands near the next spot, so the ground's layer is the one reason for the ghost to
    // be invalid, and turning must not clear it.
    floor->SetLayer(PLAIN_LAYER);
    Aim(-6.0f, -3.0f);
    Click(&placementScreen->GetSceneObject(), "Panel/RotateButton");
    Frames(10);
    EXPECT_FALSE(Ghost()->IsValid()) << "a turn keeps what the last ray found under it";
}

TEST_F(DecorationPlacementStateTest, TheScreenShowsThePriceOrDoneAndTurnsOnlyWhatMayTurn) {
    struct Case {
        const char* why;
        bool rotate;
    } const cases[] = {{"may turn", true}, {"may not turn", false}};
    // Both benches cost the same, so the price shows in either row and just the rotate button
    // differs.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        StartNew(c.rotate ? bench : stoneBench);
        EXPECT_EQ(PlacementNode("RotateButton")->ActiveSelf(), c.rotate);
        EXPECT_TRUE(PlacementNode("PlaceButton/Cost")->ActiveSelf());
        EXPECT_FALSE(PlacementNode("PlaceButton/Done")->ActiveSelf());
        // Leaves the placement state, so the next row enters it afresh with the other type.
        Click(&placementScreen->GetSceneObject(), "Panel/CancelButton");
        Frames(1);
    }
}

TEST_F(DecorationPlacementStateTest, ASunsPriceThePlayerLacksGoesToTheShopAndTheGhostWaits) {
    // The bench costs 40 and the player holds 10, so the purchase cannot go through.
    world->Inventory.Add(Item(HARD_CURRENCY_GUID), 10, ItemSource::Clear);
    StartNew(sunsBench);
    Click(&placementScreen->GetSceneObject(), "Panel/PlaceButton");
    ASSERT_EQ(shopOrigins.size(), 1u);
    // The origin carries the last part of the type's name, without the Decorations folder in
    // front.
    EXPECT_EQ(shopOrigins[0], "decoration: SunsBench");
    EXPECT_TRUE(Recorded("uiShopOpened:decoration: SunsBench"));
    EXPECT_EQ(Held(HARD_CURRENCY_GUID), 10);
    EXPECT_TRUE(world->Decorations.empty());
    EXPECT_EQ(placedSignals, 0);
    // The state does not end, so the player comes back from the shop to the same ghost.
    EXPECT_TRUE(In<DecorationPlacementState>());
}

TEST_F(DecorationPlacementStateTest, APressShowsTheArrowALiftHidesItAndAHoldMovesUnlessTheCameraIsDragged) {
    const auto decoration = Existing(Vector3(0.0f), 0.0f);
    DecorationView* view = DecorationView::FindView(decoration.get());
    fsm->Begin();
    Frames(2);
    view->OnTouchDown();
    // The arrow does not have to appear at once; these frames give it time.
    Frames(12);
    EXPECT_TRUE(arrow->IsArrowVisible());
    EXPECT_EQ(arrow->View(), view);
    // The tap is in a corner of the screen, away from the bench, so it is the lifted finger that
    // counts and not what it touched.
    Play([](engine::ScriptedInput& input) { input.TapAt({10.0f, 10.0f}); }, 0.1f);
    EXPECT_FALSE(arrow->IsShowing()) << "any finger lifting hides it";
    EXPECT_TRUE(In<DefaultState>());

    // The camera view is made by hand, as the test needs its dragging flag and no real scroll.
    engine::SceneObject* rig = engine::SceneObject::CreateIn(*runtime->Scenes().GetScene("Eye"), "CameraRig");
    CameraView* cameraView = rig->AddComponent<CameraView>();
    Frames(1);
    cameraView->IsDragging = true;
    view->OnLongClick();
    // Without these frames the state would look unchanged simply because it had no time to change.
    Frames(2);
    EXPECT_TRUE(In<DefaultState>()) << "a hold while the world scrolls is part of the scroll";
    cameraView->IsDragging = false;
    view->OnLongClick();
    Frames(2);
    ASSERT_TRUE(In<DecorationPlacementState>());
    EXPECT_FALSE(Placement()->IsNew());
    // The state must hold the very decoration that was pressed, not a copy of it.
    EXPECT_EQ(Placement()->Placing(), decoration);
}

}  // namespace
