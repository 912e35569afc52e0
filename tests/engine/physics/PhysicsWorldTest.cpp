/*
 * Tests the queries of the physics world: rays, sphere and box overlaps, closest points and world
 * bounds. Small helpers place boxes, spheres and capsules in a scene, and most tests then run a
 * table of queries with results worked out by hand. Transforms are often changed between two
 * queries with no frame in between, so the queries must read the current position, rotation and
 * scale. The last tests cover which colliders take part at all, and queries with broken input.
 */
#include "engine/physics/PhysicsWorld.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneObject.h"
#include "support/TestRuntime.h"

namespace {

using engine::BoxCollider;
using engine::CapsuleCollider;
using engine::Collider;
using engine::Quaternion;
using engine::Ray;
using engine::SceneObject;
using engine::SphereCollider;
using engine::Vector3;
using testing_support::TestRuntime;

class PhysicsWorldTest : public ::testing::Test {
protected:
    // A scene has to exist before the helpers below create objects.
    PhysicsWorldTest() { t.runtime->Scenes().CreateScene("Main"); }
    engine::PhysicsWorld& Physics() { return t.runtime->Physics(); }

    // The collider belongs to its scene object, so callers just borrow the pointer. Size is set
    // after the component is added, and queries must pick it up without a frame in between.
    BoxCollider* Box(const std::string& name, const Vector3& at, const Vector3& size = Vector3(1.0f), int layer = 0) {
        SceneObject* object = SceneObject::Create(name);
        object->localPosition = at;
        object->SetLayer(layer);
        auto* box = object->AddComponent<BoxCollider>();
        box->size = size;
        return box;
    }
    SphereCollider* Sphere(const std::string& name, const Vector3& at, float radius) {
        SceneObject* object = SceneObject::Create(name);
        object->localPosition = at;
        auto* sphere = object->AddComponent<SphereCollider>();
        sphere->radius = radius;
        return sphere;
    }
    // `height` is the full height with both caps, so the cap centres lie height / 2 - radius from
    // the middle.
    CapsuleCollider* Capsule(const std::string& name, const Vector3& at, float radius, float height) {
        SceneObject* object = SceneObject::Create(name);
        object->localPosition = at;
        auto* capsule = object->AddComponent<CapsuleCollider>();
        capsule->radius = radius;
        capsule->height = height;
        return capsule;
    }
    // Keeps the order of the query result. The tests compare that order too, and list names in the
    // order the colliders were created.
    std::vector<std::string> Names(const std::vector<Collider*>& colliders) const {
        std::vector<std::string> names;
        for (const Collider* c : colliders) names.push_back(c->GetSceneObject().Name());
        return names;
    }

    TestRuntime t;
};

// Compares axis by axis, so a failure names the axis that is off.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// angleAxis wants radians and an axis of length one.
Quaternion Turn(float degrees, const Vector3& axis) { return glm::angleAxis(glm::radians(degrees), axis); }

// ---- rays ----

TEST_F(PhysicsWorldTest, RayHitsTheNearestOfTwoBoxes) {
    // Both orders of creation are tried, so that the nearest box cannot win just by being added
    // first.
    for (const bool nearFirst : {true, false}) {
        // A runtime of its own for each round keeps the boxes of the first round out of the
        // second.
        TestRuntime fresh;
        fresh.runtime->Scenes().CreateScene("Main");
        auto make = [&](const char* name, float z) {
            SceneObject* o = SceneObject::Create(name);
            o->localPosition = Vector3(0, 0, z);
            o->AddComponent<BoxCollider>();
        };
        if (nearFirst) make("Near", 5.0f);
        make("Far", 10.0f);
        if (!nearFirst) make("Near", 5.0f);
        engine::PhysicsWorld& physics = fresh.runtime->Physics();

        const Ray ray{Vector3(0, 0, 0), Vector3(0, 0, 1)};
        const auto hit = physics.Raycast(ray);
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->collider->GetSceneObject().Name(), "Near");
        // A box has a default size of 1, so the near face of the one at z = 5 lies at 4.5, and
        // that of the one at 10 at 9.5.
        EXPECT_FLOAT_EQ(hit->distance, 4.5f);
        ExpectNear(hit->point, Vector3(0, 0, 4.5f));
        // The normal points out of the face that was hit, back towards the ray's origin.
        ExpectNear(hit->normal, Vector3(0, 0, -1));

        const auto all = physics.RaycastAll(ray);
        // RaycastAll sorts by distance, so "Near" comes first even when it was created last.
        ASSERT_EQ(all.size(), 2u);
        EXPECT_EQ(all[0].collider->GetSceneObject().Name(), "Near");
        EXPECT_FLOAT_EQ(all[1].distance, 9.5f);

        EXPECT_FALSE(physics.Raycast(ray, 4.0f).has_value()) << "beyond the reach";
        // A reach of 5 takes in the face at 4.5 but not the one at 9.5.
        EXPECT_EQ(physics.RaycastAll(ray, 5.0f).size(), 1u);
        EXPECT_FALSE(physics.Raycast(Ray{Vector3(0, 0, 0), Vector3(0, 0, -1)}).has_value());
    }
}

