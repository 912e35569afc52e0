// The spawn kinds that blend: material transitions, the teleport fade and
// timeline clips.

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TimelinePlayer.h"
#include "game/views/SpawnAnimationAnimationComponent.h"
#include "game/views/SpawnFadeAnimationComponent.h"
#include "game/views/SpawnMaterialAnimationComponent.h"
#include "support/GameTestRuntime.h"

namespace {

// Each test adds one spawn component to the same object, so the material, the opacity or the scale
// it changes can be read straight off that object or its renderer.
class SpawnBlendKindsTest : public ::testing::Test {
protected:
    SpawnBlendKindsTest() : scene(t.runtime->Scenes().CreateScene("World")) {
        object = engine::SceneObject::CreateIn(scene, "Hut");
        renderer = object->AddComponent<engine::MeshRenderer>();
    }

    // Builds a transition from "Ghost" (hidden) to "Bark" (shown) over 1 s, which is 60 frames
    // here. The map is copied into the component, so it has to be filled in before the push_back.
    canopy::SpawnMaterialAnimationComponent* MaterialSpawn() {
        auto* spawn = object->AddComponent<canopy::SpawnMaterialAnimationComponent>();
        spawn->duration = 1.0f;
        canopy::SpawnMaterialAnimationComponent::MaterialMap map;
        map.Renderers.emplace_back(object);
        map.ShowMaterials = {"Bark"};
        map.HideMaterials = {"Ghost"};
        map.ShaderProperties = {"_Reveal"};
        spawn->materialMaps.push_back(map);
        return spawn;
    }
    // Reads the shared material's name, which tells the states apart: the plain name means the
    // asset itself is set, and the " (Instance)" suffix means a copy is being blended.
    std::string Drawn() const { return renderer->GetSharedMaterial()->Name(); }

    // Has to stay the first member: the scene reference is initialised from it, and it must
    // outlive the raw pointers below.
    testing_support::GameTestRuntime t;
    engine::Scene& scene;
    engine::SceneObject* object = nullptr;
    engine::MeshRenderer* renderer = nullptr;
};

TEST_F(SpawnBlendKindsTest, AMaterialTransitionBlendsTheCopyAndEndsOnTheTargetMaterial) {
    auto* spawn = MaterialSpawn();
    // Lands on the hide material first, so the spawn has a known material to blend from.
    spawn->CompleteDespawnAnimation();
    EXPECT_EQ(Drawn(), "Ghost");
    spawn->PlaySpawnAnimation();
    EXPECT_EQ(Drawn(), "Bark (Instance)");
    // 30 of the 60 frames. The band only asks for a value well between the two ends, not an exact
    // one.
    t.Frames(30);
    const float halfway = renderer->GetSharedMaterial()->GetFloat("_Reveal");
    EXPECT_GT(halfway, 0.3f);
    EXPECT_LT(halfway, 0.7f);
    // 70 frames in total, past the 60 of the blend, so the copy must have given way to the real
    // material.
    t.Frames(40);
    EXPECT_EQ(Drawn(), "Bark");
    EXPECT_TRUE(spawn->IsShowing());
}

TEST_F(SpawnBlendKindsTest, AskingAgainForTheStateATransitionHeadsToLeavesItRunning) {
    auto* spawn = MaterialSpawn();
    spawn->CompleteDespawnAnimation();
    spawn->PlaySpawnAnimation();
    t.Frames(30);
    // Asked at frame 30. A restart here would need 60 more frames, so after the next 40 the copy
    // would still be drawn; carrying on gives 30 + 40 = 70 frames and the blend is over.
    spawn->PlaySpawnAnimation();
    EXPECT_TRUE(spawn->IsTransitioning());
    t.Frames(40);
    EXPECT_EQ(Drawn(), "Bark");

    // At once always lands, even when already there.
    renderer->SetSharedMaterial(nullptr);
    // The material was cleared just before, so it can only be "Bark" again if the call applies it
    // although the component already counts as shown.
    spawn->CompleteSpawnAnimation(false);
    EXPECT_EQ(Drawn(), "Bark");
}

TEST_F(SpawnBlendKindsTest, AFadeSpawnStartsFromNothingEvenHalfWayThroughHiding) {
    auto* spawn = object->AddComponent<canopy::SpawnFadeAnimationComponent>();
    spawn->CompleteSpawnAnimation(true);
    spawn->PlayDespawnAnimation();
    // Long enough for the fade-out to have begun, so the spawn below interrupts it at a partial
    // opacity.
    t.Frames(20);
    EXPECT_LT(renderer->GetFloat(engine::Material::OPACITY, 1.0f), 1.0f);
    spawn->PlaySpawnAnimation();
    // No frame has run since the spawn, so the zero is set by the call itself and the fade does
    // not continue from the partial value.
    EXPECT_FLOAT_EQ(renderer->GetFloat(engine::Material::OPACITY, 1.0f), 0.0f);
    t.Frames(60);
    EXPECT_TRUE(renderer->IsEnabled());
    // Once the fade is over the renderer must be back on its shared material, without a leftover
    // copy.
    EXPECT_FALSE(renderer->HasInstanceMaterial());

    spawn->CompleteDespawnAnimation();
    EXPECT_FALSE(renderer->IsEnabled());
    spawn->PlayDespawnAnimation();  // a hidden renderer stays hidden
    EXPECT_FALSE(renderer->IsEnabled());
    // Gives a wrongly started fade the time to switch the renderer on again.
    t.Frames(60);
    EXPECT_FALSE(renderer->IsEnabled());
}

TEST_F(SpawnBlendKindsTest, AClipSpawnPlaysFromTheStartAndCompletesOnItsEnd) {
    auto* player = object->AddComponent<engine::TimelinePlayer>();
    // One scale track running from 0 to 1 over 2 s, so the object's scale shows the clip's
    // position: 1 s in, it is 0.5.
    engine::TimelinePlayer::Clip rise{"Rise", {{{}, engine::TimelinePlayer::TrackKind::Scale, 0.0f, 2.0f, engine::Vector4(0.0f), engine::Vector4(1.0f)}}};
    player->clips.push_back(rise);
    auto* spawn = object->AddComponent<canopy::SpawnAnimationAnimationComponent>();
    spawn->targetAnimation = player;
    spawn->clip = "Rise";

    spawn->CompleteSpawnAnimation(true);
    EXPECT_FLOAT_EQ(object->localScale.y, 1.0f);
    // A start-up completion jumps to the clip's end; these frames would reveal a clip that was
    // playing instead.
    t.Frames(10);
    EXPECT_FLOAT_EQ(object->localScale.y, 1.0f);

    spawn->ResetToStart();  // without resetOnDespawn a reset leaves the clip
    EXPECT_FLOAT_EQ(object->localScale.y, 1.0f);
    spawn->resetOnDespawn = true;
    spawn->PlayDespawnAnimation();
    EXPECT_FLOAT_EQ(object->localScale.y, 0.0f);

    spawn->PlaySpawnAnimation();
    t.Frames(60);
    // 60 frames are 1 s of the 2 s clip. One frame adds about 0.008, so the tolerance allows for a
    // step or two.
    EXPECT_NEAR(object->localScale.y, 0.5f, 0.02f);
    // 130 frames in total, past the clip's 120, so the player has to have stopped by itself on the
    // last value.
    t.Frames(70);
    EXPECT_FLOAT_EQ(object->localScale.y, 1.0f);
    EXPECT_FALSE(player->IsPlaying());
}

}  // namespace
