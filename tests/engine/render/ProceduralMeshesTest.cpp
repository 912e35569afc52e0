/*
 * Checks the built-in meshes as geometry: which way triangles face, how large the shapes are,
 * whether shared meshes are reused, and whether surfaces close. For the hex tile, the outline is
 * taken from the mesh's own vertices and tested against the cells of a HexGrid, so mesh and grid
 * must agree on their measures. Edge tests there work in the x-z plane, with a Vector2's y holding
 * the world z.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/grid/HexGrid.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/ProceduralMeshes.h"

namespace {

using engine::Mesh;
using engine::MeshLibrary;
using engine::PrimitiveShape;
using engine::Vector2;
using engine::Vector3;

// The winding and sharing tests loop over this list, so a new shape is covered by them once it is
// added here.
const PrimitiveShape ALL_SHAPES[] = {PrimitiveShape::Hex,    PrimitiveShape::Box,    PrimitiveShape::Cylinder,
                                     PrimitiveShape::Cone,   PrimitiveShape::Sphere, PrimitiveShape::Quad,
                                     PrimitiveShape::Facet};

TEST(ProceduralMeshesTest, EveryShapeWindsItsTrianglesFrontOutwards) {
    for (PrimitiveShape shape : ALL_SHAPES) {
        const Mesh& mesh = *MeshLibrary::Get(shape);
        SCOPED_TRACE(mesh.Name());
        ASSERT_GT(mesh.TriangleCount(), 0u);
        ASSERT_EQ(mesh.Indices().size() % 3, 0u);
        const auto& v = mesh.Vertices();
        std::size_t degenerate = 0;
        for (std::size_t i = 0; i < mesh.Indices().size(); i += 3) {
            const auto& a = v[mesh.Indices()[i]];
            const auto& b = v[mesh.Indices()[i + 1]];
            const auto& c = v[mesh.Indices()[i + 2]];
            const Vector3 cross = glm::cross(b.position - a.position, c.position - a.position);
            // The cross product's length is twice the triangle's area. Slivers are skipped before
            // normalising, which would divide by almost zero, but they are counted and must come
            // to none.
            if (glm::length(cross) < 1e-7f) {
                ++degenerate;
                continue;
            }
            // Counter-clockwise on screen when seen from the front: with
            // left-handed axes the cross product points inwards.
            const Vector3 normal = glm::normalize(a.normal + b.normal + c.normal);
            // Summing the three corner normals gives the side the face looks to, even where smooth
            // shading gives each corner a different normal.
            EXPECT_LT(glm::dot(glm::normalize(cross), normal), 0.0f) << "triangle " << i / 3;
        }
        EXPECT_EQ(degenerate, 0u);
        for (const auto& vertex : v) EXPECT_NEAR(glm::length(vertex.normal), 1.0f, 1e-5f);
    }
}

TEST(ProceduralMeshesTest, ShapesFitTheUnitCubeAndTheHexTopLiesAtZero) {
    struct Case {
        PrimitiveShape shape;
        Vector3 min;
        Vector3 max;
    };
    // The tile is 1 wide between its flat sides, which face along x. Its corners lie 1 / sqrt(3),
    // about 0.577, from the centre, and two of them point along z.
    const float flat = 0.5f, point = 1.0f / std::sqrt(3.0f);
    const float thickness = engine::ProceduralMeshes::HEX_TILE_THICKNESS;
    const Case cases[] = {
        {PrimitiveShape::Hex, {-flat, -thickness, -point}, {flat, 0.0f, point}},
        {PrimitiveShape::Box, Vector3(-0.5f), Vector3(0.5f)},
        {PrimitiveShape::Cylinder, Vector3(-0.5f), Vector3(0.5f)},
        {PrimitiveShape::Cone, Vector3(-0.5f), Vector3(0.5f)},
        {PrimitiveShape::Sphere, Vector3(-0.5f), Vector3(0.5f)},
        {PrimitiveShape::Quad, {-0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}},
        {PrimitiveShape::Facet, Vector3(-0.5f), Vector3(0.5f)},
    };
    for (const Case& c : cases) {
        const Mesh& mesh = *MeshLibrary::Get(c.shape);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(mesh.BoundsMin()[axis], c.min[axis], 1e-5f) << mesh.Name() << " axis " << axis;
            EXPECT_NEAR(mesh.BoundsMax()[axis], c.max[axis], 1e-5f) << mesh.Name() << " axis " << axis;
        }
    }
}

TEST(ProceduralMeshesTest, SharedMeshesAreBuiltOnceAndFoundByName) {
    for (PrimitiveShape shape : ALL_SHAPES) {
        const auto& first = MeshLibrary::Get(shape);
        // This compares the handles, not the geometry: a second Get must return the very same
        // mesh, and so must a lookup by name.
        EXPECT_EQ(MeshLibrary::Get(shape), first);
        EXPECT_EQ(MeshLibrary::Find(MeshLibrary::NameOf(shape)), first);
        EXPECT_EQ(first->Name(), MeshLibrary::NameOf(shape));
    }
    EXPECT_EQ(MeshLibrary::Find("Pyramid"), nullptr);
    // Calling the builder directly makes a separate mesh with an id of its own, not the shared
    // one.
    EXPECT_NE(engine::ProceduralMeshes::Box().Id(), MeshLibrary::Get(PrimitiveShape::Box)->Id());
}

// The tile's top face as a polygon in the x-z plane.
std::vector<Vector2> HexOutline() {
    const Mesh& hex = *MeshLibrary::Get(PrimitiveShape::Hex);
    std::vector<Vector2> corners;
    // Upward normals select the top face and leave out the sides and bottom. The distance check
    // drops any vertex at the tile's centre, which is not a corner.
    for (const auto& vertex : hex.Vertices())
        if (vertex.normal.y > 0.99f && glm::length(Vector2(vertex.position.x, vertex.position.z)) > 0.1f)
            corners.emplace_back(vertex.position.x, vertex.position.z);
    // Sorting by angle around the centre makes neighbours in the list neighbours on the outline,
    // counter-clockwise in x-z. InsideMargin needs that order, or its inward directions would be
    // wrong.
    std::sort(corners.begin(), corners.end(), [](const Vector2& a, const Vector2& b) {
        return std::atan2(a.y, a.x) < std::atan2(b.y, b.x);
    });
    return corners;
}

// Positive inside, negative outside, near zero on an edge.
float InsideMargin(const std::vector<Vector2>& outline, const Vector2& point) {
    // Any real edge distance replaces the starting value; an empty outline would return infinity.
    float margin = INFINITY;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // The remainder joins the last corner back to the first, closing the outline.
        const Vector2 a = outline[i], b = outline[(i + 1) % outline.size()];
        const Vector2 edge = glm::normalize(b - a);
        // Counter-clockwise in x-z, so the inside is to the left of each edge.
        const Vector2 inward(-edge.y, edge.x);
        // With a unit inward vector the dot product is the distance from the edge. The smallest
        // one decides, since a point in a convex outline must be inside every edge: the tile's
        // centre gives 0.5.
        margin = std::min(margin, glm::dot(point - a, inward));
    }
    return margin;
}

TEST(ProceduralMeshesTest, HexTilesCoverTheGridsCellsWithoutGapsOrOverlaps) {
    const std::vector<Vector2> outline = HexOutline();
    // A repeated corner would make an edge of zero length, which cannot be normalised, so the
    // count is checked before the outline is used.
    ASSERT_EQ(outline.size(), 6u);
    const engine::HexGrid grid(Vector2(1.0f, engine::ProceduralMeshes::HEX_ROW_SPACING), Vector3(0.0f));
    // Every point belongs to the tile of the cell the grid puts it in, and
    // to no other tile nearby (up to the shared edges).
    int checked = 0;
    // The uneven steps make the samples fall at differing places within the cells instead of
    // repeating the same few.
    for (float x = -2.0f; x <= 4.0f; x += 0.137f) {
        for (float z = -2.0f; z <= 4.0f; z += 0.119f) {
            const engine::Vector3Int cell = grid.WorldToCell(Vector3(x, 0.0f, z));
            // Compares the point with the 5 by 5 block of tiles around its cell. On a shared edge
            // the margin is about zero for both neighbours, which the small tolerance lets pass
            // either way.
            for (int dy = -2; dy <= 2; ++dy) {
                for (int dx = -2; dx <= 2; ++dx) {
                    const engine::Vector3Int other(cell.x + dx, cell.y + dy, 0);
                    const Vector3 centre = grid.CellToWorld(other);
                    const float margin = InsideMargin(outline, Vector2(x - centre.x, z - centre.z));
                    if (dx == 0 && dy == 0)
                        EXPECT_GT(margin, -1e-4f) << "a gap at " << x << ", " << z;
                    else
                        EXPECT_LT(margin, 1e-4f) << "tiles overlap at " << x << ", " << z;
                }
            }
            ++checked;
        }
    }
    // Makes sure the loops really sampled the area; 44 steps in x by 51 in z come to about 2200
    // points.
    EXPECT_GT(checked, 1000);
}

// The faceted lump is flat shaded (each face lit as one) and closed, so no
// face shows the ground through it from any side.
TEST(ProceduralMeshesTest, TheFacetIsFlatShadedAndClosed) {
    const Mesh& facet = *MeshLibrary::Get(PrimitiveShape::Facet);
    const auto& v = facet.Vertices();
    const auto& indices = facet.Indices();
    ASSERT_EQ(facet.TriangleCount(), 20u);
    // Corners are copied per face, so edges are matched by where they lie.
    using Corner = std::tuple<long, long, long>;
    // Rounding to steps of 0.0001 gives copies of a corner the same key despite tiny float
    // differences; 0.25 becomes 2500.
    auto key = [](const Vector3& p) {
        return Corner(std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f));
    };
    std::map<std::pair<Corner, Corner>, int> edges;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        // The first corner's normal stands for the face; flat shading means the other two must
        // equal it.
        const Vector3 normal = v[indices[i]].normal;
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_NEAR(glm::length(v[indices[i + k]].normal - normal), 0.0f, 1e-6f) << "triangle " << i / 3;
            auto a = key(v[indices[i + k]].position), b = key(v[indices[i + (k + 1) % 3]].position);
            // Two neighbouring faces may run along their common edge in opposite directions.
            // Putting the smaller corner first gives both the same key.
            ++edges[std::minmax(a, b)];
        }
    }
    // Twenty triangles have 60 sides, and each edge is shared by two, which leaves 30.
    EXPECT_EQ(edges.size(), 30u);
    // An edge with one face would border a hole, and more than two would mean faces meeting where
    // the surface should simply continue.
    for (const auto& [edge, faces] : edges) EXPECT_EQ(faces, 2);
}

}  // namespace
