// Boxes, spheres and perches: the volume tests, the clamp, and joining the
// manager's grids as they start or are enabled.

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/creatures/flocks/BaseBoid.h"
#include "game/creatures/flocks/BoidBoxCollider.h"
#include "game/creatures/flocks/BoidLandingPoint.h"
#include "game/creatures/flocks/BoidSphereCollider.h"
#include "game/creatures/flocks/FlockGridManager.h"
#include "support/TestRuntime.h"

namespace {

using engine::Vector3;

class BoidCollidersTest : public ::testing::Test {
protected:
    engine::SceneObject* Object(const std::string& name, const Vector3& at) {
        engine::SceneObject* object = engine::SceneObject::CreateIn(scene, name);
        object->localPosition = at;
        return object;
    }
    // Leaves CacheData to the caller, since Size is set only after the component is added. The
    // tests of CheckCollision call it themselves once the box is in its final form.
    canopy::BoidBoxCollider* Box(const Vector3& at, const Vector3& size, float yaw = 0.0f) {
        engine::SceneObject* object = Object("Box", at);
        object->localRotation = engine::FromEulerDegrees({0, yaw, 0});
        auto* box = object->AddComponent<canopy::BoidBoxCollider>();
        box->Size = size;
        return box;
    }

    // Must come before scene, which is a reference taken from this runtime when the members are
    // initialised.
    testing_support::TestRuntime t;
    engine::Scene& scene = t.runtime->Scenes().CreateScene("World");
};

TEST_F(BoidCollidersTest, ABoxHoldsPointsGrownByTheRadius) {
    canopy::BoidBoxCollider* box = Box({10, 0, 0}, {2, 2, 4});
    box->CacheData();
    struct Case {
        Vector3 point;
        float radius;
        bool inside;
    };
    // The half sizes are 1, 1 and 2. A point exactly on the grown face is outside, as x = 11.25
    // with radius 0.25 shows. The box grows along each axis and its corners are not rounded:
    // (11.2, 1.2, 2.2) is about 0.35 from the corner, more than the radius, yet counts as inside.
    const Case cases[] = {
        {{10, 0, 0}, 0.0f, true},     {{11, 0, 0}, 0.0f, false},     {{11.2f, 0, 0}, 0.25f, true},
        {{11.25f, 0, 0}, 0.25f, false}, {{10, 0, 2.1f}, 0.25f, true},  {{11.2f, 1.2f, 2.2f}, 0.25f, true},
        {{10, -1.3f, 0}, 0.25f, false},
    };
    for (const Case& c : cases) EXPECT_EQ(box->CheckCollision(c.point, c.radius), c.inside) << c.point.x << " " << c.point.y << " " << c.point.z;
}

TEST_F(BoidCollidersTest, ClampGivesTheNearestPointOfATurnedBox) {
    // A cube turned by 90 degrees covers the same space, so the expected points are easy to read
    // while the clamp still has to go into the box's axes and back.
    canopy::BoidBoxCollider* box = Box({0, 0, 0}, {2, 2, 2}, 90.0f);
    Vector3 out;
    // False means that the point was already inside; out is still written, with the point itself.
    EXPECT_FALSE(box->Clamp({0.5f, 0, 0.5f}, out));
    EXPECT_NEAR(glm::distance(out, Vector3(0.5f, 0, 0.5f)), 0.0f, 1e-5f);
    EXPECT_TRUE(box->Clamp({5, 0, 0}, out));
    EXPECT_NEAR(glm::distance(out, Vector3(1, 0, 0)), 0.0f, 1e-5f);
}

TEST_F(BoidCollidersTest, BoundsOfABoid) {
    canopy::BoidBoxCollider* near = Box({2, 0, 0}, {1, 1, 1});
    canopy::BoidBoxCollider* far = Box({9, 0, 0}, {1, 1, 1});
    near->CacheData();
    far->CacheData();
    // The far box comes first, so a search that just returned the first box would fail.
    const std::vector<canopy::BoidBoxCollider*> boxes{far, near};
    // Its update is empty because only the bounds queries of the base class are under test.
    struct Boid : canopy::BaseBoid {
        using BaseBoid::BaseBoid;
        void Update(float, canopy::FlockGridManager&) override {}
    };
    const Boid boid(boxes);
    // Inside the far box only (x from 8.5 to 9.5), so being in one of the boxes is enough.
    EXPECT_TRUE(boid.CheckBoundsCollision({9.2f, 0, 0}, 0.0f));
    EXPECT_FALSE(boid.CheckBoundsCollision({5, 0, 0}, 0.25f));
    EXPECT_EQ(boid.GetClosestBoundsCenter({0, 0, 0}), Vector3(2, 0, 0));
    // With no boxes nothing collides, and the closest centre falls back to the origin instead of
    // the point asked about.
    const Boid alone(std::span<canopy::BoidBoxCollider* const>{});
    EXPECT_FALSE(alone.CheckBoundsCollision({0, 0, 0}, 1.0f));
    EXPECT_EQ(alone.GetClosestBoundsCenter({5, 5, 5}), Vector3(0.0f));
}

TEST_F(BoidCollidersTest, ASphereHoldsPointsWithinBothRadii) {
    auto* sphere = Object("Sphere", {0, 1, 0})->AddComponent<canopy::BoidSphereCollider>();
    sphere->radius = 1.0f;
    sphere->CacheData();
    // The limit is 1 + 0.25 = 1.25 from the centre at y = 1. A distance of 1.2 is inside; exactly
    // 1.25, where the two only touch, is not.
    EXPECT_TRUE(sphere->CheckCollision({0, 2.2f, 0}, 0.25f));
    EXPECT_FALSE(sphere->CheckCollision({0, 2.25f, 0}, 0.25f));
}

TEST_F(BoidCollidersTest, VolumesAndPerchesJoinTheManagersGrids) {
    auto* manager = Object("Flocks", {0, 0, 0})->AddComponent<canopy::FlockGridManager>();
    ASSERT_TRUE(canopy::FlockGridManager::Exists());
    canopy::BoidBoxCollider* box = Box({1, 0, 1}, {1, 1, 1});
    auto* unmanaged = Box({2, 0, 1}, {1, 1, 1});
    // Set before the first frame runs, as that is when the boxes join the grid.
    unmanaged->isManaged = false;
    auto* perch = Object("Perch", {3, 0, 3})->AddComponent<canopy::BoidLandingPoint>();
    t.Frames(1);
    EXPECT_TRUE(manager->Colliders().Contains(box));
    EXPECT_FALSE(manager->Colliders().Contains(unmanaged));
    EXPECT_TRUE(manager->LandingPoints().Contains(perch));
    perch->SetEnabled(false);
    // No frame is run in between: disabling a perch takes it out of the grid at once.
    EXPECT_FALSE(manager->LandingPoints().Contains(perch));
    engine::SceneObject::Destroy(&box->GetSceneObject());
    t.Frames(1);
    EXPECT_EQ(manager->Colliders().Count(), 0u);
}

TEST_F(BoidCollidersTest, APerchWithoutManagerWarnsAndStaysOut) {
    // Made before the perch, because the warning comes while the component is being added.
    engine::MemoryLogSink log;
    Object("Perch", {3, 0, 3})->AddComponent<canopy::BoidLandingPoint>();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "OnEnable Warning: FlockGridManager not found"));
}

}  // namespace
