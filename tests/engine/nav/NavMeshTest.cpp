/*
 * Builds small meshes from flat squares and checks the queries made on them: the nearest point, a
 * path, and a move along the surface. Geometry goes in as triangles tagged with an area, and each
 * query carries a filter of agent type and area mask that decides which polygons it may use.
 * Expected positions allow for one voxel, since the surface is sampled and then shrunk by the
 * agent's radius.
 */
#include "engine/nav/NavMesh.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/nav/NavAreas.h"

namespace {

using engine::NavGeometry;
using engine::NavMesh;
using engine::NavQueryFilter;
using engine::Vector3;

constexpr int GROUND = 2;
constexpr int WATER = 3;
// The square's edge at x = 4 once shrunk by the agent's radius, give or take
// the voxel the surface is sampled with.
const float VOXEL = engine::NavBuildSettings{}.cellSize;
const float EDGE = 4.0f - engine::NavBuildSettings{}.agentRadius - VOXEL / 2.0f;

// A 4 x 4 square of ground at height 0 from (0, 0) to (4, 4).
void AddSquare(NavGeometry& geometry, const Vector3& corner, float size, int area) {
    const Vector3 a = corner, b = corner + Vector3(size, 0, 0), c = corner + Vector3(size, 0, size), d = corner + Vector3(0, 0, size);
    geometry.Add(a, d, c, area);
    geometry.Add(a, c, b, area);
}

std::unique_ptr<NavMesh> Square(int area = GROUND) {
    NavGeometry geometry;
    AddSquare(geometry, Vector3(0), 4.0f, area);
    return NavMesh::Build(geometry, {});
}

// Agent type 0 with the bit of a single area, so polygons of other areas do not count.
NavQueryFilter Only(int area) { return NavQueryFilter{0, engine::NavAreas::MaskOf(area)}; }

TEST(NavMeshTest, TheNearestPointIsFoundOnlyWithinTheRadius) {
    const auto mesh = Square();
    ASSERT_NE(mesh, nullptr);
    EXPECT_GT(mesh->PolygonCount(), 0);
    struct Case {
        Vector3 point;
        float radius;
        bool found;
        Vector3 expected;
    };
    // In the last row the point is more than 1 unit past the edge along both x and z, so the mesh
    // corner is over 1.41 away. That is beyond the radius of 1.2, although neither axis alone
    // needs to be.
    const Case cases[] = {
        {{2.0f, 0.3f, 2.0f}, 1.0f, true, {2.0f, 0.0f, 2.0f}},   // above the middle
        {{2.0f, 0.3f, 2.0f}, 0.2f, false, {}},                   // too far above
        {{5.0f, 0.0f, 2.0f}, 1.5f, true, {EDGE, 0.0f, 2.0f}},   // beside: the edge, shrunk by the radius
        {{5.0f, 0.0f, 2.0f}, 0.5f, false, {}},                   // beside, out of reach
        {{5.0f, 0.0f, 5.0f}, 1.2f, false, {}},                   // the box reaches the corner, the sphere does not
    };
    for (const Case& c : cases) {
        const auto hit = mesh->SamplePosition(c.point, c.radius, Only(GROUND));
        // A miss that was expected ends its case at the next line, since there is no position to
        // compare.
        ASSERT_EQ(hit.has_value(), c.found) << c.point.x << "," << c.point.y << "," << c.point.z << " r " << c.radius;
        if (!hit) continue;
        EXPECT_NEAR(hit->position.x, c.expected.x, VOXEL);
        EXPECT_NEAR(hit->position.y, c.expected.y, VOXEL);
        EXPECT_NEAR(hit->position.z, c.expected.z, VOXEL);
        EXPECT_LE(hit->distance, c.radius);
        EXPECT_NEAR(hit->normal.y, 1.0f, 1e-4f);
    }
}

TEST(NavMeshTest, QueriesKeepToTheirAreasAndAgentType) {
    NavGeometry geometry;
    AddSquare(geometry, Vector3(0), 4.0f, GROUND);
    // This square begins where the first one ends, at x = 4, so ground and water touch.
    AddSquare(geometry, Vector3(4, 0, 0), 4.0f, WATER);
    const auto mesh = NavMesh::Build(geometry, {});
    ASSERT_NE(mesh, nullptr);
    const Vector3 inWater(6.0f, 0.0f, 2.0f);
    EXPECT_TRUE(mesh->SamplePosition(inWater, 0.5f, Only(WATER)).has_value());
    EXPECT_FALSE(mesh->SamplePosition(inWater, 0.5f, Only(GROUND)).has_value());
    // The mask allows every area, so only the agent type can be the reason for finding nothing.
    EXPECT_FALSE(mesh->SamplePosition(inWater, 0.5f, NavQueryFilter{1, 0xFFFFFFFFu}).has_value()) << "another agent type";
    engine::MemoryLogSink log;
    // Area 19 sets bit 19 of the mask, above the sixteen that have flags, so it must not wrap
    // round to water.
    EXPECT_FALSE(mesh->SamplePosition(inWater, 0.5f, Only(WATER + 16)).has_value()) << "an area without a flag matches nothing";
    // A path from the ground keeps to it and ends at the reachable point nearest the goal.
    const auto path = mesh->FindPath(Vector3(1, 0, 2), inWater, Only(GROUND));
    ASSERT_FALSE(path.empty());
    EXPECT_LE(path.back().x, 4.0f + VOXEL) << "the ground meets the water at x = 4";
}

TEST(NavMeshTest, GeometryWithNothingToWalkBuildsNoMesh) {
    engine::MemoryLogSink log;
    EXPECT_EQ(NavMesh::Build(NavGeometry{}, {}), nullptr);
    // The square is real geometry, but its only area has no flag, so nothing is left to build
    // from.
    EXPECT_EQ(Square(16), nullptr) << "an area without a flag is left out";
    EXPECT_GT(log.Count(engine::LogLevel::Warning), 0u);
}

TEST(NavMeshTest, AMoveAlongTheSurfaceStopsAtItsEdge) {
    const auto mesh = Square();
    ASSERT_NE(mesh, nullptr);
    // The target is twice as far out as the square reaches, and the move must end at the shrunk
    // edge.
    const auto moved = mesh->MoveAlongSurface(Vector3(2, 0, 2), Vector3(8, 0, 2), Only(GROUND));
    ASSERT_TRUE(moved.has_value());
    EXPECT_NEAR(moved->x, EDGE, VOXEL);
    // The target is on the mesh here, but a move has to start on it, so there is no result.
    EXPECT_FALSE(mesh->MoveAlongSurface(Vector3(20, 0, 20), Vector3(2, 0, 2), Only(GROUND)).has_value()) << "from off the mesh";
}

}  // namespace
