// Planting: the placement table, a seed dropped on a hole becoming a growing
// tree, the refusals (staying, or showing the growing pioneer tree), the
// seed panel's list and drop area, and the idle state's hole route.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/core/AssetReferences.h"
#include "game/core/EventBus.h"
#include "game/states/DefaultState.h"
#include "game/states/SeedState.h"
#include "game/states/StatesFixture.h"
#include "game/ui/screens/LabelScreen.h"
#include "game/ui/screens/LabelScreenItem.h"
#include "game/ui/screens/SeedScreen.h"
#include "game/views/ForestView.h"
#include "game/views/HoleEntityView.h"
#include "game/views/TreeEntityView.h"
#include "game/views/WorldView.h"
#include "game/views/camera/CameraView.h"
#include "game/world/ForestGraph.h"
#include "game/world/GrowJobType.h"
#include "game/world/HoleEntity.h"
#include "game/world/Job.h"
#include "game/world/Tile.h"
#include "game/world/TreeEntity.h"

namespace {

using canopy::SeedState;
using canopy::TreeType;
using Soil = TreeType::SoilRequirement;
using Growth = SeedState::PioneerGrowth;
using nlohmann::json;

// IsValidPlacement works on plain facts, so no forest or scene is needed. The order of its rules
// shows in the rows: a missing forest refuses even an otherwise fine spot, then fertile soil
// decides, and only on dry soil do the kinds in the area and the pioneer's growth count. On
// fertile soil a kind already in the area is still accepted.
TEST(SeedStatePlacement, TheFirstRowThatHoldsDecides) {
    struct Case {
        const char* name;
        SeedState::PlacementFacts facts;  // forest, fertile, soil, area holds the kind, pioneer
        bool valid;
        const char* term;
    };
    const Case cases[] = {
        {"no forest", {false, true, Soil::Any, false, Growth::None}, false, "UI/Label/SpotNotPlantable"},
        {"fertile, dry-soil kind", {true, true, Soil::RequiresNonFertile, false, Growth::None}, false, "UI/Label/SpotAlreadyFertile"},
        {"fertile, fertile kind", {true, true, Soil::RequiresFertile, false, Growth::Growing}, true, ""},
        {"fertile, any soil", {true, true, Soil::Any, true, Growth::None}, true, ""},
        {"dry, any soil", {true, false, Soil::Any, false, Growth::None}, true, ""},
        {"dry, dry-soil kind already in the area", {true, false, Soil::RequiresNonFertile, true, Growth::Growing}, false, "UI/Label/AlreadyPlantingPioneer"},
        {"dry, first dry-soil kind", {true, false, Soil::RequiresNonFertile, false, Growth::None}, true, ""},
        {"dry, fertile kind, pioneer growing", {true, false, Soil::RequiresFertile, false, Growth::Growing}, false, "UI/Label/WaitForPioneerTree"},
        {"dry, fertile kind, pioneer done", {true, false, Soil::RequiresFertile, false, Growth::DoneNotCollected}, false, "UI/Label/TapFinishedPioneer"},
        {"dry, fertile kind, pioneer out of time", {true, false, Soil::RequiresFertile, false, Growth::NoTimeLeft}, false, "UI/Label/PlantPioneerFirst"},
        {"dry, fertile kind, no pioneer", {true, false, Soil::RequiresFertile, false, Growth::None}, false, "UI/Label/PlantPioneerFirst"},
    };
    // The reason is compared as well as the verdict, because several refusals differ only in the
    // label the player gets to read.
    for (const Case& c : cases) {
        const SeedState::Placement placement = SeedState::IsValidPlacement(c.facts);
        EXPECT_EQ(placement.valid, c.valid) << c.name;
        EXPECT_EQ(placement.reasonTerm, c.term) << c.name;
    }
}

// Every node gets a RectTransform in front of its own components. SeedPanel relies on that
// position when it replaces index 0.
json Node(const std::string& name, json components = json::array(), json children = json::array()) {
    // A named json value makes insert take it as one element. A braced list written in the call
    // could be read as a list of elements instead.
    const json rect = {{"$type", "RectTransform"}};
    components.insert(components.begin(), rect);
    return {{"name", name}, {"components", components}, {"children", children}};
}

constexpr const char* BANANA_SEED = "cccccccc-0000-4000-8000-000000000101";
constexpr const char* LOCKED_SEED = "cccccccc-0000-4000-8000-000000000102";

// The fixture joins a forest with one hole at cell (0, 0), the views of both, and the seed and
// label screens. Tests enter the planting state with the hole's view, drop a kind through Drop,
// and read the result from the forest, the inventory, the labels and the current state. Three
// kinds exist: the pioneer for dry soil, the banana for fertile soil, and one locked by level.
class SeedStateTest : public ::testing::Test, protected states_test::StatesFixture {
protected:
    SeedStateTest() {
        runtime->Rendering().SetRenderer(std::make_unique<engine::NullRenderer>(engine::Vector2Int(540, 960)));
        Asset<canopy::ItemType>("Items/BananaSeed", {{"$type", "ItemType"}, {"guid", BANANA_SEED}});
        Asset<canopy::ItemType>("Items/LockedSeed", {{"$type", "ItemType"}, {"guid", LOCKED_SEED}, {"RequiredLevel", 5}});
        // The tree kinds below name this template as "Views/Tree", without the leading folder or
        // the extension.
        content_.Write("Templates/Views/Tree.json", Node("Tree", {{{"$type", "TreeEntityView"}}}));
        // The pioneer costs one seed and grows on dry soil only. The banana needs fertile soil and
        // 2 wood on top of its seed, so the two kinds are refused for opposite reasons.
        pioneer = Kind("Pioneer", 1, SEED, "RequiresNonFertile", 0);
        banana = Kind("Banana", 2, BANANA_SEED, "RequiresFertile", 2);
        // Its soil is "Any", so only the required level of its seed can keep it out of the list.
        Kind("Locked", 3, LOCKED_SEED, "Any", 0);
        // The fixture's references name no pioneer kind; this one is it.
        const_cast<canopy::AssetReferences*>(canopy::AssetReferences::Instance())->PioneerTreeType = pioneer;

        // The fixture keeps its own share of the hole, so the pointer stays valid after the forest
        // lets go of it.
        hole = std::make_shared<canopy::HoleEntity>(nullptr, engine::Vector2Int(0, 0));
        forest->AddEntity(hole);
        area = runtime->FindObjectOfType<canopy::ForestView>();
        // Views find their area's cells through the world view.
        engine::SceneObject::CreateIn(*runtime->Scenes().GetScene("Area"), "World")->AddComponent<canopy::WorldView>();
        area->LinkModel(forest);
        // The hole's view is made by hand under the area's object and linked afterwards, since the
        // tests need a pointer to it for entering the state.
        holeView = engine::SceneObject::Create("Hole", &area->GetSceneObject())->AddComponent<canopy::HoleEntityView>();
        holeView->LinkModel(hole);

        engine::SceneObject* canvas = engine::SceneObject::CreateIn(*runtime->Scenes().GetScene("Game"), "UI");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        screen = Screen<canopy::SeedScreen>("Tests/Seeds", SeedPanel(), canvas);
        labels = Screen<canopy::LabelScreen>(
            "Tests/Labels",
            Node("Labels", {{{"$type", "LabelScreen"}}}, {Node("Label", {{{"$type", "LabelScreenItem"}}}, {Node("Text", {{{"$type", "Text"}}})})}),
            canvas);
        Frames(1);
    }

