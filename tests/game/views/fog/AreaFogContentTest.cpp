// The fog over the authored Areas 2 to 4: a fresh world can start no job
// there and its camera stays out, until the fog of an area lifts.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/core/ProgressionKey.h"
#include "game/core/startup/GameInitializer.h"
#include "game/views/AreaComponent.h"
#include "game/views/JobEntityView.h"
#include "game/views/camera/CameraBoundsView.h"
#include "game/views/fog/FogView.h"
#include "game/world/World.h"
#include "support/AuthoredGame.h"
#include "support/GameTestRuntime.h"

namespace {

using namespace canopy;

const ProgressionKey AREA1_GREEN("4551b2f2-da3c-4e83-8041-27d18299cf16");
const ProgressionKey AREA2_FOG_LIFTED("35efa0cb-ef37-4262-b872-fd692efbe24e");

class AreaFogContentTest : public testing_support::AuthoredGameTest {
protected:
    // Per area: how many of its job entity views are usable and how many covered.
    std::map<std::string, std::pair<int, int>> UsableAndCovered() const {
        // An area gets an entry only once a view is counted for it, so an area without job views
        // is missing from the map rather than listed with zeros.
        std::map<std::string, std::pair<int, int>> counts;
        for (JobEntityView* view : runtime->FindObjectsOfType<JobEntityView>(true)) {
            // Views about to be destroyed or without a job entity could start no job in any case,
            // so they count for neither side.
            if (view->GetSceneObject().IsDestroyPending() || !view->GetJobEntity()) continue;
            const AreaComponent* area = view->GetSceneObject().GetComponentInParent<AreaComponent>(true);
            if (!area) continue;
            auto& [usable, covered] = counts[area->GetSceneObject().Name()];
            ++(view->IsOutOfFog ? usable : covered);
            // Checked on each call for each counted view: a covered view must not show its job
            // icon.
            EXPECT_TRUE(view->IsOutOfFog || !view->ShowJobAvailableIcon()) << view->GetSceneObject().Name();
        }
        return counts;
    }
    bool BoundsOpen(const std::string& area) const {
        // The search takes in inactive objects, since the bounds of a fogged area are expected to
        // be switched off.
        for (CameraBoundsView* bounds : runtime->FindObjectsOfType<CameraBoundsView>(true))
            if (bounds->GetSceneObject().Name() == area) return bounds->GetSceneObject().ActiveInHierarchy();
        // Without this failure a misspelt area name would look like closed bounds and satisfy
        // EXPECT_FALSE.
        ADD_FAILURE() << "no camera bounds for " << area;
        return false;
    }
};

TEST_F(AreaFogContentTest, AFreshWorldCoversEveryJobOfAreasTwoToFourAndKeepsTheCameraOut) {
    const auto counts = UsableAndCovered();
    // Asserted rather than expected, because at() below throws for a missing area.
    ASSERT_EQ(counts.size(), 4u);
    EXPECT_EQ(counts.at("Area1").second, 0) << "Area 1 is open";
    EXPECT_GT(counts.at("Area1").first, 0);
    for (const char* area : {"Area2", "Area3", "Area4"}) {
        SCOPED_TRACE(area);
        EXPECT_EQ(counts.at(area).first, 0) << "no job of a fogged area can be started";
        EXPECT_GT(counts.at(area).second, 0);
        EXPECT_FALSE(BoundsOpen(area));
    }
    EXPECT_TRUE(BoundsOpen("Area1"));
}

TEST_F(AreaFogContentTest, TurningAreaOneGreenLiftsOnlyTheFogOfAreaTwoAndOpensItsBounds) {
    World::Instance()->Progression.SetKey(AREA1_GREEN);
    // The fog reacts to the key during play, and the frame gives the change time to reach the
    // views and bounds.
    runtime->RunFrame(testing_support::TestRuntime::FRAME);
    EXPECT_TRUE(World::Instance()->Progression.HasKey(AREA2_FOG_LIFTED));
    // The map is a snapshot, so it has to be taken after the frame.
    const auto counts = UsableAndCovered();
    EXPECT_EQ(counts.at("Area2").second, 0);
    EXPECT_EQ(counts.at("Area3").first, 0);
    EXPECT_TRUE(BoundsOpen("Area2"));
    EXPECT_FALSE(BoundsOpen("Area3"));
}

}  // namespace