TEST_F(PhysicsWorldTest, LayerMasksFilterEveryQuery) {
    Box("Near", Vector3(0, 0, 5), Vector3(1.0f), 3);
    Box("Far", Vector3(0, 0, 10), Vector3(1.0f), 5);
    const Ray ray{Vector3(0), Vector3(0, 0, 1)};
    struct Row {
        engine::LayerMask mask;
        const char* hit;  // null: nothing
    };
    // A mask for layer 5 alone makes the ray pass through "Near", and a mask of 0 matches no
    // layer.
    for (const Row& row : {Row{engine::ALL_LAYERS, "Near"}, Row{engine::LayerBit(5), "Far"},
                           Row{engine::LayerBit(3) | engine::LayerBit(5), "Near"}, Row{engine::LayerBit(4), nullptr},
                           Row{0u, nullptr}}) {
        const auto hit = Physics().Raycast(ray, engine::PhysicsWorld::INFINITE_DISTANCE, row.mask);
        if (!row.hit) {
            EXPECT_FALSE(hit.has_value()) << row.mask;
            continue;
        }
        ASSERT_TRUE(hit.has_value()) << row.mask;
        EXPECT_EQ(hit->collider->GetSceneObject().Name(), row.hit);
    }
    // The sphere spans z from 4.5 to 10.5 and so meets both boxes. The mask alone decides which is
    // returned.
    EXPECT_EQ(Names(Physics().OverlapSphere(Vector3(0, 0, 7.5f), 3.0f, engine::LayerBit(5))),
              std::vector<std::string>{"Far"});
    // A half extent of 3 gives the same span from 4.5 to 10.5.
    EXPECT_EQ(Names(Physics().OverlapBox(Vector3(0, 0, 7.5f), Vector3(1, 1, 3), engine::IdentityRotation(),
                                         engine::LayerBit(3))),
              std::vector<std::string>{"Near"});
}

