// The audio volumes' closest points (cube, sphere, compound) and the water
// markers' nearest point.

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/services/ambience/AudioVolumeCompound.h"
#include "game/services/ambience/AudioVolumeCube.h"
#include "game/services/ambience/AudioVolumeSphere.h"
#include "game/services/ambience/WaterAmbiance.h"
#include "support/TestRuntime.h"

namespace {

using canopy::AudioVolume;
using canopy::AudioVolumeCompound;
using canopy::AudioVolumeCube;
using canopy::AudioVolumeSphere;
using canopy::WaterAmbiance;
using engine::Vector3;

// Places cubes, spheres and compounds in a bare scene and compares the closest points they return
// with points worked out by hand. Place builds the object from a pose, VolumeAt puts the volume
// component on it, and ExpectNear compares the answer axis by axis. The tests create their
// TestRuntime first, before any object is placed. The water tests go through a static call
// instead, which reads a list shared by the live markers, so they check that list's size before
// they trust an answer.
struct Pose {
    Vector3 position{0.0f};
    Vector3 rotationDegrees{0.0f};
    Vector3 scale{1.0f};
};

// The pose is local. Under a parent it is relative to that parent, so a child at x -5 below a root
// at x 100 stands at 95 in the world.
engine::SceneObject* Place(const std::string& name, const Pose& pose, engine::SceneObject* parent = nullptr) {
    engine::SceneObject* object = engine::SceneObject::Create(name, parent);
    object->localPosition = pose.position;
    object->localRotation = engine::FromEulerDegrees(pose.rotationDegrees);
    object->localScale = pose.scale;
    return object;
}

// Returns the base pointer, so cubes and spheres are asked through the same GetClosestVolumePoint
// call.
template <class Volume> AudioVolume* VolumeAt(const Pose& pose, engine::SceneObject* parent = nullptr) {
    return Place("Volume", pose, parent)->AddComponent<Volume>();
}

// Compares with a tolerance because rotation and scale leave rounding errors; the label names the
// failing case, as many cases share these three lines.
void ExpectNear(const Vector3& actual, const Vector3& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// Both point and closest are in world space, while the pose describes the volume's own transform.
struct Case {
    const char* what;
    bool sphere;
    Pose pose;
    Vector3 point;
    Vector3 closest;
};

TEST(AudioVolumeTest, TheClosestPointOfACubeOrSphereInItsOwnTransform) {
    testing_support::TestRuntime t;
    // An unscaled cube reaches 0.5 from its centre on each axis and an unscaled sphere has radius
    // 1. The stretched cube at x 10 with scale 4 therefore spans 8 to 12, so a point at x 0 lands
    // on 8, while its z of 5.5 lies within 4 to 6 and stays. For the diagonal case the face at
    // distance 0.5 looks along x and z equally, which gives 0.5 / 1.41421 = 0.353553 on both axes.
    const Case cases[] = {
        {"inside a cube: the point itself", false, {}, {0.2f, -0.3f, 0.4f}, {0.2f, -0.3f, 0.4f}},
        {"beyond one face", false, {}, {3.0f, 0.1f, 0.0f}, {0.5f, 0.1f, 0.0f}},
        {"beyond a corner", false, {}, {2.0f, -2.0f, 2.0f}, {0.5f, -0.5f, 0.5f}},
        {"a moved and stretched cube", false, {{10.0f, 0.0f, 5.0f}, {}, {4.0f, 1.0f, 2.0f}}, {0.0f, 0.0f, 5.5f},
         {8.0f, 0.0f, 5.5f}},
        {"inside a stretched cube", false, {{10.0f, 0.0f, 5.0f}, {}, {4.0f, 1.0f, 2.0f}}, {11.5f, 0.2f, 5.9f},
         {11.5f, 0.2f, 5.9f}},
        // Turned a quarter about y, its long local x runs along world z.
        {"a turned cube", false, {{0.0f, 0.0f, 0.0f}, {0.0f, 90.0f, 0.0f}, {4.0f, 1.0f, 1.0f}}, {0.0f, 0.0f, 5.0f},
         {0.0f, 0.0f, 2.0f}},
        {"a turned cube, across its narrow side", false, {{0.0f, 0.0f, 0.0f}, {0.0f, 90.0f, 0.0f}, {4.0f, 1.0f, 1.0f}},
         {5.0f, 0.0f, 1.0f}, {0.5f, 0.0f, 1.0f}},
        {"a turned cube, diagonal", false, {{0.0f, 0.0f, 0.0f}, {0.0f, 45.0f, 0.0f}, {1.0f, 1.0f, 1.0f}},
         {3.0f, 0.0f, 3.0f}, {0.353553f, 0.0f, 0.353553f}},
        {"inside a sphere: the point itself", true, {}, {0.3f, 0.4f, 0.0f}, {0.3f, 0.4f, 0.0f}},
        {"outside a sphere: along the direction", true, {}, {0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, -1.0f}},
        {"a moved and scaled sphere", true, {{2.0f, 0.0f, 2.0f}, {}, {3.0f, 3.0f, 3.0f}}, {2.0f, 0.0f, 12.0f},
         {2.0f, 0.0f, 5.0f}},
        {"inside a scaled sphere", true, {{2.0f, 0.0f, 2.0f}, {}, {3.0f, 3.0f, 3.0f}}, {4.0f, 0.0f, 3.0f},
         {4.0f, 0.0f, 3.0f}},
        {"a turned sphere with its stretch", true, {{0.0f, 0.0f, 0.0f}, {0.0f, 90.0f, 0.0f}, {4.0f, 1.0f, 1.0f}},
         {0.0f, 0.0f, 9.0f}, {0.0f, 0.0f, 4.0f}},
    };
    for (const Case& c : cases) {
        // Volumes of earlier cases stay in the scene, which does no harm because the question goes
        // to the new volume directly.
        AudioVolume* volume = c.sphere ? VolumeAt<AudioVolumeSphere>(c.pose) : VolumeAt<AudioVolumeCube>(c.pose);
        ExpectNear(volume->GetClosestVolumePoint(c.point), c.closest, c.what);
    }
}

TEST(AudioVolumeTest, ACompoundAnswersItsNearestChildTheFirstOnATie) {
    testing_support::TestRuntime t;
    // With the root at x 100, the cube below covers x 94 to 96 and the sphere covers 104 to 106.
    engine::SceneObject* root = Place("Land", {{100.0f, 0.0f, 0.0f}, {}, {1.0f, 1.0f, 1.0f}});
    auto* compound = root->AddComponent<AudioVolumeCompound>();
    VolumeAt<AudioVolumeCube>({{-5.0f, 0.0f, 0.0f}, {}, {2.0f, 2.0f, 2.0f}}, root);
    // The group has no volume of its own. It puts the sphere two levels below the compound, so a
    // search of direct children alone would miss it.
    engine::SceneObject* group = Place("Group", {}, root);
    VolumeAt<AudioVolumeSphere>({{5.0f, 0.0f, 0.0f}, {}, {1.0f, 1.0f, 1.0f}}, group);

    // From 90 the cube is 4 away and the sphere 14, so the cube's near face at 94 wins.
    ExpectNear(compound->GetClosestVolumePoint({90.0f, 0.0f, 0.0f}), {94.0f, 0.0f, 0.0f}, "the cube on the west");
    ExpectNear(compound->GetClosestVolumePoint({110.0f, 0.0f, 0.0f}), {106.0f, 0.0f, 0.0f}, "the sphere a level down");
    // A point inside a child is at distance zero from it and comes back unchanged, including its y
    // of 0.5.
    ExpectNear(compound->GetClosestVolumePoint({95.0f, 0.5f, 0.0f}), {95.0f, 0.5f, 0.0f}, "inside the cube");
    // 4 from the cube's face at 96, 4 from the sphere's at 104: the cube came first.
    ExpectNear(compound->GetClosestVolumePoint({100.0f, 0.0f, 0.0f}), {96.0f, 0.0f, 0.0f}, "a tie");
    EXPECT_EQ(compound->childAudioVolumes.size(), 2u) << "itself left out";
}

TEST(AudioVolumeTest, ACompoundWithoutChildrenLogsAndAnswersThePoint) {
    testing_support::TestRuntime t;
    // The sink has to exist before the query, or the error would be logged with nobody collecting
    // it.
    engine::MemoryLogSink log;
    auto* compound = Place("Empty", {{5.0f, 0.0f, 5.0f}, {}, {1.0f, 1.0f, 1.0f}})->AddComponent<AudioVolumeCompound>();
    // The point differs from the object's own position of (5, 0, 5), so an answer taken from the
    // transform would fail here.
    ExpectNear(compound->GetClosestVolumePoint({1.0f, 2.0f, 3.0f}), {1.0f, 2.0f, 3.0f}, "the point itself");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No child volumes, will simply return point"));
}

TEST(WaterAmbianceTest, WithoutAMarkerTheTargetItselfAndAnError) {
    testing_support::TestRuntime t;
    engine::MemoryLogSink log;
    // The list is static, so a marker left over from another test would change the answer; the
    // test stops here rather than report a misleading point.
    ASSERT_TRUE(WaterAmbiance::WaterAmbiances().empty());
    ExpectNear(WaterAmbiance::GetClosestPoint({7.0f, 0.0f, -3.0f}), {7.0f, 0.0f, -3.0f}, "the target");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No child volumes, will simply return target position"));
}

TEST(WaterAmbianceTest, TheNearestOfTheLiveMarkersVolumes) {
    testing_support::TestRuntime t;
    engine::MemoryLogSink log;
    // The sea covers x -20 to 20 and z -12 to -8, so its near shore for the points below is z -8.
    engine::SceneObject* sea = Place("Sea", {{0.0f, 0.0f, -10.0f}, {}, {40.0f, 1.0f, 4.0f}});
    sea->AddComponent<AudioVolumeCube>();
    sea->AddComponent<WaterAmbiance>();
    // Scale 2 gives the pond a radius of 2, so its edge towards the sea is at z 8.
    engine::SceneObject* pond = Place("Pond", {{10.0f, 0.0f, 10.0f}, {}, {2.0f, 2.0f, 2.0f}});
    pond->AddComponent<AudioVolumeSphere>();
    pond->AddComponent<WaterAmbiance>();
    ASSERT_EQ(WaterAmbiance::WaterAmbiances().size(), 2u);

    // The sea is 8 away. The pond's centre is about 12.2 away, which leaves 10.2 to its edge.
    ExpectNear(WaterAmbiance::GetClosestPoint({3.0f, 0.0f, 0.0f}), {3.0f, 0.0f, -8.0f}, "the sea's shore");
    // Here the pond is 3 away and the sea 13, so the answer changes over to the other marker.
    ExpectNear(WaterAmbiance::GetClosestPoint({10.0f, 0.0f, 5.0f}), {10.0f, 0.0f, 8.0f}, "the pond's edge");

    engine::SceneObject::Destroy(pond);
    // The frame lets the destruction take effect before the list is read.
    t.Frames(1);
    ASSERT_EQ(WaterAmbiance::WaterAmbiances().size(), 1u) << "a destroyed marker leaves the list";
    ExpectNear(WaterAmbiance::GetClosestPoint({10.0f, 0.0f, 5.0f}), {10.0f, 0.0f, -8.0f}, "the sea again");
    // The sink has listened since the start, so this covers the queries before and after the pond
    // went.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

}  // namespace
