/*
 * Lines up four boxes along the view axis of a camera and checks which object a screen point
 * picks. The boxes on the two camera layers stand closest to the eye, so a pick that went by
 * distance alone would return one of them instead of the rock. A point with no box under it must
 * give null.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/views/WorldPicker.h"
#include "support/GameTestRuntime.h"

namespace {

using canopy::WorldPicker;
using engine::Vector3;

engine::SceneObject* AddBox(engine::Scene& scene, const char* name, const Vector3& position, int layer) {
    engine::SceneObject* object = engine::SceneObject::CreateIn(scene, name);
    object->localPosition = position;
    object->SetLayer(layer);
    object->AddComponent<engine::BoxCollider>();
    return object;
}

TEST(WorldPickerTest, PicksTheNearestColliderUnderTheFingerButNeverTheCameraRigsLayers) {
    testing_support::GameTestRuntime t;
    engine::Scene& scene = t.runtime->Scenes().CreateScene("World");
    engine::SceneObject* eye = engine::SceneObject::CreateIn(scene, "Camera");
    eye->localPosition = Vector3(0.0f, 0.0f, -10.0f);
    auto* camera = eye->AddComponent<engine::Camera>();
    t.Frames(1);

    AddBox(scene, "Bounds", Vector3(0.0f, 0.0f, -5.0f), WorldPicker::CAMERA_BOUNDS_LAYER);
    AddBox(scene, "Floor", Vector3(0.0f, 0.0f, -4.0f), WorldPicker::CAMERA_FLOOR_LAYER);
    engine::SceneObject* near = AddBox(scene, "Rock", Vector3(0.0f, 0.0f, 0.0f), 0);
    AddBox(scene, "Behind", Vector3(0.0f, 0.0f, 3.0f), 0);

    const engine::Vector2 centre(camera->PixelWidth() * 0.5f, camera->PixelHeight() * 0.5f);
    EXPECT_EQ(WorldPicker::Pick(*t.runtime, centre), near);
    // Near the corner of the screen the ray passes beside the boxes, which stand on the view axis.
    EXPECT_EQ(WorldPicker::Pick(*t.runtime, engine::Vector2(5.0f, 5.0f)), nullptr);
}

}  // namespace