    // Registers a grow job and a tree kind that refers to it by guid. The number n ends both guids
    // and sets the place in the seed menu, so it must differ between kinds and have one digit: for
    // 2 the guids end in 202 and 302, while 10 would make the last group a digit too long.
    const TreeType* Kind(const std::string& name, int n, const char* seed, const char* soil, int wood) {
        const std::string grow = "dddddddd-0000-4000-8000-00000000020" + std::to_string(n);
        // The seed is listed here and again in the tree's ItemRequirements. Planting must still
        // take just one, which the first planting test checks.
        json costs = {{{"itemType", seed}, {"amount", 1}}};
        if (wood > 0) costs.push_back({{"itemType", WOOD}, {"amount", wood}});
        Asset<canopy::GrowJobType>("Jobs/Grow" + name,
                                   {{"$type", "GrowJobType"}, {"guid", grow}, {"duration", 20}, {"requirements", costs}});
        return Asset<TreeType>("Entities/Trees/" + name,
                               {{"$type", "TreeType"},
                                {"guid", "dddddddd-0000-4000-8000-00000000030" + std::to_string(n)},
                                {"ViewTemplate", "Views/Tree"},
                                {"ItemRequirements", {{{"itemType", seed}, {"amount", 1}}}},
                                {"SeedMenuOrder", n},
                                {"PlantRequirement", soil},
                                {"GrowJobType", grow}});
    }

