// The old fog wall tile: which walls it shows for its neighbours, and how a
// neighbour leaving makes it rebuild.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/SceneObject.h"
#include "game/views/fog/FogComponentReplacer.h"
#include "game/views/fog/FogWallComponent.h"
#include "support/GameTestRuntime.h"

namespace {

using canopy::FogWallComponent;

// Used both as the layer of the boxes and in the mask of the tiles; the two must agree for a tile
// to find its neighbours.
constexpr int FOG_LAYER = 12;
// One step of the tile grid in each direction. FORWARD, along positive z, is the side of the top
// wall and BACK that of the bottom wall.
const engine::Vector3 LEFT{-5.0f, 0.0f, 0.0f};
const engine::Vector3 RIGHT{5.0f, 0.0f, 0.0f};
const engine::Vector3 FORWARD{0.0f, 0.0f, 5.0f};
const engine::Vector3 BACK{0.0f, 0.0f, -5.0f};

class FogWallComponentTest : public ::testing::Test {
protected:
    FogWallComponentTest() { scene = &t.runtime->Scenes().CreateScene("Area3"); }

    // A plain box is enough to count as a neighbour: it needs the fog layer, a collider and the
    // height of the tiles, but no wall component.
    engine::SceneObject* PlaceBox(const std::string& name, const engine::Vector3& at) {
        engine::SceneObject* object = engine::SceneObject::CreateIn(*scene, name);
        object->localPosition = at + engine::Vector3(0.0f, FogWallComponent::Y_POSITION, 0.0f);
        object->SetLayer(FOG_LAYER);
        object->AddComponent<engine::BoxCollider>();
        return object;
    }
    // A tile with every wall as a child.
    FogWallComponent* PlaceTile(const engine::Vector3& at) {
        engine::SceneObject* object = PlaceBox("Tile", at);
        auto* tile = object->AddComponent<FogWallComponent>();
        tile->fogLayerMask = engine::LayerBit(FOG_LAYER);
        // Shown lists the slots in this same order, so a digit in its result can be matched to a
        // wall here.
        for (auto* slot : {&tile->leftWall, &tile->rightWall, &tile->topWall, &tile->bottomWall, &tile->leftTopWall,
                           &tile->leftBottomWall, &tile->rightTopWall, &tile->rightBottomWall, &tile->diagonalWall,
                           &tile->middleFog})
            *slot = engine::SceneObject::Create("Wall", object);
        return tile;
    }
    // The walls shown, in the order left, right, top, bottom, the corners
    // left-top, left-bottom, right-top, right-bottom, diagonal, middle.
    static std::string Shown(const FogWallComponent& tile) {
        // With a neighbour on the left the result is 0111001101: the left wall and both left
        // corners are hidden, the diagonal is off and the middle is on.
        std::string shown;
        for (const auto* slot : {&tile.leftWall, &tile.rightWall, &tile.topWall, &tile.bottomWall, &tile.leftTopWall,
                                 &tile.leftBottomWall, &tile.rightTopWall, &tile.rightBottomWall, &tile.diagonalWall,
                                 &tile.middleFog})
            shown += (*slot)->ActiveSelf() ? '1' : '0';
        return shown;
    }

