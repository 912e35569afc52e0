// The dialog behaviours that bring characters in and move them about.

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/creatures/CharacterSpotComponent.h"
#include "game/creatures/CharacterView.h"
#include "game/creatures/CharacterViewFSM.h"
#include "game/creatures/CharacterViewTeleportToSpotState.h"
#include "game/dialogs/DialogCharacterMovementBehaviourComponent.h"
#include "game/dialogs/DialogCharacterTeleportToSpotBehaviour.h"
#include "game/dialogs/DialogSpawnCharacterBehaviourComponent.h"
#include "game/world/Character.h"
#include "game/world/CharacterType.h"
#include "game/world/World.h"
#include "support/CharacterFixture.h"

namespace {

using canopy::CharacterView;
using engine::Vector3;

// A marker object carries the behaviour under test, and Trigger runs it on the fixture's world. A
// character exists twice, as a saved entry in the world and as a view in the scene, so the tests
// check the number of entries and the position on one or both sides. Teleports take frames, hence
// Settle before a moved view is read.
class DialogCharacterBehavioursTest : public ::testing::Test {
protected:
    // Long enough for a whole teleport.
    void Settle() { t.Frames(90); }
    // Looks the view up anew on each call and needs one to exist, so tests in which the behaviour
    // creates the character assert that first.
    Vector3 ViewPosition() const { return CharacterView::FindView(t.helper, false)->GetSceneObject().WorldPosition(); }