TEST_F(PhysicsWorldTest, RotatedAndScaledBoxesAreHitWhereTheyAre) {
    // Four long on its own x axis, turned so that it lies along the world's z.
    BoxCollider* box = Box("Plank", Vector3(0.0f), Vector3(1.0f));
    box->GetSceneObject().localScale = Vector3(4, 1, 1);
    // The plank now spans z from -2 to 2 and x from -0.5 to 0.5.
    box->GetSceneObject().localRotation = Turn(90.0f, Vector3(0, 1, 0));
    struct Row {
        Vector3 origin;
        Vector3 direction;
        float distance;  // negative: a miss
    };
    // From x = -10 the thin side is met after 9.5, and from z = -10 the end after 8. Distances are
    // in world units, so a direction of length 2 gives 9.5 as well.
    const std::vector<Row> rows = {
        {Vector3(-10, 0, 0), Vector3(1, 0, 0), 9.5f},    // across the plank: thin
        {Vector3(0, 0, -10), Vector3(0, 0, 1), 8.0f},    // along it: long
        {Vector3(-10, 0, 1.9f), Vector3(1, 0, 0), 9.5f},  // near its far end
        {Vector3(-10, 0, 2.1f), Vector3(1, 0, 0), -1.0f}, // just past it
        {Vector3(-10, 0, 0), Vector3(2, 0, 0), 9.5f},    // the length of the direction does not matter
    };
    for (const Row& row : rows) {
        const auto hit = Physics().Raycast(Ray{row.origin, row.direction});
        if (row.distance < 0.0f) {
            EXPECT_FALSE(hit.has_value());
            continue;
        }
        ASSERT_TRUE(hit.has_value()) << row.origin.z;
        EXPECT_NEAR(hit->distance, row.distance, 1e-4f);
    }

    // Slanted rays enter through whichever face they meet last.
    Box("Cube", Vector3(0, 0, 30));
    // In steps of the direction, the plane x = -0.5 is crossed at 4.5, where z is 29 and still in
    // front of the cube. The plane z = 29.5 follows at 4.75 with x = -0.25, inside the face, so
    // that is the entry.
    const auto slanted = Physics().Raycast(Ray{Vector3(-5, 0, 20), Vector3(1, 0, 2)});
    ASSERT_TRUE(slanted.has_value());
    // 4.75 steps, each as long as the direction, the square root of 5, make about 10.62.
    EXPECT_NEAR(slanted->distance, 9.5f * std::sqrt(5.0f) / 2.0f, 1e-4f);
    ExpectNear(slanted->normal, Vector3(0, 0, -1));
    ExpectNear(slanted->point, Vector3(-0.25f, 0, 29.5f));

    // Scale from a parent, and an offset centre scaled with it.
    SceneObject* parent = SceneObject::Create("Parent");
    parent->localPosition = Vector3(20, 0, 0);
    // The child inherits the scale: its centre offset of 1 becomes 2 and its half height of 0.5
    // becomes 1, so its top is at 3.
    parent->localScale = Vector3(2.0f);
    SceneObject* child = SceneObject::Create("Child", parent);
    auto* scaled = child->AddComponent<BoxCollider>();
    scaled->center = Vector3(0, 1, 0);
    const auto top = Physics().Raycast(Ray{Vector3(20, 10, 0), Vector3(0, -1, 0)});
    ASSERT_TRUE(top.has_value());
    EXPECT_EQ(top->collider, scaled);
    EXPECT_NEAR(top->point.y, 3.0f, 1e-4f) << "centre at 2, half height 1";
    ExpectNear(scaled->WorldBox().halfExtents, Vector3(1.0f));
}

