/*
 * Checks how a scale spawn drives its object's size and active flag. The fixture gives the object
 * a scale of 2 and then adds the component, so 2 is the size a finished spawn has to return to.
 * The tests play, complete or reset the animation and step the runtime at 60 frames a second,
 * reading the scale between steps. Whether a call has an effect depends on the showing state the
 * component keeps, not on the current scale.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "game/views/SpawnScaleAnimationComponent.h"
#include "support/GameTestRuntime.h"

namespace {

using canopy::SpawnScaleAnimationComponent;
using engine::Vector3;

class SpawnScaleAnimationTest : public ::testing::Test {
protected:
    SpawnScaleAnimationTest() : scene(t.runtime->Scenes().CreateScene("World")) {
        object = engine::SceneObject::CreateIn(scene, "Bush");
        // Set before the component is added, and not 1, so a spawn that grew to a unit scale would
        // be noticed.
        object->localScale = Vector3(2.0f);
        spawn = object->AddComponent<SpawnScaleAnimationComponent>();
    }

    testing_support::GameTestRuntime t;
    engine::Scene& scene;
    engine::SceneObject* object = nullptr;
    SpawnScaleAnimationComponent* spawn = nullptr;
};

TEST_F(SpawnScaleAnimationTest, ASpawnGrowsFromTheStartToTheOriginalSize) {
    spawn->ResetToStart();
    EXPECT_FLOAT_EQ(object->localScale.y, 0.0f);
    spawn->PlaySpawnAnimation();
    // A few frames are enough to see growth begin; the exact value on the way is left open.
    t.Frames(3);
    EXPECT_GT(object->localScale.y, 0.0f);
    t.Frames(60);
    EXPECT_NEAR(object->localScale.x, 2.0f, 1e-4f);
    EXPECT_NEAR(object->localScale.y, 2.0f, 1e-4f);
    EXPECT_TRUE(object->ActiveSelf());
}

TEST_F(SpawnScaleAnimationTest, ASecondSpawnOrAResetDoesNotRestartAShownObject) {
    spawn->PlaySpawnAnimation();
    t.Frames(60);
    // Changes the scale but not the showing state, which is why the spawn after it is ignored.
    spawn->ResetToStart();
    spawn->PlaySpawnAnimation();
    t.Frames(60);
    // Reset put it to its start, and the ignored spawn left it there.
    EXPECT_FLOAT_EQ(object->localScale.y, 0.0f);
    EXPECT_TRUE(spawn->IsShowing());
}

TEST_F(SpawnScaleAnimationTest, TheAnimatedHideTakesTheRotationDuration) {
    // Puts the object in its shown state at once, so there is something to hide.
    spawn->CompleteSpawnAnimation(false);
    spawn->PlayDespawnAnimation();
    t.Frames(45);  // 0.75 s of the 1 s hide
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_GT(object->localScale.x, 0.0f);
    // 65 frames in total, past the 60 of the hide; only now may the object be switched off.
    t.Frames(20);
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_FALSE(spawn->IsShowing());
}

TEST_F(SpawnScaleAnimationTest, AStartUpCompletionKeepsTheScaleWhenNotPlayedOnStartUp) {
    spawn->playOnStartUp = false;
    // Neither 0 nor the original 2, so a completion that applied either of them would show.
    object->localScale = Vector3(0.5f);
    spawn->CompleteSpawnAnimation(true);
    EXPECT_FLOAT_EQ(object->localScale.x, 0.5f);
    // The flag holds back only the start-up spawn; a completed despawn still shrinks the object to
    // 0 and switches it off.
    spawn->CompleteDespawnAnimation();
    EXPECT_FLOAT_EQ(object->localScale.x, 0.0f);
    EXPECT_FALSE(object->ActiveSelf());
}

}  // namespace
