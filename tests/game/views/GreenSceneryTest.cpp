// Scenery that follows an area's green state: the forest green enabler and
// the eco bridge.

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "game/views/EcoBridgeComponent.h"
#include "game/views/enablers/ForestFertilityEnablerComponent.h"
#include "tests/game/world/AreaFixture.h"

namespace {

class GreenSceneryTest : public area_testing::AreaFixture {};

TEST_F(GreenSceneryTest, TheGreenEnablerTakesItsLookWhenMadeAndFollowsTheForest) {
    canopy::ForestView* area = MakeArea();
    const std::shared_ptr<canopy::Forest> forest = MakeForest(*area);
    // The forest is linked and already green before the component exists, and no frame is advanced
    // between the steps below, so each check sees what the call just before it did.
    area->LinkModel(forest);
    forest->SetGreenState(true);
    engine::SceneObject* piece = engine::SceneObject::Create("Bloom", &area->GetSceneObject());
    piece->AddComponent<canopy::ForestFertilityEnablerComponent>();
    EXPECT_TRUE(piece->ActiveSelf());
    forest->SetGreenState(false);
    EXPECT_FALSE(piece->ActiveSelf()) << "it keeps listening while hidden";
    forest->SetGreenState(true);
    EXPECT_TRUE(piece->ActiveSelf());

    engine::SceneObject* late = engine::SceneObject::Create("Late", &area->GetSceneObject());
    // The state goes off before the component is added and no change follows, so the hidden look
    // can only come from the component reading the present state while it is being added.
    forest->SetGreenState(false);
    late->AddComponent<canopy::ForestFertilityEnablerComponent>();
    EXPECT_FALSE(late->ActiveSelf()) << "hidden before its first frame is drawn";
    // The world instance is static and outlives this test's body, so it is cleared here to keep
    // later tests from finding it.
    canopy::World::SetInstance(nullptr);
}

TEST_F(GreenSceneryTest, AnEcoBridgeWithoutEcoPointsIsHidden) {
    engine::SceneObject* bridge = engine::SceneObject::CreateIn(scene, "Bridge");
    bridge->AddComponent<canopy::EcoBridgeComponent>()->Refresh();
    EXPECT_FALSE(bridge->ActiveSelf());
}

}  // namespace