TEST_F(PhysicsWorldTest, SpheresAndCapsulesAreHitOnTheirSurface) {
    Sphere("Ball", Vector3(0, 0, 10), 2.0f);
    Capsule("Post", Vector3(10, 0, 0), 0.5f, 3.0f);  // upright, caps centred at y = +-1
    struct Row {
        Vector3 origin;
        Vector3 direction;
        const char* name;
        float distance;
    };
    // At y = 1.9 the ball's half chord is sqrt(4 - 3.61), about 0.62, so it is met at 9.38. At y =
    // 1.3 the ray is 0.3 above the post's cap centre, where the half chord is 0.4, so it is met at
    // 9.6. The post ends at 1.5, so a ray at 1.6 misses.
    const std::vector<Row> rows = {
        {Vector3(0, 0, 0), Vector3(0, 0, 1), "Ball", 8.0f},
        {Vector3(0, 1.9f, 0), Vector3(0, 0, 1), "Ball", 10.0f - std::sqrt(4.0f - 1.9f * 1.9f)},
        {Vector3(0, 2.1f, 0), Vector3(0, 0, 1), nullptr, 0.0f},
        {Vector3(0, 0, 0), Vector3(1, 0, 0), "Post", 9.5f},
        {Vector3(0, 1.3f, 0), Vector3(1, 0, 0), "Post", 10.0f - std::sqrt(0.25f - 0.09f)},
        {Vector3(0, 1.6f, 0), Vector3(1, 0, 0), nullptr, 0.0f},
        {Vector3(10, 5, 0), Vector3(0, -1, 0), "Post", 3.5f},
        // Radii scale with the widest axis across them, heights along them.
        {Vector3(-10, 0, -20), Vector3(1, 0, 0), "Barrel", 9.0f},
        {Vector3(0, 10, -20), Vector3(0, -1, 0), "Barrel", 7.0f},
        {Vector3(-10, 0, -40), Vector3(1, 0, 0), "Egg", 7.0f},
    };
    CapsuleCollider* barrel = Capsule("Barrel", Vector3(0, 0, -20), 0.5f, 2.0f);
    // The radius takes the wider of the x and z scales, 0.5 * 2, and the height takes the y scale,
    // 2 * 3. Its side is therefore met after 9 and its top, at y = 3, after 7.
    barrel->GetSceneObject().localScale = Vector3(2, 3, 1);  // radius 1, height 6
    SphereCollider* egg = Sphere("Egg", Vector3(0, 0, -40), 1.0f);
    // A sphere stays a sphere under uneven scale: its radius grows by the largest axis, 3, so it
    // is met after 10 - 3 = 7.
    egg->GetSceneObject().localScale = Vector3(1, 3, 2);
    for (const Row& row : rows) {
        const auto hit = Physics().Raycast(Ray{row.origin, row.direction});
        if (!row.name) {
            EXPECT_FALSE(hit.has_value()) << row.origin.y;
            continue;
        }
        ASSERT_TRUE(hit.has_value()) << row.name << " from y " << row.origin.y;
        EXPECT_EQ(hit->collider->GetSceneObject().Name(), row.name);
        EXPECT_NEAR(hit->distance, row.distance, 1e-4f);
        // The normal must keep length one even where the object is scaled.
        EXPECT_NEAR(glm::length(hit->normal), 1.0f, 1e-4f);
    }
}

TEST_F(PhysicsWorldTest, RaysStartingInsideAColliderPassThroughIt) {
    // The ray starts inside both the room and the bubble. Leaving a shape is no hit, so the wall
    // behind them is the first.
    Box("Room", Vector3(0.0f), Vector3(10.0f));
    Sphere("Bubble", Vector3(0.0f), 2.0f);
    Box("Wall", Vector3(0, 0, 20));
    const auto hit = Physics().Raycast(Ray{Vector3(0.0f), Vector3(0, 0, 1)});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider->GetSceneObject().Name(), "Wall");
}

// ---- overlaps and closest points ----

