/*
 * Checks two things about static entity views: the lookup by guid that all views share, and the
 * conditions that lock a view. PlaceView makes a view whose guid is known by the time its object
 * is activated. The lookup test then destroys views and runs a frame before asking again. The lock
 * tests install an empty global world first and take it away at the end, because it would
 * otherwise outlive the test.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/services/DebugOptions.h"
#include "game/views/StaticEntityView.h"
#include "game/world/World.h"
#include "support/GameTestRuntime.h"

namespace {

using canopy::StaticEntityView;

// The object is inactive while the component is added and the guid set, so the view sees its guid
// when it is activated; activated earlier, it would have none to register under.
StaticEntityView* PlaceView(engine::Scene& scene, const char* name, const std::string& guid) {
    engine::SceneObject* object = engine::SceneObject::CreateIn(scene, name);
    object->SetActive(false);
    auto* view = object->AddComponent<StaticEntityView>();
    view->guid = guid;
    object->SetActive(true);
    return view;
}

TEST(StaticEntityViewTest, ARefusedDuplicateLeavesTheFirstRegisteredWhenItGoes) {
    testing_support::GameTestRuntime t;
    engine::Scene& scene = t.runtime->Scenes().CreateScene("Area1");
    // Created before the views, so that it catches the duplicate message logged while the second
    // one is placed.
    engine::MemoryLogSink log;
    StaticEntityView* first = PlaceView(scene, "Hut", "hut-guid");
    StaticEntityView* second = PlaceView(scene, "Copy", "hut-guid");
    EXPECT_TRUE(log.Contains("View with same guid already added"));
    EXPECT_EQ(StaticEntityView::FindView("hut-guid"), first);

    engine::SceneObject::Destroy(&second->GetSceneObject());
    // The destroyed object is given a frame to go before the lookup is repeated.
    t.Frames(1);
    // Both views carry the same guid, so the copy must not take the first one's entry with it when
    // it goes.
    EXPECT_EQ(StaticEntityView::FindView("hut-guid"), first);

    engine::SceneObject::Destroy(&first->GetSceneObject());
    t.Frames(1);
    EXPECT_EQ(StaticEntityView::FindView("hut-guid"), nullptr);
    // A lookup that finds nothing returns null and logs it as well.
    EXPECT_TRUE(log.Contains("Could not find static entity view with guid 'hut-guid'"));
}

TEST(StaticEntityViewTest, AViewWithoutKeyOrLevelIsNeverLocked) {
    testing_support::GameTestRuntime t;
    engine::Scene& scene = t.runtime->Scenes().CreateScene("Area1");
    canopy::World::SetInstance(std::make_shared<canopy::World>("test", std::vector<std::shared_ptr<canopy::Forest>>{}, std::vector<std::shared_ptr<canopy::StaticEntity>>{}));
    StaticEntityView* view = PlaceView(scene, "Hut", "hut-guid");
    EXPECT_FALSE(view->IsLocked());
    view->requiredExperienceLevel = 5;
    // The lock is worked out when asked for, so no frame is needed after changing the requirement.
    EXPECT_TRUE(view->IsLocked());
    canopy::World::SetInstance(nullptr);
}

TEST(StaticEntityViewTest, TheNoLevelRequirementsFlagLiftsTheLevelLockButNotTheKey) {
    testing_support::GameTestRuntime t;
    engine::Scene& scene = t.runtime->Scenes().CreateScene("Area1");
    canopy::World::SetInstance(std::make_shared<canopy::World>("test", std::vector<std::shared_ptr<canopy::Forest>>{}, std::vector<std::shared_ptr<canopy::StaticEntity>>{}));
    StaticEntityView* view = PlaceView(scene, "Hut", "hut-guid");
    view->requiredExperienceLevel = 5;
    // A global switch, so it is set back below. The checks in between are EXPECTs, which let the
    // test run on to that cleanup even when they fail.
    canopy::DebugOptions::SetNoLevelRequirements(true);
    EXPECT_FALSE(view->IsLocked());
    // The empty world has no such key, so this lock holds whatever the level rule says.
    view->requiredKey = canopy::ProgressionKey("hut-key");
    EXPECT_TRUE(view->IsLocked());
    canopy::DebugOptions::SetNoLevelRequirements(false);
    canopy::World::SetInstance(nullptr);
}

}  // namespace
