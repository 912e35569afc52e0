// Hiding a static entity after use or while exhausted, and which taps its
// collider lets through while it is hidden or locked.

#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/AssetDatabase.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/views/StaticEntityView.h"
#include "game/world/StaticEntity.h"
#include "game/world/StaticEntityType.h"
#include "game/world/World.h"
#include "support/GameTestRuntime.h"

namespace {

using canopy::StaticEntityView;

// Ties three places together: the guid of the entity type resource, the template's "type" field
// and the lookup that builds the entity.
constexpr const char* ONCE = "cccccccc-0000-4000-8000-000000000001";

class StaticEntityViewFadeTest : public ::testing::Test {
protected:
    // The resources and the template are written before Instantiate reads them. Linking the entity
    // is left to each test, so that it can set the entity's or the view's state first.
    StaticEntityViewFadeTest() {
        // Names the materials the view uses: the base one and the teleport one, a copy of which is
        // drawn during a fade.
        t.AddResource("AssetReferences", {{"$type", "AssetReferences"},
                                          {"guid", "cccccccc-0000-4000-8000-0000000000f0"},
                                          {"MaterialRainforestBase", "RainforestBase"},
                                          {"MaterialRainforestTeleport", "RainforestTeleport"}});
        // HideAfterUsed is what makes a used entity of this type disappear.
        t.AddResource("Entities/Landmarks/Once", {{"$type", "StaticEntityType"}, {"guid", ONCE}, {"HideAfterUsed", true}});
        const nlohmann::json renderer = {{"$type", "MeshRenderer"}, {"mesh", "Box"}};
        // The view and the collider sit on the root, while the renderer is on the child "Body",
        // which the view's "renderers" list names.
        t.content_.Write("Templates/Hut.json",
                         {{"name", "Hut"},
                          {"components", nlohmann::json::array({nlohmann::json{{"$type", "StaticEntityView"},
                                                                               {"guid", "hut"},
                                                                               {"type", ONCE},
                                                                               {"renderers", {"Body"}}},
                                                                nlohmann::json{{"$type", "BoxCollider"}}})},
                          {"children", {{{"name", "Body"}, {"components", {renderer}}}}}});
        t.runtime->Scenes().CreateScene("Area1");
        canopy::World::SetInstance(std::make_shared<canopy::World>(
            "test", std::vector<std::shared_ptr<canopy::Forest>>{}, std::vector<std::shared_ptr<canopy::StaticEntity>>{}));
        object = t.runtime->Templates().Instantiate("Hut", nullptr);
        view = object->GetComponent<StaticEntityView>();
        // Carries the same guid, "hut", as the view in the template.
        entity = std::make_shared<canopy::StaticEntity>(t.runtime->Assets().FindByGuid<canopy::StaticEntityType>(ONCE), "hut");
    }
    // The world is a global, so it is cleared for the next test. This body runs before the members
    // are destroyed, while the runtime still exists.
    ~StaticEntityViewFadeTest() override { canopy::World::SetInstance(nullptr); }

    engine::BoxCollider* Collider() const { return object->GetComponent<engine::BoxCollider>(); }
    engine::MeshRenderer* Body() const { return object->FindByPath("Body")->GetComponent<engine::MeshRenderer>(); }

    testing_support::GameTestRuntime t;
    engine::SceneObject* object = nullptr;
    StaticEntityView* view = nullptr;
    std::shared_ptr<canopy::StaticEntity> entity;
};

TEST_F(StaticEntityViewFadeTest, AUsedHideAfterUseEntityIsHiddenAtOnceAtLink) {
    // Set before linking, and no frame runs afterwards, so the hiding must happen inside LinkModel
    // and without a fade.
    entity->IsUsed = true;
    view->LinkModel(entity);
    EXPECT_TRUE(view->IsHidden());
    EXPECT_FALSE(object->ActiveSelf());
}

TEST_F(StaticEntityViewFadeTest, UseFadesTheViewOutOnceAndAFadeInBringsItBack) {
    view->LinkModel(entity);
    EXPECT_FALSE(view->IsHidden());
    // Taken before any fade swaps the material, to compare with at the end.
    const std::string base = Body()->GetSharedMaterial()->Name();

    entity->IsUsed = true;
    // Only the flag was changed, so a frame has to pass before the view acts on it.
    t.Frames(1);
    EXPECT_TRUE(view->IsHidden());
    EXPECT_FALSE(Collider()->IsEnabled());
    // Hidden and untappable already, but still active: the object has to stay on until the fade
    // has played, and goes off only at its end.
    EXPECT_TRUE(object->ActiveSelf());
    view->FadeOutAndHide(false);  // a second fade-out does nothing
    t.Frames(20);
    EXPECT_LT(Body()->GetFloat(engine::Material::OPACITY, 1.0f), 1.0f);
    t.Frames(30);
    EXPECT_FALSE(object->ActiveSelf());

    // Cleared before the fade-in, so that the condition for hiding no longer holds while the view
    // comes back.
    entity->IsUsed = false;
    view->FadeIn(false);
    EXPECT_TRUE(object->ActiveSelf());
    // The fade-in switches the object on and starts from zero at once, before a frame has run.
    EXPECT_FLOAT_EQ(Body()->GetFloat(engine::Material::OPACITY, 1.0f), 0.0f);
    t.Frames(45);
    // The fade's copy must be gone and the shared base material back, or the view would go on
    // drawing the teleport material.
    EXPECT_FALSE(Body()->HasInstanceMaterial());
    EXPECT_EQ(Body()->GetSharedMaterial()->Name(), base);
}

TEST_F(StaticEntityViewFadeTest, AFadeStartedWhileTheOtherRunsStopsIt) {
    view->LinkModel(entity);
    const std::string base = Body()->GetSharedMaterial()->Name();

    // Shown again half-way through hiding: the fade-out no longer switches it off.
    entity->IsUsed = true;
    t.Frames(10);
    entity->IsUsed = false;
    view->FadeIn(false);
    // Longer than the 51 frames within which the fade-out in the test above had switched the
    // object off, so one still running would show.
    t.Frames(60);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(Body()->GetSharedMaterial()->Name(), base);

    // Hidden half-way through showing: the fade-in no longer puts the base back.
    view->FadeOutAndHide(true);
    view->FadeIn(false);
    t.Frames(10);
    view->FadeOutAndHide(false);
    t.Frames(60);
    EXPECT_FALSE(object->ActiveSelf());
    // A fade-in that ran to its end would have put the base material back; the teleport copy still
    // being there shows it was stopped.
    EXPECT_EQ(Body()->GetMaterial().Name(), "RainforestTeleport (Instance)");
}

TEST_F(StaticEntityViewFadeTest, ALockedViewStaysTappableOnlyWhenAllowed) {
    // Nothing here raises the player's level, so a requirement of 5 locks the view.
    view->requiredExperienceLevel = 5;
    view->LinkModel(entity);
    t.Frames(1);
    EXPECT_TRUE(view->IsLocked());
    EXPECT_TRUE(Collider()->IsEnabled());
    view->isClickableOnWhileLocked = false;
    // The view applies its lock and click settings to the collider as frames pass, so each change
    // needs one frame before the check.
    t.Frames(1);
    EXPECT_FALSE(Collider()->IsEnabled());
    // isClickableOnWhileLocked is still false here; the collider returns because the view is no
    // longer locked.
    view->requiredExperienceLevel = 0;
    t.Frames(1);
    EXPECT_TRUE(Collider()->IsEnabled());
}

}  // namespace