TEST_F(PhysicsWorldTest, SphereOverlapFindsEveryShapeItTouches) {
    Box("Box", Vector3(0, 0, 0));
    Sphere("Ball", Vector3(5, 0, 0), 1.0f);
    Capsule("Post", Vector3(10, 0, 0), 0.5f, 4.0f);
    struct Row {
        Vector3 center;
        float radius;
        std::vector<std::string> expected;
    };
    // A sphere at (1.2, 1.2) is 0.7 from the box's edge on both axes, 0.99 in all, and at 1.3 it
    // is 0.8 on both, 1.13 in all. The post's straight part ends at y = 1.5 and its top cap at 2,
    // so a centre at 2.7 is 0.7 away.
    const std::vector<Row> rows = {
        {Vector3(0, 0, 0), 0.1f, {"Box"}},
        {Vector3(1.2f, 1.2f, 0), 1.0f, {"Box"}},      // reaches the box's edge, 0.99 away
        {Vector3(1.3f, 1.3f, 0), 1.0f, {}},            // a corner is further than the sides
        {Vector3(2.5f, 0, 0), 2.0f, {"Box", "Ball"}},  // touching counts
        {Vector3(10.9f, 1.4f, 0), 0.5f, {"Post"}},     // beside the straight part
        {Vector3(10, 2.7f, 0), 0.1f, {}},              // above the top cap
        {Vector3(5, 0, 0), 100.0f, {"Box", "Ball", "Post"}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Names(Physics().OverlapSphere(row.center, row.radius)), row.expected)
            << row.center.x << ", " << row.center.y << " r " << row.radius;

    std::vector<Collider*> buffer(2);
    // Three colliders match. The result counts what was written, and the buffer is not grown to
    // hold the rest.
    EXPECT_EQ(Physics().OverlapSphere(Vector3(5, 0, 0), 100.0f, buffer), 2u) << "no more than the buffer holds";
}

TEST_F(PhysicsWorldTest, BoxOverlapHonoursBothRotations) {
    Box("Target", Vector3(1.8f, 0, 0));
    Sphere("Ball", Vector3(0, 0, 3), 0.5f);
    struct Row {
        float degrees;
        Vector3 halfExtents;
        std::vector<std::string> expected;
    };
    // A cube of half size 1 turned by 45 degrees reaches 1.41 along x.
    const std::vector<Row> rows = {
        {0.0f, Vector3(1.0f), {}},
        {45.0f, Vector3(1.0f), {"Target"}},
        {0.0f, Vector3(1.0f, 1.0f, 2.5f), {"Ball"}},
        {0.0f, Vector3(1.3f, 1.0f, 2.5f), {"Target", "Ball"}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Names(Physics().OverlapBox(Vector3(0.0f), row.halfExtents, Turn(row.degrees, Vector3(0, 1, 0)))),
                  row.expected)
            << row.degrees;

    // A turned target: its corner reaches towards the query box.
    BoxCollider* diamond = Box("Diamond", Vector3(0, 0, -2.5f));
    // Turned, the corner reaches 0.71 towards the query box, to z = -1.79, past that box's end at
    // -1.9.
    diamond->GetSceneObject().localRotation = Turn(45.0f, Vector3(0, 1, 0));
    EXPECT_EQ(Names(Physics().OverlapBox(Vector3(0, 0, -1), Vector3(0.9f, 1, 0.9f), engine::IdentityRotation())),
              std::vector<std::string>{"Diamond"});
    // Unturned, the face stops at z = -2 and leaves a gap of 0.1.
    diamond->GetSceneObject().localRotation = engine::IdentityRotation();
    EXPECT_TRUE(Physics().OverlapBox(Vector3(0, 0, -1), Vector3(0.9f, 1, 0.9f)).empty());
}

TEST_F(PhysicsWorldTest, ATurnedFootprintOnAFloorMeetsOnlyTheLayersItAsksFor) {
    Box("Floor", Vector3(0, -0.5f, 0), Vector3(20, 1, 20), 8);
    // The rock begins at x = 1.1, between the footprint's reach of 1 when straight and 1.41 when
    // turned.
    Box("Rock", Vector3(1.35f, 0.5f, 0), Vector3(0.5f), 10);
    // Nothing here is on layer 16, so a mask with that bit alone finds nothing.
    const engine::LayerMask obstacles = engine::LayerBit(10) | engine::LayerBit(16);
    struct Row {
        float degrees;
        engine::LayerMask mask;
        std::vector<std::string> expected;
    };
    // A footprint of half size 1 reaches 1.41 along x once turned by 45 degrees.
    const std::vector<Row> rows = {
        {0.0f, obstacles, {}},
        {45.0f, obstacles, {"Rock"}},
        {45.0f, engine::LayerBit(16), {}},
        {0.0f, engine::ALL_LAYERS, {"Floor"}},
    };
    // The query box spans y from -0.05 to 0.85 and so dips into the floor, whose top is at 0. The
    // obstacle mask has to keep the floor out of the result.
    for (const Row& row : rows)
        EXPECT_EQ(Names(Physics().OverlapBox(Vector3(0, 0.4f, 0), Vector3(1.0f, 0.45f, 1.0f),
                                             Turn(row.degrees, Vector3(0, 1, 0)), row.mask)),
                  row.expected)
            << row.degrees << " " << row.mask;
    const auto floor = Physics().Raycast(Ray{Vector3(-3, 10, 0), Vector3(0, -1, 0)}, 999.0f, engine::LayerBit(8));
    ASSERT_TRUE(floor.has_value());
    EXPECT_EQ(floor->collider->Layer(), 8);
    // The ray comes down at x = -3, well inside the floor's half width of 10, and stops on its
    // top.
    ExpectNear(floor->point, Vector3(-3, 0, 0));
}

TEST_F(PhysicsWorldTest, ABoxsWorldBoundsHoldItHoweverItIsTurnedAndScaled) {
    BoxCollider* box = Box("Bench", Vector3(1, 2, 3), Vector3(2.0f, 1.0f, 0.5f));
    box->center = Vector3(0, 0.5f, 0);
    struct Row {
        float degrees;
        Vector3 scale;
        Vector3 center;
        Vector3 extents;
    };
    // The half sizes are 1 and 0.25 in the plane of the turn. At 45 degrees both axes reach (1 +
    // 0.25) * sqrt(0.5), about 0.88. This holds half of that, and the row doubles it.
    const float diagonal = 0.5f * (1.0f + 0.25f) * std::sqrt(0.5f);
    // The centre is the position plus the offset of 0.5 in y. A scale of -2 mirrors the box, yet
    // its extents must come out positive.
    const std::vector<Row> rows = {
        {0.0f, Vector3(1.0f), Vector3(1, 2.5f, 3), Vector3(1.0f, 0.5f, 0.25f)},
        {90.0f, Vector3(1.0f), Vector3(1, 2.5f, 3), Vector3(0.25f, 0.5f, 1.0f)},
        {45.0f, Vector3(1.0f), Vector3(1, 2.5f, 3), Vector3(diagonal * 2.0f, 0.5f, diagonal * 2.0f)},
        {0.0f, Vector3(-2.0f, 1.0f, 1.0f), Vector3(1, 2.5f, 3), Vector3(2.0f, 0.5f, 0.25f)},
    };
    for (const Row& row : rows) {
        // Adds the angle to failures reported from inside ExpectNear, which does not know the row.
        SCOPED_TRACE(row.degrees);
        box->GetSceneObject().localRotation = Turn(row.degrees, Vector3(0, 1, 0));
        box->GetSceneObject().localScale = row.scale;
        const engine::Bounds bounds = box->WorldBounds();
        ExpectNear(bounds.center, row.center);
        ExpectNear(bounds.extents, row.extents);
        ExpectNear(bounds.Size(), row.extents * 2.0f);
    }
}

TEST_F(PhysicsWorldTest, ClosestPointOnEachShape) {
    BoxCollider* box = Box("Box", Vector3(0, 0, 0), Vector3(2, 2, 2));
    struct Row {
        Vector3 point;
        Vector3 closest;
    };
    // Each coordinate is clamped to the box's range of -1 to 1, so a point beyond three faces
    // lands on a corner.
    const std::vector<Row> rows = {
        {Vector3(5, 0, 0), Vector3(1, 0, 0)},
        {Vector3(5, 5, -5), Vector3(1, 1, -1)},
        {Vector3(0.5f, -0.2f, 0.1f), Vector3(0.5f, -0.2f, 0.1f)},  // inside: the point itself
        {Vector3(0.5f, 3, 0), Vector3(0.5f, 1, 0)},
    };
    for (const Row& row : rows) ExpectNear(Physics().ClosestPoint(*box, row.point), row.closest);

    box->GetSceneObject().localPosition = Vector3(10, 0, 0);
    // The half size of 1 puts the corners sqrt(2) from the centre, and the point asked for lies
    // straight out from one.
    box->GetSceneObject().localRotation = Turn(45.0f, Vector3(0, 1, 0));
    // The turned box's corner.
    ExpectNear(Physics().ClosestPoint(*box, Vector3(10, 0, -5)), Vector3(10, 0, -std::sqrt(2.0f)));

    SphereCollider* ball = Sphere("Ball", Vector3(0, 10, 0), 2.0f);
    ExpectNear(Physics().ClosestPoint(*ball, Vector3(0, 20, 0)), Vector3(0, 12, 0));
    // The straight part runs from y = -11.5 to -8.5, so a point at -9 is beside it and gets a
    // sideways answer. The bottom cap ends at -12.
    CapsuleCollider* post = Capsule("Post", Vector3(0, -10, 0), 0.5f, 4.0f);
    ExpectNear(Physics().ClosestPoint(*post, Vector3(3, -9, 0)), Vector3(0.5f, -9, 0));
    ExpectNear(Physics().ClosestPoint(*post, Vector3(0, -20, 0)), Vector3(0, -12, 0));
}

// ---- membership ----

TEST_F(PhysicsWorldTest, OnlyActiveAndEnabledCollidersTakePart) {
    BoxCollider* box = Box("Crate", Vector3(0, 0, 5));
    const Ray ray{Vector3(0.0f), Vector3(0, 0, 1)};
    ASSERT_TRUE(Physics().Raycast(ray).has_value());

    box->GetSceneObject().SetActive(false);
    // Switching an object off counts at once, without a frame in between.
    EXPECT_FALSE(Physics().Raycast(ray).has_value()) << "inactive object";
    EXPECT_TRUE(Physics().OverlapSphere(Vector3(0, 0, 5), 1.0f).empty());
    box->GetSceneObject().SetActive(true);
    EXPECT_TRUE(Physics().Raycast(ray).has_value());

    box->SetEnabled(false);
    EXPECT_FALSE(Physics().Raycast(ray).has_value()) << "disabled collider";
    box->SetEnabled(true);

    // The new parent stands at the origin, so the crate stays in the ray's way.
    SceneObject* parent = SceneObject::Create("Shelf");
    box->GetSceneObject().SetParent(parent);
    parent->SetActive(false);
    EXPECT_FALSE(Physics().Raycast(ray).has_value()) << "inactive parent";
    parent->SetActive(true);
    // After all the switching off and on, the collider must be listed once, not once for each
    // return.
    EXPECT_EQ(Physics().Colliders().size(), 1u);

    // Destroying the parent takes the crate with it, but not before the frame ends, so the ray
    // still hits until then.
    SceneObject::Destroy(parent);
    EXPECT_TRUE(Physics().Raycast(ray).has_value()) << "still there until the frame ends";
    t.Frames(1);
    EXPECT_FALSE(Physics().Raycast(ray).has_value());
    EXPECT_TRUE(Physics().Colliders().empty());
}

TEST_F(PhysicsWorldTest, UnloadedScenesTakeTheirCollidersAlong) {
    t.AddScene("Extra", nlohmann::json::parse(R"([
        {"name": "Rock", "position": [0, 0, 5], "components": [{"$type": "BoxCollider"}]}
    ])"));
    // This fixture does not register the components by itself, and the scene file needs them to
    // create its collider.
    engine::RegisterPhysicsComponents(t.runtime->Components());
    t.runtime->Scenes().LoadSceneAsync("Extra");
    // Loading and unloading are requests that a frame carries out, so each is followed by one
    // before the ray is cast.
    t.Frames(1);
    const Ray ray{Vector3(0.0f), Vector3(0, 0, 1)};
    ASSERT_TRUE(Physics().Raycast(ray).has_value());
    t.runtime->Scenes().UnloadSceneAsync("Extra");
    t.Frames(1);
    EXPECT_FALSE(Physics().Raycast(ray).has_value());
}

// A direction without length, a negative reach and a reach that is not a number each give no hit,
// though the crate is straight ahead.
TEST_F(PhysicsWorldTest, BrokenQueriesFindNothing) {
    Box("Crate", Vector3(0.0f));
    EXPECT_FALSE(Physics().Raycast(Ray{Vector3(0, 0, -5), Vector3(0.0f)}).has_value());
    EXPECT_FALSE(Physics().Raycast(Ray{Vector3(0, 0, -5), Vector3(0, 0, 1)}, -1.0f).has_value());
    // Comparisons with a NaN are false, so a plain test for "further than the reach" would let
    // this hit through.
    EXPECT_FALSE(Physics().Raycast(Ray{Vector3(0, 0, -5), Vector3(0, 0, 1)}, std::nanf("")).has_value());
    // The centre lies inside the crate, so the radius is what makes this find nothing.
    EXPECT_TRUE(Physics().OverlapSphere(Vector3(0.0f), std::nanf("")).empty());
}

}  // namespace
