#pragma once
// What placing a decoration needs in a test: the ghost's template at its
// default path, a bench view with a character spot, the placement screen,
// a floor to stand on and things in the way, and a straight-down aim of
// the ghost at a ground point.

#include <gtest/gtest.h>

#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Ray.h"
#include "engine/scene/SceneObject.h"
#include "game/states/DecorationPlacementState.h"
#include "game/states/StatesFixture.h"
#include "game/ui/screens/DecorationPlacementScreen.h"
#include "game/views/DecorationPlacementView.h"
#include "game/views/ForestGroundView.h"

namespace states_test {

struct DecorationPlacementFixture : StatesFixture {
    static constexpr const char* BENCH_VIEW = "Tests/BenchView";

    // The ghost, the bench's view template and the placement screen under the canvas.
    void MakePlacement(engine::SceneObject* canvas) {
        runtime->Templates().Add("Views/DecorationPlacementView",
                                 {{"name", "DecorationPlacementView"},
                                  {"layer", canopy::DecorationPlacementView::GHOST_LAYER},
                                  {"components", {{{"$type", "DecorationPlacementView"}, {"cubeHeight", 1.0}}, {{"$type", "BoxCollider"}}}},
                                  {"children", {{{"name", "BoundsCube"}, {"components", {{{"$type", "MeshRenderer"}, {"mesh", "Box"}}}}}}}});
        runtime->Templates().Add(BENCH_VIEW, {{"name", "Bench"},
                                              {"components", {{{"$type", "DecorationView"}},
                                                              {{"$type", "BoxCollider"}, {"size", {1.0, 0.8, 0.4}}, {"center", {0, 0.4, 0}}}}},
                                              {"children", {{{"name", "Spot"}, {"components", {{{"$type", "CharacterSpotComponent"}}}}}}}});
        placementScreen = MakeScreen<canopy::DecorationPlacementScreen>(
            canvas, Node("Placement", {{{"$type", "DecorationPlacementScreen"}}},
                         {Node("Panel", nlohmann::json::array(),
                               {Button("PlaceButton", {Node("Cost", {{{"$type", "ImageTextWidget"}}}, {Node("Icon", {{{"$type", "Image"}}}), TextNode("Amount")}),
                                                       TextNode("Done")}),
                                Button("CancelButton"), Button("RotateButton")})}));
        Floor(canopy::ForestGroundView::FLOOR_LAYER);
    }

    // A box collider on the layer in a world scene; the floor's top at y = 0.
    engine::SceneObject* Box(const std::string& name, int layer, engine::Vector3 position, engine::Vector3 size) {
        engine::Scene* scene = runtime->Scenes().GetScene("World");
        if (!scene) scene = &runtime->Scenes().CreateScene("World");
        engine::SceneObject* object = engine::SceneObject::CreateIn(*scene, name);
        object->SetLayer(layer);
        object->SetWorldPosition(position);
        object->AddComponent<engine::BoxCollider>()->size = size;
        return object;
    }
    engine::SceneObject* Floor(int layer) {
        floor = Box("Floor", layer, engine::Vector3(0.0f, -0.1f, 0.0f), engine::Vector3(40.0f, 0.2f, 40.0f));
        return floor;
    }

    canopy::DecorationPlacementState* Placement() { return fsm->GetComponent<canopy::DecorationPlacementState>(); }
    canopy::DecorationPlacementView* Ghost() { return Placement() ? Placement()->Ghost() : nullptr; }
    // The ghost follows a ray straight down onto the ground point, then the
    // state shows or hides its place button.
    void Aim(float x, float z) {
        ASSERT_NE(Ghost(), nullptr);
        Ghost()->MoveAlong(engine::Ray{engine::Vector3(x, 20.0f, z), engine::Vector3(0.0f, -1.0f, 0.0f)});
        Frames(2);
    }
    engine::SceneObject* PlacementNode(const std::string& path) {
        return placementScreen->GetSceneObject().FindByPath("Panel/" + path);
    }

    canopy::DecorationPlacementScreen* placementScreen = nullptr;
    engine::SceneObject* floor = nullptr;
};

}  // namespace states_test
