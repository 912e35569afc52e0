/*
 * Takes destructable views, built from JSON templates, through linking, disposal and removal in a
 * game runtime that the tests step by frames. The fixture first writes the types and templates; a
 * test then instantiates a template and, except in the key test, links its view to an entity made
 * from one of the two types. Removal starts with disposing the entity and shows after a frame.
 * Handles taken before the disposal tell afterwards which scene objects are still alive.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/assets/AssetDatabase.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "game/views/CloudDestructionAnimation.h"
#include "game/views/DestructableView.h"
#include "game/world/DestructableEntity.h"
#include "game/world/DestructableType.h"
#include "support/GameTestRuntime.h"

namespace {

using canopy::DestructableView;

// The two types differ in RandomRotation, which Still leaves out, so a test chooses turning or not
// by the guid it passes to Entity.
constexpr const char* TURNING = "bbbbbbbb-0000-4000-8000-000000000001";
constexpr const char* STILL = "bbbbbbbb-0000-4000-8000-000000000002";

class DestructableViewTest : public ::testing::Test {
protected:
    DestructableViewTest() {
        t.AddResource("Entities/Destructables/Turning", {{"$type", "DestructableType"}, {"guid", TURNING}, {"RandomRotation", true}});
        t.AddResource("Entities/Destructables/Still", {{"$type", "DestructableType"}, {"guid", STILL}});
        // Stump is authored inactive, so finding it active later proves that the removal animation
        // ran.
        t.content_.Write("Templates/Log.json",
                         {{"name", "Log"},
                          {"components", {{{"$type", "DestructableView"}, {"type", STILL}, {"destructionAnimation", "Removal"}}}},
                          {"children",
                           {{{"name", "Removal"},
                             {"components", {{{"$type", "TreeDestructionAnimation"}, {"treeStump", "Removal/Stump"}, {"treeTop", "Removal/Top"}}}},
                             {"children", {{{"name", "Stump"}, {"active", false}}, {{"name", "Top"}}}}}}}});
        // Rock names neither a destruction animation nor keys, so it also serves as the plain case
        // for immediate removal and for empty keys.
        t.content_.Write("Templates/Rock.json",
                         {{"name", "Rock"}, {"components", {{{"$type", "DestructableView"}, {"type", TURNING}}}}});
        // One key is authored as an object with a guid and the other as a bare string; both must
        // read back through Guid().
        t.content_.Write("Templates/Gate.json",
                         {{"name", "Gate"},
                          {"components",
                           {{{"$type", "DestructableView"},
                             {"type", STILL},
                             {"destructOnKey", {{"guid", "gate-opens"}}},
                             {"activateKeyOnDestructed", "path-cleared"}}}}});
        // The puffs are authored not emitting, so a puff that emits later was started by the
        // cloud's animation.
        for (const char* shape : {"Square", "Diagonal"})
            t.content_.Write(std::string("Templates/Effects/") + shape + "Puff.json",
                             {{"name", std::string(shape) + "Puff"},
                              {"components", {{{"$type", "ParticleSystem"}, {"emitting", false}}}}});
        t.content_.Write("Templates/Cloud.json",
                         {{"name", "Cloud"},
                          {"components", {{{"$type", "DestructableView"}, {"type", STILL}, {"destructionAnimation", "Burst"}}}},
                          {"children",
                           {{{"name", "Burst"},
                             {"components",
                              {{{"$type", "CloudDestructionAnimation"},
                                {"particleTemplateSquare", "Effects/SquarePuff"},
                                {"particleTemplateDiagonal", "Effects/DiagonalPuff"},
                                {"waitForSecond", 0.5}}}}}}}});
        t.runtime->Scenes().CreateScene("Area1");
    }

    // The guid must be one the constructor registered, because the type is used without a null
    // check. The cast gives null if the type makes another kind of entity.
    std::shared_ptr<canopy::DestructableEntity> Entity(const char* guid) {
        const auto* type = t.runtime->Assets().FindByGuid<canopy::DestructableType>(guid);
        return std::dynamic_pointer_cast<canopy::DestructableEntity>(type->CreateEntity({0, 0}, ""));
    }

    // Lives as long as the fixture, so the entities and handles local to a test body are released
    // before the runtime goes.
    testing_support::GameTestRuntime t;
};

// The turn is random, so eight rocks are tried; a single one could land on a quarter by chance. A
// turn of 45 degrees would give 0.5 quarters, which is 0.5 away from the nearest whole number and
// fails.
TEST_F(DestructableViewTest, ARandomRotationTurnsTheViewByQuarters) {
    for (int i = 0; i < 8; ++i) {
        engine::SceneObject* rock = t.runtime->Templates().Instantiate("Rock", nullptr);
        rock->GetComponent<DestructableView>()->LinkModel(Entity(TURNING));
        // The y angle from glm's eulerAngles stays within -90 to 90, so a half turn about y reads
        // as about 0 here and still counts as a whole number of quarters.
        const float degrees = glm::degrees(glm::eulerAngles(rock->localRotation).y);
        const float quarters = degrees / 90.0f;
        EXPECT_NEAR(quarters, std::round(quarters), 1e-3f) << degrees;
    }
    engine::SceneObject* still = t.runtime->Templates().Instantiate("Log", nullptr);
    still->GetComponent<DestructableView>()->LinkModel(Entity(STILL));
    // The w of a rotation is the cosine of half its angle: 1 means no turn, while a quarter turn
    // would give about 0.707.
    EXPECT_FLOAT_EQ(still->localRotation.w, 1.0f);
}

TEST_F(DestructableViewTest, TheRemovalAnimationOutlivesTheViewForItsTime) {
    engine::SceneObject* log = t.runtime->Templates().Instantiate("Log", nullptr);
    auto entity = Entity(STILL);
    log->GetComponent<DestructableView>()->LinkModel(entity);
    engine::SceneObject* removal = log->FindByPath("Removal");
    // The handles read null once their object is gone, whereas the raw pointers must not be used
    // after the disposal.
    engine::Handle<engine::SceneObject> kept(removal);
    engine::Handle<engine::SceneObject> view(log);

    entity->Dispose();
    t.Frames(1);
    EXPECT_EQ(view.Get(), nullptr);
    ASSERT_NE(kept.Get(), nullptr);
    // Removal began as a child of the log. It has to be detached, or it would go together with the
    // view.
    EXPECT_EQ(kept->Parent(), nullptr);
    EXPECT_TRUE(kept->FindByPath("Stump")->ActiveSelf());
    // With the frame above this makes 101 frames, about 1.68 s at 60 a second. The 30 below bring
    // it to 131, about 2.18 s, so the animation's time must end between the two; the template sets
    // none.
    t.Frames(100);  // 1.7 s
    EXPECT_NE(kept.Get(), nullptr);
    t.Frames(30);
    EXPECT_EQ(kept.Get(), nullptr);
}

// The counterpart of the test above: with no animation to wait for, a single frame after the
// disposal is enough.
TEST_F(DestructableViewTest, WithoutARemovalAnimationTheViewGoesAtOnce) {
    engine::SceneObject* rock = t.runtime->Templates().Instantiate("Rock", nullptr);
    auto entity = Entity(TURNING);
    rock->GetComponent<DestructableView>()->LinkModel(entity);
    engine::Handle<engine::SceneObject> view(rock);
    entity->Dispose();
    t.Frames(1);
    EXPECT_EQ(view.Get(), nullptr);
}

// No entity is linked here, so the keys must be readable from the template's values alone.
TEST_F(DestructableViewTest, AnObstacleNamesTheKeyThatClearsItAndTheKeyItsClearingSets) {
    engine::SceneObject* gate = t.runtime->Templates().Instantiate("Gate", nullptr);
    const auto* view = gate->GetComponent<DestructableView>();
    EXPECT_EQ(view->DestructKey().Guid(), "gate-opens");
    EXPECT_EQ(view->ActivationKey().Guid(), "path-cleared");
    const auto* rock = t.runtime->Templates().Instantiate("Rock", nullptr)->GetComponent<DestructableView>();
    EXPECT_TRUE(rock->DestructKey().IsEmpty());
    EXPECT_TRUE(rock->ActivationKey().IsEmpty());
}

TEST_F(DestructableViewTest, ABurstingCloudPlaysTheShapeOfItsFogCornerOrSideTurnedByItsAnglesThenGoes) {
    struct Case {
        bool corner;
        const char* puff;
    };
    // A fresh cloud is made for both shapes, since the disposal uses it up.
    for (const Case& c : {Case{false, "SquarePuff"}, Case{true, "DiagonalPuff"}}) {
        engine::SceneObject* cloud = t.runtime->Templates().Instantiate("Cloud", nullptr);
        engine::Handle<engine::SceneObject> burst(cloud->FindByPath("Burst"));
        // The corner flag and the angles are handed over before the disposal, because the
        // animation picks and turns its puff when it starts.
        burst->GetComponent<canopy::CloudDestructionAnimation>()->SetFogData(c.corner, {0.0f, 60.0f, 0.0f});
        auto entity = Entity(STILL);
        cloud->GetComponent<DestructableView>()->LinkModel(entity);
        entity->Dispose();
        t.Frames(1);
        ASSERT_NE(burst.Get(), nullptr) << c.puff;
        EXPECT_EQ(burst->Parent(), nullptr);
        // Exactly one child means the chosen puff was made and the other was not. This has to stop
        // the test on failure, as the first child is read next.
        ASSERT_EQ(burst->ChildCount(), 1u) << c.puff;
        const engine::SceneObject* puff = burst->Child(0);
        EXPECT_EQ(puff->Name(), c.puff);
        EXPECT_TRUE(puff->GetComponent<engine::ParticleSystem>()->IsEmitting());
        EXPECT_NEAR(glm::degrees(glm::eulerAngles(puff->localRotation).y), 60.0f, 1e-3f);
        // The template waits 0.5 s, which is 30 frames at 60 a second; 1 + 35 = 36 frames are 0.6
        // s, safely past it.
        t.Frames(35);
        EXPECT_EQ(burst.Get(), nullptr) << "gone after its wait";
    }
}

}  // namespace
