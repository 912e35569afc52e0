// The authored world's ambiences: each one started, every area's land volume
// over all of its tiles, no tile in the water, and each eco point with its own
// ambience moved out of it.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/core/startup/GameInitializer.h"
#include "game/services/ambience/AudioVolume.h"
#include "game/services/ambience/EcoPointAmbiance.h"
#include "game/services/ambience/MainAmbiance.h"
#include "game/services/ambience/SimpleAmbiance.h"
#include "game/services/ambience/WaterAmbiance.h"
#include "game/views/AreaComponent.h"
#include "game/views/EcoPointView.h"
#include "game/views/ForestGroundView.h"
#include "support/AuthoredGame.h"
#include "support/GameTestRuntime.h"

namespace {

using namespace canopy;

// Checks the real content and not a built scene, so a failure here usually points to how the world
// was authored. The messages name the area or object to look at.
class AmbienceContentTest : public testing_support::AuthoredGameTest {
protected:
    // The ground tiles' centres, by area.
    std::map<const AreaComponent*, std::vector<engine::Vector3>> TilesByArea() const {
        std::map<const AreaComponent*, std::vector<engine::Vector3>> tiles;
        for (engine::BoxCollider* floor : runtime->FindObjectsOfType<engine::BoxCollider>(true)) {
            const engine::SceneObject& object = floor->GetSceneObject();
            // Box colliders serve other objects too, so only those on the floor layer count as
            // tiles. Objects about to be destroyed are still found and have to be left out.
            if (object.Layer() != ForestGroundView::FLOOR_LAYER || object.IsDestroyPending()) continue;
            engine::Vector3 centre = object.WorldPosition();
            // Drops the tile's height, so that the distances to the volumes are measured from the
            // ground.
            centre.y = 0.0f;
            // A tile outside any area lands under a null key instead of being skipped, and the
            // test that uses the map fails on that key.
            tiles[object.GetComponentInParent<AreaComponent>(true)].push_back(centre);
        }
        return tiles;
    }
};

TEST_F(AmbienceContentTest, TheMainAmbienceAndTheOceanStartWithTheGame) {
    const auto mains = runtime->FindObjectsOfType<MainAmbiance>(true);
    ASSERT_EQ(mains.size(), 1u);
    EXPECT_TRUE(mains.front()->IsAmbianceInitialized());
    EXPECT_TRUE(mains.front()->IsOceanAmbianceInitialized());
    EXPECT_GE(WaterAmbiance::WaterAmbiances().size(), 5u) << "the sea around the island and the areas' waters";
    // Each water is checked for a volume because the ocean's place is found through these volumes.
    for (const WaterAmbiance* water : WaterAmbiance::WaterAmbiances())
        EXPECT_TRUE(water->ambienceVolume) << water->GetSceneObject().Name() << " marks a volume";
}

TEST_F(AmbienceContentTest, EachAreaSoundsOverAllOfItsLandAndNoTileLiesInTheWater) {
    std::map<const AreaComponent*, SimpleAmbiance*> forests;
    for (SimpleAmbiance* forest : runtime->FindObjectsOfType<SimpleAmbiance>(true)) {
        EXPECT_TRUE(forest->IsInitialized());
        // Keyed by the same area pointer as the tiles, so the two maps can be matched directly.
        forests[forest->GetSceneObject().GetComponentInParent<AreaComponent>(true)] = forest;
    }
    const auto tiles = TilesByArea();
    // Guards the loop below, which would pass without checking anything if no tile were found.
    ASSERT_EQ(tiles.size(), 4u);
    for (const auto& [area, centres] : tiles) {
        ASSERT_NE(area, nullptr);
        const std::string name = area->GetSceneObject().Name();
        ASSERT_TRUE(forests.count(area)) << name << " has its forest ambience";
        AudioVolume* land = forests.at(area)->ambienceVolume.Get();
        ASSERT_NE(land, nullptr) << name;
        for (const engine::Vector3& centre : centres) {
            // A point inside a volume is its own nearest point, so a distance of about zero means
            // that the land covers the centre. The small tolerance allows for float rounding.
            EXPECT_LT(glm::distance(land->GetClosestVolumePoint(centre), centre), 1e-3f)
                << name << ": the tile at " << centre.x << ", " << centre.z << " lies outside the land volume";
            // The same measure turned round: a centre in the water would give zero, so each has to
            // be more than 0.3 away from the nearest water.
            EXPECT_GT(glm::distance(WaterAmbiance::GetClosestPoint(centre), centre), 0.3f)
                << name << ": the tile at " << centre.x << ", " << centre.z << " lies in the water";
        }
    }
}

// Goes from the ambiences to their eco points and counts them per view, so that both a missing and
// a doubled ambience show up at the end.
TEST_F(AmbienceContentTest, EveryEcoPointHasItsOwnAmbienceMovedOutOfIt) {
    std::map<const EcoPointView*, int> ambiences;
    for (EcoPointAmbiance* ambience : runtime->FindObjectsOfType<EcoPointAmbiance>(true)) {
        const EcoPointView* view = ambience->ecoPointView.Get();
        ASSERT_NE(view, nullptr);
        ++ambiences[view];
        EXPECT_TRUE(ambience->IsInitialized());
        EXPECT_TRUE(ambience->ambienceVolume) << view->GetSceneObject().Name();
        // Together these two lines say where the ambience was moved to: out of the eco point's own
        // object, but still under the same parent, so it has become a sibling.
        EXPECT_FALSE(ambience->GetSceneObject().IsChildOf(view->GetSceneObject()));
        EXPECT_EQ(ambience->GetSceneObject().Parent(), view->GetSceneObject().Parent());
    }
    // Equal sizes mean that no view is without an ambience, and the count of one for each view
    // then rules out a second.
    EXPECT_EQ(ambiences.size(), EcoPointView::Views().size());
    for (const auto& [view, count] : ambiences) EXPECT_EQ(count, 1) << view->GetSceneObject().Name();
}

}  // namespace
