/*
 * Checks a character's view on its own, without the world around it: finding it by type, the
 * timing of a teleport, and the way its animation flags and states reach an animator. The fixture
 * links one view to one character, and the teleport tests then step through frames of 1/60 s and
 * look at position and opacity at chosen moments. The animator test builds its own figure instead,
 * because the fixture's has no animator.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/creatures/CharacterView.h"
#include "game/world/Character.h"
#include "game/world/CharacterType.h"
#include "support/GameTestRuntime.h"

namespace {

using canopy::CharacterView;
using engine::Vector3;

class CharacterViewTest : public ::testing::Test {
protected:
    // The character gets its position before LinkModel(), since linking is what moves the view
    // there. The body with its renderer is in place before the view is added.
    CharacterViewTest() : scene(t.runtime->Scenes().CreateScene("World")) {
        character = std::make_shared<canopy::Character>(&type);
        character->WorldPosition = Vector3(1.0f, 0.0f, 2.0f);
        engine::SceneObject* object = engine::SceneObject::CreateIn(scene, "Coco");
        engine::SceneObject::Create("Body", object)->AddComponent<engine::MeshRenderer>(engine::PrimitiveShape::Cylinder);
        view = object->AddComponent<CharacterView>();
        view->LinkModel(character);
    }

    testing_support::GameTestRuntime t;
    engine::Scene& scene;
    canopy::CharacterType type;
    std::shared_ptr<canopy::Character> character;
    CharacterView* view = nullptr;
};

TEST_F(CharacterViewTest, LinkingPlacesTheViewAndRegistersItsType) {
    EXPECT_EQ(CharacterView::FindView(&type, false), view);
    EXPECT_FLOAT_EQ(view->GetSceneObject().WorldPosition().z, 2.0f);
    // Made just like the fixture's type but a separate object, so finding nothing shows that the
    // lookup goes by the object and not by its content.
    canopy::CharacterType other;
    engine::MemoryLogSink log;
    // The quiet lookup has to come first: the sink keeps what it has heard, so after the reporting
    // one the check for silence could not pass.
    EXPECT_EQ(CharacterView::FindView(&other, false), nullptr);
    EXPECT_FALSE(log.Contains("Could not find view for CharacterType"));
    EXPECT_EQ(CharacterView::FindView(&other, true), nullptr);
    EXPECT_TRUE(log.Contains("Could not find view for CharacterType"));
}

TEST_F(CharacterViewTest, ATeleportFadesOutMovesAndFadesIn) {
    bool arrived = false;
    view->TeleportTo(Vector3(5.0f, 0.0f, 5.0f), engine::IdentityRotation(), false, [&arrived] { arrived = true; });
    t.Frames(12);  // 0.2 s into the 0.35 s fade out: not moved yet
    EXPECT_FLOAT_EQ(view->GetSceneObject().WorldPosition().x, 1.0f);
    EXPECT_LT(view->Renderer()->GetFloat(engine::Material::OPACITY, 1.0f), 1.0f);
    // Now 24 frames or 0.4 s in, past the fade out of 0.35 s. The character has jumped to its
    // target but is still fading in, so the callback has to wait.
    t.Frames(12);
    EXPECT_FLOAT_EQ(view->GetSceneObject().WorldPosition().x, 5.0f);
    EXPECT_FALSE(arrived);
    // After 69 frames, about 1.15 s, the fade in is over too, and the material used for it has
    // been taken off again.
    t.Frames(45);
    EXPECT_TRUE(arrived);
    EXPECT_FALSE(view->Renderer()->HasInstanceMaterial());
}

TEST_F(CharacterViewTest, WithTheOffsetItStepsForwardAndSlidesIntoPlace) {
    view->TeleportTo(Vector3(5.0f, 0.0f, 5.0f), engine::IdentityRotation(), true);
    EXPECT_TRUE(view->IsMoving());
    // A third of a second, just before the fade out ends: the character has stepped from z = 2 to
    // about 2.3 and not yet jumped.
    t.Frames(20);
    EXPECT_NEAR(view->GetSceneObject().WorldPosition().z, 2.3f, 0.01f);
    // At 28 frames, about 0.47 s, it has not reached z = 5 yet; the last stretch is covered by
    // sliding while it fades in.
    t.Frames(8);
    EXPECT_LT(view->GetSceneObject().WorldPosition().z, 5.0f);
    t.Frames(45);
    EXPECT_NEAR(view->GetSceneObject().WorldPosition().z, 5.0f, 1e-4f);
    EXPECT_FALSE(view->IsMoving());
}

TEST_F(CharacterViewTest, ADestroyedViewLeavesTheLookup) {
    engine::SceneObject::Destroy(&view->GetSceneObject());
    // The lookup is checked after a frame, by when the destroyed object must have taken itself
    // out.
    t.Frames(1);
    EXPECT_EQ(CharacterView::FindView(&type, false), nullptr);
}

}  // namespace

TEST(CharacterViewAnimatorTest, TheGamesFlagsAndStatesDriveTheFiguresAnimator) {
    testing_support::GameTestRuntime t;
    engine::Scene& scene = t.runtime->Scenes().CreateScene("World");
    engine::SceneObject* object = engine::SceneObject::CreateIn(scene, "Lina");
    auto* animator = object->AddComponent<engine::Animator>();
    engine::AnimatorState idle{.name = "Idle"};
    // Transitions wait for a parameter with the same name as the view's flag, so setting the flag
    // on the view is enough to move the animator. Walk, Tending and Cheer have no way out of their
    // own.
    idle.transitions.push_back({.to = "Walk", .parameter = CharacterView::MOVE_ANIMATION_KEY});
    idle.transitions.push_back({.to = "Tending", .parameter = "Tending"});
    animator->AddState(idle);
    animator->AddState({.name = "Walk"});
    animator->AddState({.name = "Tending"});
    animator->AddState({.name = "Cheer"});
    auto* view = object->AddComponent<CharacterView>();
    t.Frames(1);
    ASSERT_EQ(animator->CurrentStateName(), "Idle");

    view->SetAnimationFlag(CharacterView::MOVE_ANIMATION_KEY, true);
    t.Frames(2);
    EXPECT_EQ(animator->CurrentStateName(), "Walk");
    EXPECT_TRUE(view->AnimationFlag(CharacterView::MOVE_ANIMATION_KEY));

    view->PlayAnimationState("Idle");
    // Cleared before the next frame; otherwise Idle would go straight back to Walk and never reach
    // Tending.
    view->SetAnimationFlag(CharacterView::MOVE_ANIMATION_KEY, false);
    view->SetAnimationFlag("Tending", true);
    t.Frames(2);
    EXPECT_EQ(animator->CurrentStateName(), "Tending");

    // No transition leads to Cheer and no frame is run: a state played by name is entered at once.
    view->PlayAnimationState("Cheer");
    EXPECT_EQ(animator->CurrentStateName(), "Cheer");
    // A state the figure lacks leaves it where it is.
    view->PlayAnimationState("Somersault");
    EXPECT_EQ(animator->CurrentStateName(), "Cheer");
    // The view remembers the name it was asked for, even though the animator did not follow, so
    // this value need not match the animator's state.
    EXPECT_EQ(view->LastAnimationState(), "Somersault");
}