    testing_support::CharacterFixture t;
    engine::MemoryLogSink log;
};

TEST_F(DialogCharacterBehavioursTest, SpawningBringsTheCharacterIntoTheWorldAtTheSpawnPoint) {
    auto* spawn = t.Marker("Arrival", Vector3(0.0f))->AddComponent<canopy::DialogSpawnCharacterBehaviourComponent>();
    spawn->characterType = t.helper;
    // The gate stands at x = 3 while the behaviour's own object stands at the origin, so a
    // position of 3 can only come from the spawn transform.
    spawn->spawnTransform = t.Marker("Gate", Vector3(3.0f, 0.0f, 1.0f));
    spawn->Trigger();
    EXPECT_EQ(t.HelpersInWorld(), 1);
    ASSERT_NE(CharacterView::FindView(t.helper, false), nullptr);
    // No frames are run before this check: a new character stands at its spawn point at once,
    // without a teleport.
    EXPECT_FLOAT_EQ(ViewPosition().x, 3.0f);
    EXPECT_FLOAT_EQ(t.world->Characters().front()->WorldPosition.x, 3.0f);
}

TEST_F(DialogCharacterBehavioursTest, SpawningAnExistingCharacterTeleportsItAndCreatesNothing) {
    CharacterView* view = t.AddHelper(Vector3(0.0f));
    auto* spawn = t.Marker("Arrival", Vector3(0.0f))->AddComponent<canopy::DialogSpawnCharacterBehaviourComponent>();
    spawn->characterType = t.helper;
    spawn->spawnTransform = t.Marker("Gate", Vector3(3.0f, 0.0f, 1.0f));
    spawn->Trigger();
    Settle();
    EXPECT_EQ(t.HelpersInWorld(), 1);
    // The same view pointer as before shows that the character was moved, not replaced by a new
    // one.
    EXPECT_EQ(CharacterView::FindView(t.helper, false), view);
    EXPECT_NEAR(ViewPosition().x, 3.0f, 1e-4f);
}

TEST_F(DialogCharacterBehavioursTest, SpawningRefusesWhatIsNotAuthored) {
    struct Case {
        bool withSpawnPoint;
        const char* message;
    };
    // The first case has a usable type but no spawn transform, and its message names the object.
    // The second has the transform but a type without a character, and its message names the type.
    const Case cases[] = {{false, "Spawn transform of 'Arrival' is not assigned."},
                          {true, "Can't spawn 'Plain' character as none is set in its type."}};
    // Only the type and guid are given, so there is no character in it to spawn.
    const auto* plain = t.Asset<canopy::CharacterType>("Characters/Plain", {{"$type", "CharacterType"},
                                                                            {"guid", "dddddddd-0000-4000-8000-000000000009"}});
    for (const Case& c : cases) {
        auto* spawn = t.Marker("Arrival", Vector3(0.0f))->AddComponent<canopy::DialogSpawnCharacterBehaviourComponent>();
        spawn->characterType = c.withSpawnPoint ? plain : t.helper;
        if (c.withSpawnPoint) spawn->spawnTransform = t.Marker("Gate", Vector3(1.0f));
        spawn->Trigger();
        // The log keeps the messages of both rounds, but as the texts differ, neither case can
        // pass on the other's message.
        EXPECT_TRUE(log.Contains(c.message)) << c.message;
    }
    EXPECT_TRUE(t.world->Characters().empty());
}

TEST_F(DialogCharacterBehavioursTest, AMovementForANewCharacterCreatesSavesAndShowsIt) {
    // No target is assigned, so the character has to arrive at the marker's own place, (2, 0, 2).
    auto* move = t.Marker("Meeting", Vector3(2.0f, 0.0f, 2.0f))->AddComponent<canopy::DialogCharacterMovementBehaviourComponent>();
    move->characterType = t.helper;
    move->Trigger();
    ASSERT_EQ(t.HelpersInWorld(), 1);
    // The saved position is right before any frame has run, while the view is read only after
    // settling.
    EXPECT_FLOAT_EQ(t.world->Characters().front()->WorldPosition.z, 2.0f);
    Settle();
    ASSERT_NE(CharacterView::FindView(t.helper, false), nullptr);
    EXPECT_NEAR(ViewPosition().z, 2.0f, 1e-4f);
    // The fallback is written into the field, so the behaviour keeps its own object as the target
    // after the trigger.
    EXPECT_EQ(move->targetTransform.Get(), &move->GetSceneObject()) << "its own object became the target";
}

TEST_F(DialogCharacterBehavioursTest, AMovementForAPresentCharacterMovesItsViewAndItsSavedPlace) {
    CharacterView* view = t.AddHelper(Vector3(0.0f));
    auto* move = t.Marker("Meeting", Vector3(0.0f))->AddComponent<canopy::DialogCharacterMovementBehaviourComponent>();
    move->characterType = t.helper;
    // The view and the behaviour's object both stand at the origin, so only the bench can account
    // for x = -2.
    move->targetTransform = t.Marker("Bench", Vector3(-2.0f, 0.0f, 1.0f));
    move->Trigger();
    Settle();
    EXPECT_EQ(t.HelpersInWorld(), 1);
    EXPECT_NEAR(view->GetSceneObject().WorldPosition().x, -2.0f, 1e-4f);
    // The saved character has to follow its view; otherwise the world would still hold the old
    // place.
    EXPECT_FLOAT_EQ(view->GetCharacter()->WorldPosition.x, -2.0f);
}

TEST_F(DialogCharacterBehavioursTest, ATeleportToASpotSendsTheCharacterThere) {
    CharacterView* view = t.AddHelper(Vector3(0.0f));
    auto* spot = t.Marker("Hammock", Vector3(4.0f, 0.0f, 0.0f))->AddComponent<canopy::CharacterSpotComponent>();
    // The spot is given the same character type that the behaviour is told to send.
    spot->SetType(t.helper);
    spot->AnimationKey = "Resting";
    auto* behaviour = t.Marker("Line", Vector3(0.0f))->AddComponent<canopy::DialogCharacterTeleportToSpotBehaviour>();
    behaviour->characterType = t.helper;
    behaviour->spot = spot;
    behaviour->Trigger();
    Settle();
    // The view is still in the teleport state after settling: the state goes on while the
    // character is at the spot, with the spot's animation flag raised.
    EXPECT_NE(dynamic_cast<canopy::CharacterViewTeleportToSpotState*>(view->FSM()->CurrentState()), nullptr);
    EXPECT_NEAR(view->GetSceneObject().WorldPosition().x, 4.0f, 1e-4f);
    EXPECT_TRUE(view->AnimationFlag("Resting"));
}

}  // namespace
