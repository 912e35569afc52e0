/*
 * Tests the physics components as scene files author them: JSON goes in, a loaded scene with live
 * colliders and bodies comes out. The fixture registers the component types, then Load adds a
 * scene, requests it and runs one frame so that it is there. From then on the tests read the
 * components' fields, query the physics world or step further frames. That loading frame already
 * moves bodies, which the expected numbers take into account.
 */
#include "engine/physics/PhysicsComponents.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "support/TestRuntime.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using testing_support::TestRuntime;

class PhysicsComponentsTest : public ::testing::Test {
protected:
    // The types must be registered before a scene is loaded, or the "$type" names in it would mean
    // nothing.
    PhysicsComponentsTest() { engine::RegisterPhysicsComponents(t.runtime->Components()); }

    // Loads one scene of the given objects and returns it.
    engine::Scene* Load(const char* objects) {
        // The scene name also ends up in the reported path, Scenes/Authored.json.
        t.AddScene("Authored", nlohmann::json::parse(objects));
        t.runtime->Scenes().LoadSceneAsync("Authored");
        t.Frames(1);
        return t.runtime->Scenes().GetScene("Authored");
    }

    TestRuntime t;
};

TEST_F(PhysicsComponentsTest, ScenesAuthorCollidersWithTheirFields) {
    engine::Scene* scene = Load(R"([
        {"name": "Crate", "layer": 4, "position": [0, 0, 10],
         "components": [{"$type": "BoxCollider", "center": [0, 1, 0], "size": [2, 2, 2]}]},
        {"name": "Ball", "components": [{"$type": "SphereCollider", "radius": 1.5, "center": [3, 0, 0]}]},
        {"name": "Post", "components": [{"$type": "CapsuleCollider", "radius": 0.25, "height": 3, "direction": 0}]},
        {"name": "Off", "components": [{"$type": "BoxCollider", "enabled": false}]}
    ])");
    ASSERT_NE(scene, nullptr);
    auto* box = scene->FindByPath("Crate")->GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->center, Vector3(0, 1, 0));
    EXPECT_EQ(box->size, Vector3(2.0f));
    EXPECT_EQ(box->Layer(), 4);
    auto* ball = scene->FindByPath("Ball")->GetComponent<engine::SphereCollider>();
    EXPECT_FLOAT_EQ(ball->radius, 1.5f);
    auto* post = scene->FindByPath("Post")->GetComponent<engine::CapsuleCollider>();
    // The default is 1, as the test of malformed fields shows, so a 0 here proves that the field
    // was read.
    EXPECT_EQ(post->direction, 0);
    EXPECT_FLOAT_EQ(post->height, 3.0f);
    EXPECT_EQ(t.runtime->Physics().Colliders().size(), 3u) << "the disabled one stays out";

    // The box centre is the object's position plus `center`, (0, 1, 10). With a size of 2 its near
    // face lies at z = 9, which is the distance from the origin of the ray.
    const auto hit = t.runtime->Physics().Raycast(engine::Ray{Vector3(0, 1, 0), Vector3(0, 0, 1)}, 100.0f,
                                                  engine::LayerBit(4));
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, box);
    EXPECT_NEAR(hit->distance, 9.0f, 1e-4f);
}

TEST_F(PhysicsComponentsTest, MalformedFieldsAreReportedByFileAndField) {
    // Must exist before Load, since the errors are logged while the scene is read.
    engine::MemoryLogSink log;
    engine::Scene* scene = Load(R"([
        {"name": "Bad", "components": [
            {"$type": "BoxCollider", "size": [1, 2], "center": "middle"},
            {"$type": "CapsuleCollider", "direction": 5, "radius": "wide"},
            {"$type": "Rigidbody", "useGravity": 1}
        ]}
    ])");
    // Bad fields cost neither the scene nor the component, which is still added with its defaults.
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Scenes/Authored.json: object 'Bad', component 'BoxCollider', field 'size'"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "field 'center'"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "field 'direction'"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "field 'radius'"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "field 'useGravity'"));
    SceneObject* bad = scene->FindByPath("Bad");
    EXPECT_EQ(bad->GetComponent<engine::BoxCollider>()->size, Vector3(1.0f)) << "defaults stay";
    EXPECT_EQ(bad->GetComponent<engine::CapsuleCollider>()->direction, 1);
    EXPECT_TRUE(bad->GetComponent<engine::Rigidbody>()->useGravity);
}

TEST_F(PhysicsComponentsTest, RigidbodiesMoveByVelocityAndGravity) {
    engine::Scene* scene = Load(R"([
        {"name": "Falling", "position": [0, 10, 0], "components": [{"$type": "Rigidbody"}]},
        {"name": "Drifting", "components": [{"$type": "Rigidbody", "useGravity": false, "velocity": [2, 0, 0]}]},
        {"name": "Held", "components": [{"$type": "Rigidbody", "isKinematic": true, "velocity": [2, 0, 0]}]}
    ])");
    ASSERT_NE(scene, nullptr);
    SceneObject* falling = scene->FindByPath("Falling");
    SceneObject* drifting = scene->FindByPath("Drifting");
    SceneObject* held = scene->FindByPath("Held");
    // Taken after the load frame, so the first step of the fall is not part of `fallen`.
    const float before = falling->localPosition.y;
    t.Frames(60);
    // Velocity first, then position, each frame: after the load frame and
    // 60 more, v = g * 61 dt, and the fall since the load is g dt^2 (2 + ... + 61).
    const float fallen = before - falling->localPosition.y;
    // 2 + ... + 61 is 1890 and dt is 1/60, so the fall is 9.81 * 0.525, about 5.15.
    EXPECT_NEAR(fallen, 9.81f * 1890.0f / 3600.0f, 1e-3f);
    // The velocity does include the load frame: 61 steps of 9.81 / 60, about 9.97 downwards.
    EXPECT_NEAR(falling->GetComponent<engine::Rigidbody>()->velocity.y, -9.81f * 61.0f / 60.0f, 1e-3f);
    // 61 frames at 2 units a second make 122 / 60, about 2.033.
    EXPECT_NEAR(drifting->localPosition.x, 2.0f + 2.0f / 60.0f, 1e-3f) << "also moved in the load frame";
    // A kinematic body ignores both gravity and the velocity it was given.
    EXPECT_EQ(held->localPosition, Vector3(0.0f));

    t.runtime->Physics().SetGravity(Vector3(0.0f));
    // The body was falling at almost 10 units a second, so without the stopped clock it would move
    // on even with gravity gone.
    t.runtime->Time().SetTimeScale(0.0f);
    const Vector3 frozen = falling->localPosition;
    t.Frames(10);
    EXPECT_EQ(falling->localPosition, frozen) << "game time stands still";
}

}  // namespace