    testing_support::GameTestRuntime t;
    engine::Scene* scene = nullptr;
};

TEST_F(FogWallComponentTest, ShowsWallsOnOpenSidesOrOneTurnedDiagonalForTwoPerpendicularNeighbours) {
    struct Case {
        const char* name;
        std::vector<engine::Vector3> neighbours;
        bool corner;
        float rotation;
        std::string shown;
    };
    // A corner wall shows only where both sides next to it are open, so three neighbours leave the
    // bottom wall and no corner. Two perpendicular neighbours replace the walls and the middle
    // with the diagonal, which turns in steps of 90 degrees from back and right at 0.
    const std::vector<Case> cases = {
        {"alone", {}, false, 0.0f, "1111111101"},
        {"opposite sides", {LEFT, RIGHT}, false, 0.0f, "0011000001"},
        {"three sides", {LEFT, RIGHT, FORWARD}, false, 0.0f, "0001000001"},
        {"one side", {LEFT}, false, 0.0f, "0111001101"},
        {"forward and right", {FORWARD, RIGHT}, true, 270.0f, "0000000010"},
        {"forward and left", {FORWARD, LEFT}, true, 180.0f, "0000000010"},
        {"back and right", {BACK, RIGHT}, true, 0.0f, "0000000010"},
        {"back and left", {BACK, LEFT}, true, 90.0f, "0000000010"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own scene so that boxes of an earlier one are not taken for
        // neighbours. The member is replaced because PlaceBox creates its objects in it.
        scene = &t.runtime->Scenes().CreateScene(std::string("Tiles ") + c.name);
        FogWallComponent* tile = PlaceTile(engine::Vector3(0.0f));
        for (const engine::Vector3& at : c.neighbours) PlaceBox("Neighbour", at);
        // The tile builds its walls during the frame, when the neighbours placed after it are
        // there to be found.
        t.Frames(1);
        EXPECT_FALSE(tile->IsDirty());
        EXPECT_EQ(tile->IsShowingCorner(), c.corner);
        EXPECT_FLOAT_EQ(tile->RotationEuler().y, c.rotation);
        EXPECT_EQ(Shown(*tile), c.shown);
        // The unloading is asynchronous, and the frame after it gives it time to finish before the
        // next case.
        t.runtime->Scenes().UnloadSceneAsync(scene->Name());
        t.Frames(1);
    }
}

TEST_F(FogWallComponentTest, ATileLeavingMakesItsNeighbourRebuildWithoutItAtTheEndOfTheFrame) {
    FogWallComponent* west = PlaceTile(engine::Vector3(0.0f));
    FogWallComponent* east = PlaceTile(RIGHT);
    t.Frames(1);
    EXPECT_FALSE(west->rightWall->ActiveSelf());
    EXPECT_EQ(west->GetSceneObject().WorldPosition().y, FogWallComponent::Y_POSITION);

    // Asks to the left of the east tile and finds the west one. The east tile stays in the scene
    // with its collider, so the west tile can show its right wall again only by leaving out the
    // tile passed here.
    EXPECT_EQ(east->NotifyNeighbour(engine::Vector3(-1.0f, 0.0f, 0.0f), east), west);
    EXPECT_FALSE(west->IsDirty()) << "dirty only at the end of the frame";
    t.Frames(1);  // marked dirty at the end of this frame
    t.Frames(1);  // rebuilt without the east tile
    EXPECT_TRUE(west->rightWall->ActiveSelf());
    // Nothing stands in front of the east tile, so there is no neighbour to tell.
    EXPECT_EQ(east->NotifyNeighbour(engine::Vector3(0.0f, 0.0f, 1.0f), east), nullptr);
}

TEST_F(FogWallComponentTest, TheReplacerSwapsEveryTileForTheTemplateInItsPose) {
    // The replacer finds the template by the name given in fogPrefab, so the file must exist
    // before Replace runs.
    t.content_.Write("Templates/FogCover.json", {{"name", "FogCover"}});
    engine::SceneObject* root = engine::SceneObject::CreateIn(*scene, "Old");
    engine::SceneObject* parent = engine::SceneObject::CreateIn(*scene, "New");
    // The left tile becomes child 0 and the right one child 1, which makes the order of the
    // replacements visible below.
    for (const engine::Vector3& at : {LEFT, RIGHT}) PlaceTile(at)->GetSceneObject().SetParent(root);
    auto* replacer = root->AddComponent<canopy::FogComponentReplacer>();
    replacer->fogPrefab = "FogCover";
    replacer->parent = parent;
    EXPECT_EQ(replacer->Replace(), 2);
    ASSERT_EQ(parent->ChildCount(), 2u);
    EXPECT_EQ(parent->Child(0)->localPosition.x, RIGHT.x) << "last to first";
    EXPECT_EQ(parent->Child(1)->localPosition.x, LEFT.x);
    // The old tile is only marked for destruction; with no frame run since, it is still a child of
    // the root.
    EXPECT_TRUE(root->Child(0)->IsDestroyPending());
}

}  // namespace
