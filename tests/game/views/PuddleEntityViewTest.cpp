// A puddle shows and hides by its water's spawn animation, not by the
// fade: what it asks of the animation at link and during play, and what
// it leaves alone.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "game/views/ProductComponent.h"
#include "game/views/PuddleEntityView.h"
#include "game/views/SpawnAnimationComponent.h"
#include "game/world/StaticEntity.h"
#include "game/world/StaticEntityType.h"
#include "game/world/World.h"
#include "support/GameTestRuntime.h"

namespace {

using canopy::PuddleEntityView;

// The type resource and the template's view both use this guid, so the view and the entity made
// below share one type.
constexpr const char* PUDDLE = "cccccccc-0000-4000-8000-0000000000a1";

// Writes down what it was asked.
class RecordingAnimation : public canopy::SpawnAnimationComponent {
public:
    std::vector<std::string> asked;
    // None of these overrides calls the base class, so nothing moves and the list holds just the
    // requests, in the order they came.
    void ResetToStart() override { asked.push_back("reset"); }
    void PlaySpawnAnimation() override { asked.push_back("play spawn"); }
    void CompleteSpawnAnimation(bool isStartup) override { asked.push_back(isStartup ? "complete spawn at start-up" : "complete spawn"); }
    void PlayDespawnAnimation() override { asked.push_back("play despawn"); }
    void CompleteDespawnAnimation() override { asked.push_back("complete despawn"); }
};

class PuddleEntityViewTest : public ::testing::Test {
protected:
    PuddleEntityViewTest() {
        t.AddResource("Entities/Puddle", {{"$type", "StaticEntityType"}, {"guid", PUDDLE}, {"HideAfterUsed", true},
                                          {"HideWhileExhausted", true}});
        // The view finds its water through the child's name. Both hiding flags are set on the type
        // above, so a puddle that followed the usual fade would hide its object, which the tests
        // check does not happen.
        t.content_.Write("Templates/Puddle.json",
                         {{"name", "Puddle"},
                          {"components", {{{"$type", "PuddleEntityView"}, {"guid", "puddle"}, {"type", PUDDLE}, {"waterComponent", "Water"}},
                                          {{"$type", "BoxCollider"}}}},
                          {"children", {{{"name", "Water"}, {"components", {{{"$type", "WaterComponent"}}}}}}}});
        t.runtime->Scenes().CreateScene("Area1");
        canopy::World::SetInstance(std::make_shared<canopy::World>(
            "test", std::vector<std::shared_ptr<canopy::Forest>>{}, std::vector<std::shared_ptr<canopy::StaticEntity>>{}));
        object = t.runtime->Templates().Instantiate("Puddle", nullptr);
        view = object->GetComponent<PuddleEntityView>();
        // The recorder joins the water object after the template is made but before any test links
        // the entity, so it is there for the link's first request.
        water = object->FindByPath("Water")->AddComponent<RecordingAnimation>();
        entity = std::make_shared<canopy::StaticEntity>(t.runtime->Assets().FindByGuid<canopy::StaticEntityType>(PUDDLE), "puddle");
    }
    ~PuddleEntityViewTest() override { canopy::World::SetInstance(nullptr); }

    testing_support::GameTestRuntime t;
    engine::SceneObject* object = nullptr;
    PuddleEntityView* view = nullptr;
    RecordingAnimation* water = nullptr;
    std::shared_ptr<canopy::StaticEntity> entity;
};

TEST_F(PuddleEntityViewTest, TheLinkSetsTheSavedLookAtOnceAndLeavesObjectColliderAndFlagAlone) {
    struct Case {
        bool used;
        std::vector<std::string> asked;
    };
    // Both cases go through the same view and entity, so the second is also a link over an earlier
    // one. The list is cleared first, or the unused case's request would still be in it.
    for (const Case& c : {Case{false, {"complete spawn at start-up"}}, Case{true, {"complete despawn"}}}) {
        water->asked.clear();
        entity->IsUsed = c.used;
        view->LinkModel(entity);
        // The exact comparison after 30 frames catches a request repeated in later frames as well
        // as a wrong one at the link.
        t.Frames(30);
        EXPECT_EQ(water->asked, c.asked) << "used " << c.used << ": a used puddle is not asked again every frame";
        EXPECT_TRUE(object->ActiveSelf());
        EXPECT_FALSE(view->IsHidden());
        EXPECT_TRUE(object->GetComponent<engine::BoxCollider>()->IsEnabled());
    }
}

TEST_F(PuddleEntityViewTest, UseAndExhaustionDuringPlayAnimateOncePerChange) {
    view->LinkModel(entity);
    // Drops the request made by the link, so what follows is due to changes during play.
    water->asked.clear();
    // No signal is sent with this change; the view has to notice the flag in the frames that
    // follow, and must then ask once rather than in each of the 30.
    entity->IsUsed = true;
    t.Frames(30);
    EXPECT_EQ(water->asked, std::vector<std::string>{"play despawn"});

    water->asked.clear();
    // No frame runs from here to the check, so the signals alone cause the requests. The first
    // recovery plays the spawn, the second changes nothing and is ignored, and the exhaustion
    // plays the despawn: three signals, two requests.
    entity->IsUsed = false;
    entity->RecoveredFromExhaustSignal.Dispatch();
    entity->RecoveredFromExhaustSignal.Dispatch();
    entity->ExhaustedSignal.Dispatch();
    EXPECT_EQ(water->asked, (std::vector<std::string>{"play spawn", "play despawn"}));
}

TEST_F(PuddleEntityViewTest, WithoutAWaterVisualNothingIsAskedAndNothingBreaks) {
    // The water object and its recorder still exist and only the view's reference is cleared, so
    // an empty list shows that the view doesn't look for them another way. The puddle is used, yet
    // its object must stay active.
    view->waterComponent = nullptr;
    entity->IsUsed = true;
    view->LinkModel(entity);
    t.Frames(3);
    EXPECT_TRUE(water->asked.empty());
    EXPECT_TRUE(object->ActiveSelf());
}

}  // namespace
