// The area root: what it gathers, what it counts and relays; and the set
// dressing's switch between its dry and green look.

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "game/views/PooledEffect.h"
#include "tests/game/views/EcoAreaFixture.h"

namespace {

using canopy::AreaComponent;
using canopy::SetDressingComponent;

// Walks nine combinations of flags through SetState. The rows follow one rule for the piece
// itself: with isDrySelf it is active while the state is dry, otherwise with isGreenSelf it is
// active while the state is green, and with neither flag it stays on. With both flags set the dry
// one decides, so {true, true, green} switches the piece off. An effect is spawned just for a
// change to green that is not instant.
TEST(SetDressingComponentTest, ShowsOneLookAndItsOwnObjectFollowsDrySelfBeforeGreenSelf) {
    testing_support::GameTestRuntime t;
    // The pools are reached through static calls, so they are emptied here and again at the end to
    // keep effects from leaking between tests.
    canopy::PooledEffect::ResetPools();
    t.content_.Write("Templates/Effects/Leaves.json",
                     {{"name", "Leaves"}, {"components", {{{"$type", "PooledEffect"}, {"maxDuration", 2}}}}});
    engine::Scene& scene = t.runtime->Scenes().CreateScene("Area1");
    struct Case {
        bool drySelf, greenSelf, isGreen, instant;
        bool selfActive;
        std::size_t effects;
    };
    const Case cases[] = {
        {false, false, true, false, true, 1},  {false, false, false, false, true, 0}, {false, false, true, true, true, 0},
        {true, false, true, false, false, 1},  {true, false, false, true, true, 0},   {false, true, true, true, true, 0},
        {false, true, false, false, false, 0}, {true, true, true, false, false, 1},   {true, true, false, false, true, 0},
    };
    for (const Case& c : cases) {
        engine::SceneObject* piece = engine::SceneObject::CreateIn(scene, "Piece");
        engine::SceneObject* dry = engine::SceneObject::Create("Dry", piece);
        engine::SceneObject* green = engine::SceneObject::Create("Green", piece);
        // The locator stands beside the piece, not under it, so a piece that switches itself off
        // does not take the effect's place with it.
        engine::SceneObject* locator = engine::SceneObject::CreateIn(scene, "Locator");
        auto* dressing = piece->AddComponent<SetDressingComponent>();
        dressing->isDrySelf = c.drySelf;
        dressing->isGreenSelf = c.greenSelf;
        dressing->dryObjects = {engine::Handle<engine::SceneObject>(dry)};
        dressing->greenObjects = {engine::Handle<engine::SceneObject>(green)};
        dressing->vfxs = {{engine::Handle<engine::SceneObject>(locator), "Effects/Leaves"}};
        // No frame runs inside the loop, so effects from earlier rows may still be active. The row
        // is judged by the difference from this count, not by the total.
        const std::size_t before = canopy::PooledEffect::ActiveCount();
        dressing->SetState(c.isGreen, c.instant);
        const std::string label = "dry self " + std::to_string(c.drySelf) + " green self " + std::to_string(c.greenSelf) +
                                  " green " + std::to_string(c.isGreen) + " instant " + std::to_string(c.instant);
        // ActiveSelf is an object's own flag, whatever its parent's is. In the row {true, false,
        // true, false} the green child reads as on although the piece above it is off.
        EXPECT_EQ(green->ActiveSelf(), c.isGreen) << label;
        EXPECT_EQ(dry->ActiveSelf(), !c.isGreen) << label;
        EXPECT_EQ(piece->ActiveSelf(), c.selfActive) << label;
        EXPECT_EQ(canopy::PooledEffect::ActiveCount() - before, c.effects) << label;
    }
    canopy::PooledEffect::ResetPools();
}

TEST(AreaComponentTest, GathersItsSetDressingsInactiveOnesTooAndOnlyActiveForests) {
    testing_support::GameTestRuntime t;
    engine::Scene& scene = t.runtime->Scenes().CreateScene("Area1");
    engine::SceneObject* root = engine::SceneObject::CreateIn(scene, "Area1");
    // The root is off while the tree is built and the area is added, and goes on last, so the area
    // wakes with its children in place. It then has two set dressings, the hidden Shrub and the
    // Pole, but one forest, because the switched-off Closed is left out.
    root->SetActive(false);
    engine::SceneObject* hidden = engine::SceneObject::Create("Shrub", root);
    hidden->AddComponent<SetDressingComponent>();
    hidden->SetActive(false);
    engine::SceneObject::Create("Pole", root)->AddComponent<SetDressingComponent>();
    engine::SceneObject::Create("Forest", root)->AddComponent<canopy::ForestView>();
    engine::SceneObject* closed = engine::SceneObject::Create("Closed", root);
    closed->AddComponent<canopy::ForestView>();
    closed->SetActive(false);
    auto* area = root->AddComponent<AreaComponent>();
    root->SetActive(true);
    EXPECT_EQ(area->SetDressings.size(), 2u);
    ASSERT_EQ(area->ForestViews().size(), 1u);
    EXPECT_EQ(area->ForestViews().front()->GetSceneObject().Name(), "Forest");

    // The Shrub was the first child created and is the front entry of the list. Its destruction is
    // checked after a frame has passed, and the entry remains in the list as a handle that yields
    // null.
    engine::SceneObject::Destroy(hidden);
    t.Frames(1);
    EXPECT_EQ(area->SetDressings.front().Get(), nullptr) << "a piece gone reads as null, not as a dangling pointer";
}

TEST(AreaComponentTest, CountsItsTilesAndRelaysFertilityUntilItIsDestroyed) {
    eco_testing::EcoAreaFixture t;
    ASSERT_TRUE(t.StartWith({{2.0f}}));
    EXPECT_EQ(t.area->TotalTiles(), 6);
    EXPECT_EQ(t.area->FertileTilesCount(), 0);
    int relayed = 0;
    auto counting = t.area->FertilityUpdatedSignal.Connect([&] { ++relayed; });
    t.MakeAllFertile();
    // Six tiles turned fertile, yet the relay fired once: it follows the forest's update, not the
    // single tile.
    EXPECT_EQ(relayed, 1);
    EXPECT_EQ(t.area->FertileTilesCount(), 6);

    // This shared pointer keeps the forest alive past the area, so that it can still send an
    // update after the area is destroyed.
    const std::shared_ptr<canopy::Forest> forest = canopy::World::Instance()->Forests().at(0);
    // The signal is a member of the area, so the test lets go of its own connection before the
    // area is destroyed.
    counting.Reset();
    engine::SceneObject::Destroy(&t.area->GetSceneObject());
    t.Frames(1);
    EXPECT_EQ(t.runtime->FindObjectOfType<AreaComponent>(), nullptr);
    // The area's relay went with it: the forest's next update reaches no one
    // (the sanitizer tree would catch a listener left behind).
    forest->UpdateFertility();
    EXPECT_EQ(relayed, 1);
}

}  // namespace