    // Builds the panel the seed screen is created from, with one Seed tile node inside the scroll
    // view. The content path is written from below the root, so renaming a node on the way means
    // changing the path too.
    static json SeedPanel() {
        json tile = Node("Seed", {{{"$type", "Image"}}, {{"$type", "DraggableItemWidget"}}},
                         {Node("Draggable", json::array(), {Node("Icon", {{{"$type", "Image"}}})}), Node("Badge")});
        json seeds = Node("Seeds", {{{"$type", "ScrollView"}, {"content", "Panel/Seeds/Content"}, {"horizontal", true}}},
                          {Node("Content", json::array(), {tile})});
        json root = Node("Seeds", {{{"$type", "SeedScreen"}}},
                         {Node("DropArea"), Node("HoleTarget"), Node("Panel", json::array(), {Node("StartHint"), Node("DraggingHint"), seeds})});
        // The drop area: a 100 pixel square in the middle of the screen.
        root["components"][0] = {{"$type", "RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}};
        // The index picks DropArea because it is the first child in the list above. Putting
        // another node before it would resize that one instead.
        root["children"][0]["components"][0] = {{"$type", "RectTransform"}, {"sizeDelta", {100, 100}}};
        return root;
    }

    // Gives null when the template can't be instantiated or its root lacks the component, so a
    // broken panel shows up as a null screen.
    template <class T> T* Screen(const std::string& path, const json& tree, engine::SceneObject* canvas) {
        runtime->Templates().Add(path, tree);
        engine::SceneObject* object = runtime->Templates().Instantiate(path, canvas);
        return object ? object->GetComponent<T>() : nullptr;
    }

    canopy::AbstractState* Current() const { return fsm->CurrentState(); }
    void EnterWithHole() {
        fsm->GotoState<SeedState>(holeView);
        Frames(1);
    }
    // Sends the selection straight to the state, skipping the drag and the drop area. The release
    // position has its own test further down.
    void Drop(const TreeType* kind) { screen->SeedSelectedSignal.Dispatch(kind); }
    // Collects the trees from all entities of the forest. The copied shared pointers keep them
    // alive for the checks even if the forest changes meanwhile.
    std::vector<std::shared_ptr<canopy::TreeEntity>> Trees() const {
        std::vector<std::shared_ptr<canopy::TreeEntity>> trees;
        for (const auto& entity : forest->Entities())
            if (auto tree = std::dynamic_pointer_cast<canopy::TreeEntity>(entity)) trees.push_back(tree);
        return trees;
    }

    const TreeType* pioneer = nullptr;
    const TreeType* banana = nullptr;
    std::shared_ptr<canopy::HoleEntity> hole;
    canopy::ForestView* area = nullptr;
    canopy::HoleEntityView* holeView = nullptr;
    canopy::SeedScreen* screen = nullptr;
    canopy::LabelScreen* labels = nullptr;
};

// Two seeds are held and one must remain, although both the kind and its grow job ask for a seed.
// The tree takes over the hole's cell, and its view hangs under the area, named after the cell.
// Afterwards the state is idle again and the panel is hidden.
TEST_F(SeedStateTest, ADroppedSeedIsPaidOnceAndBecomesAGrowingTreeWithItsViewOnTheHolesCell) {
    world->Inventory.Add(Item(SEED), 2, canopy::ItemSource::Unknown);
    // Declared before the listener, so it outlives the lambda's holder, which writes to it by
    // reference.
    std::vector<canopy::TreeEntity*> planted;
    const auto listener = canopy::EventBus::TreePlantedSignal.Connect([&planted](canopy::TreeEntity* tree) { planted.push_back(tree); });
    EnterWithHole();
    ASSERT_NE(dynamic_cast<SeedState*>(Current()), nullptr);
    Drop(pioneer);
    Frames(2);

    EXPECT_EQ(Held(SEED), 1);
    // The hole has to be gone from the forest, not just covered, or the cell would hold two
    // entities.
    EXPECT_EQ(std::count_if(forest->Entities().begin(), forest->Entities().end(),
                            [](const auto& e) { return dynamic_cast<canopy::HoleEntity*>(e.get()) != nullptr; }),
              0);
    const auto trees = Trees();
    ASSERT_EQ(trees.size(), 1u);
    const canopy::TreeEntity& tree = *trees[0];
    EXPECT_EQ(tree.CellPosition, engine::Vector2Int(0, 0));
    // Asserted because the next lines read through the job. Time left above zero shows a tree that
    // is still growing rather than one planted full-grown.
    ASSERT_TRUE(tree.CurrentJob);
    EXPECT_EQ(tree.CurrentJob->Type, pioneer->GrowJobType);
    EXPECT_GT(tree.CurrentJob->DurationLeft, 0.0f);
    const auto* view = dynamic_cast<canopy::TreeEntityView*>(canopy::EntityView::FindView(&tree));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetSceneObject().Parent(), &area->GetSceneObject());
    EXPECT_EQ(view->GetSceneObject().Name(), "Tree_0_0");
    EXPECT_EQ(view->GetSceneObject().WorldPosition(), area->CellToWorldPosition({0, 0}));
    // Comparing whole lists checks two things at once: the signal came exactly once, and it
    // carried the very tree that stands in the forest.
    EXPECT_EQ(planted, std::vector<canopy::TreeEntity*>{trees[0].get()});
    EXPECT_TRUE(pioneer->IsPlantedOnce());
    EXPECT_TRUE(tree.Tile() && tree.Tile()->HasPlantedTree);
    EXPECT_NE(dynamic_cast<canopy::DefaultState*>(Current()), nullptr);
    EXPECT_FALSE(screen->GetSceneObject().ActiveSelf());
}

// Each refusal must keep the planting state open, so the player can pick another seed, and float
// one label at the hole. The rows reach three different rules: fertile soil needed but missing,
// soil already fertile, and no forest at all.
TEST_F(SeedStateTest, ARefusedSeedLeavesTheHoleAndTheInventoryAndTheStateAsTheyWere) {
    struct Case {
        const char* name;
        bool outsideAnyArea;  // the hole's tile has no forest
        bool fertile;
        bool pioneerSeed;
    };
    const Case cases[] = {
        {"a fertile-soil seed before any pioneer tree", false, false, false},
        {"the pioneer's seed on fertile soil", false, true, true},
        // Last: the hole stays out of the area.
        {"a spot outside any area", true, false, true},
    };
    for (const Case& c : cases) {
        // Together these cover the full price of either kind, one seed each and 2 wood for the
        // banana. The refusal therefore can't come from missing items.
        world->Inventory.Add(Item(SEED), 1, canopy::ItemSource::Unknown);
        world->Inventory.Add(Item(BANANA_SEED), 1, canopy::ItemSource::Unknown);
        world->Inventory.Add(Item(WOOD), 2, canopy::ItemSource::Unknown);
        forest->Graph->GetTile({0, 0})->IsFertile = c.fertile;
        // Without the forest the hole's tile belongs to no area. Nothing puts the hole back, which
        // is why this row has to stay last.
        if (c.outsideAnyArea) forest->RemoveEntity(hole.get());
        EnterWithHole();
        // Taken after entering, so a label shown on entry would not be counted as the refusal's.
        const std::size_t labelsBefore = labels->Labels().size();
        Drop(c.pioneerSeed ? pioneer : banana);
        Frames(1);
        EXPECT_NE(dynamic_cast<SeedState*>(Current()), nullptr) << c.name;
        EXPECT_TRUE(Trees().empty()) << c.name;
        EXPECT_EQ(Held(SEED), 1) << c.name;
        EXPECT_EQ(Held(WOOD), 2) << c.name;
        ASSERT_EQ(labels->Labels().size(), labelsBefore + 1) << c.name;
        EXPECT_EQ(labels->Labels().back()->worldPosition, holeView->GetSceneObject().WorldPosition()) << c.name;
        fsm->GotoState<canopy::DefaultState>();
        // The items are taken out again, so each row starts from the same amounts and the exact
        // counts above hold.
        world->Inventory.Remove(Item(SEED), 1, canopy::ItemSource::Unknown);
        world->Inventory.Remove(Item(BANANA_SEED), 1, canopy::ItemSource::Unknown);
        world->Inventory.Remove(Item(WOOD), 2, canopy::ItemSource::Unknown);
    }
}

// Here the refusal leaves the planting state, unlike the others: the soil is dry, the banana needs
// it fertile, and a pioneer is already growing. The player is led to that tree by the camera and a
// label, and the seed is kept.
TEST_F(SeedStateTest, AFertileSoilSeedBeforeTheGrownPioneerShowsTheGrowingPioneerTree) {
    engine::SceneObject* rig = engine::SceneObject::CreateIn(*runtime->Scenes().GetScene("Game"), "CameraRig");
    engine::SceneObject* lens = engine::SceneObject::Create("Camera", engine::SceneObject::Create("Shake", rig));
    // Height and distance fit the tilt: 184 / tan 50° is about 154.4, close to the 154 set here.
    // The lens thus looks at almost the ground point of the rig, so moving the rig onto the tree
    // centres the tree.
    lens->localPosition = engine::Vector3(0.0f, 184.0f, -154.0f);
    lens->localRotation = glm::angleAxis(glm::radians(50.0f), engine::Vector3(1.0f, 0.0f, 0.0f));
    lens->AddComponent<engine::Camera>();
    canopy::CameraView* camera = rig->AddComponent<canopy::CameraView>();
    Frames(1);
    auto tree = std::dynamic_pointer_cast<canopy::TreeEntity>(pioneer->CreateEntity({1, 1}, ""));
    // The running grow job is what makes the pioneer count as growing. A tree without one would
    // lead to another answer.
    tree->AssignJob(pioneer->GrowJobType->CreateJob(tree.get(), nullptr));
    Place(tree);
    world->Inventory.Add(Item(BANANA_SEED), 1, canopy::ItemSource::Unknown);
    world->Inventory.Add(Item(WOOD), 2, canopy::ItemSource::Unknown);
    // The tree must stand away from the origin. Otherwise a camera that never moved would pass the
    // position checks at the end.
    ASSERT_GT(glm::length(tree->WorldPosition()), 1.0f);

    EnterWithHole();
    // Dragging the camera is off while a seed is being placed, and leaving the state has to turn
    // it on again.
    EXPECT_FALSE(camera->EnableDragging);
    Drop(banana);
    // No frame runs between the drop and this check, so the change of state has to happen within
    // the drop itself.
    EXPECT_NE(dynamic_cast<canopy::DefaultState*>(Current()), nullptr);
    EXPECT_TRUE(camera->EnableDragging);
    ASSERT_EQ(labels->Labels().size(), 1u);
    // The label floats 3 units from the tree along negative z, not at the hole as in the other
    // refusals.
    EXPECT_EQ(labels->Labels().back()->worldPosition, tree->WorldPosition() - engine::Vector3(0.0f, 0.0f, 3.0f));
    // The camera gets 60 frames to travel; the checks that follow allow 0.05 units on each ground
    // axis.
    Frames(60);
    const engine::Vector3 rigAt = rig->WorldPosition();
    EXPECT_NEAR(rigAt.x, tree->WorldPosition().x, 0.05f);
    EXPECT_NEAR(rigAt.z, tree->WorldPosition().z, 0.05f);
    EXPECT_EQ(Held(BANANA_SEED), 1);
}

// A kind the soil forbids stays in the list at half alpha, while a kind locked by level gets no
// tile. The second row shows that a pioneer in the area dims the pioneer as well, since dry soil
// takes only one of them.
TEST_F(SeedStateTest, TheListShowsPlantableKindsBadgesNewOnesAndDimsThoseTheSoilForbids) {
    struct Case {
        const char* name;
        bool fertile;
        bool pioneerInArea;
        float pioneerAlpha;
        float bananaAlpha;
    };
    const Case cases[] = {
        {"dry soil", false, false, 1.0f, 0.5f},
        {"dry soil with a pioneer in the area", false, true, 0.5f, 0.5f},
        {"fertile soil", true, false, 0.5f, 1.0f},
    };
    // Only the banana is marked, so the badge has to appear on the pioneer's tile alone in every
    // row.
    banana->MarkAsPlanted();
    for (const Case& c : cases) {
        forest->Graph->GetTile({0, 0})->IsFertile = c.fertile;
        // Stays null in the rows without a pioneer, hence the check before it is disposed of at
        // the end of the row.
        std::shared_ptr<canopy::TreeEntity> tree;
        if (c.pioneerInArea) {
            tree = std::dynamic_pointer_cast<canopy::TreeEntity>(pioneer->CreateEntity({1, 1}, ""));
            Place(tree);
        }
        EnterWithHole();
        const auto& tiles = screen->Tiles();
        ASSERT_EQ(tiles.size(), 2u) << c.name << ": the locked seed has no tile";
        EXPECT_EQ(tiles[0]->GetSceneObject().Name(), "Seed") << c.name;
        // The pioneer comes first because its menu order is 1 and the banana's is 2.
        EXPECT_EQ(tiles[0]->ShownData().ItemType, Item(SEED)) << c.name;
        EXPECT_EQ(tiles[1]->ShownData().ItemType, Item(BANANA_SEED)) << c.name;
        EXPECT_TRUE(tiles[0]->IsBadgeShown()) << c.name << ": never planted";
        EXPECT_FALSE(tiles[1]->IsBadgeShown()) << c.name;
        EXPECT_FLOAT_EQ(tiles[0]->IconAlpha(), c.pioneerAlpha) << c.name;
        EXPECT_FLOAT_EQ(tiles[1]->IconAlpha(), c.bananaAlpha) << c.name;
        EXPECT_TRUE(screen->IsStartHintShown()) << c.name;
        // The state is left before the tree goes, and the next row enters afresh, so its list is
        // built for the new soil.
        fsm->GotoState<canopy::DefaultState>();
        if (tree) tree->Dispose();
    }
}

// The drop area is 100 pixels wide around the middle of a 540 by 960 screen, so it spans x 220 to
// 320 and y 430 to 530. A release at (270, 100) misses it, and one at (270, 480) hits its centre.
TEST_F(SeedStateTest, OnlyAReleaseInsideTheDropAreaSelectsTheSeed) {
    std::vector<const TreeType*> selected;
    const auto listener = screen->SeedSelectedSignal.Connect([&selected](const TreeType* kind) { selected.push_back(kind); });
    EnterWithHole();
    screen->OnSeedDropped(Item(SEED), engine::Vector2(270.0f, 100.0f));
    // The position is right but wood is no kind's seed, so this one must be ignored too.
    screen->OnSeedDropped(Item(WOOD), engine::Vector2(270.0f, 480.0f));
    EXPECT_TRUE(selected.empty());
    screen->OnSeedDropped(Item(SEED), engine::Vector2(270.0f, 480.0f));
    // The signal carries the tree kind found for the seed, not the item that was dropped.
    EXPECT_EQ(selected, std::vector<const TreeType*>{pioneer});
}

// The same tap is sent twice and only the progression key changes in between. With the key set the
// idle state answers with a label and stays; once it is removed, the panel opens for the tapped
// hole.
TEST_F(SeedStateTest, AHoleTapOpensTheSeedPanelUnlessPlantingIsLocked) {
    const canopy::ProgressionKey locked("eeeeeeee-0000-4000-8000-000000000009");
    // The key is put into the shared references, where the idle state's lock check finds it. The
    // reference alone locks nothing until the world's progression holds the key.
    const_cast<canopy::AssetReferences*>(canopy::AssetReferences::Instance())->PlantingLockedKey = locked;
    fsm->GotoState<canopy::DefaultState>();
    world->Progression.SetKey(locked);
    canopy::EventBus::HoleEntityClickedSignal.Dispatch(holeView);
    EXPECT_NE(dynamic_cast<canopy::DefaultState*>(Current()), nullptr);
    EXPECT_EQ(labels->Labels().size(), 1u);
    world->Progression.RemoveKey(locked);
    canopy::EventBus::HoleEntityClickedSignal.Dispatch(holeView);
    EXPECT_NE(dynamic_cast<SeedState*>(Current()), nullptr);
    EXPECT_TRUE(screen->GetSceneObject().ActiveSelf());
    EXPECT_EQ(screen->Hole(), holeView);
}

}  // namespace
