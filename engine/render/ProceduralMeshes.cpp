/*
 * Builds each shape by adding vertices to a MeshBuilder and joining them by index into triangles.
 * Every triangle comes with a rough outward direction, from which the builder picks the winding,
 * so the shape code can list corners in either sense. Smoothly shaded surfaces share vertices
 * between neighbouring triangles; where a hard edge is wanted, the position is added again with
 * another normal. Build ends the work by moving the collected arrays into the mesh.
 */
#include "engine/render/ProceduralMeshes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float PI = std::numbers::pi_v<float>;
// Sides of tiles and caps of round shapes are shaded a little through their
// vertex colour, so shapes read even under flat light.
const Vector4 SIDE_SHADE{0.78f, 0.78f, 0.78f, 1.0f};
const Vector4 WHITE{1.0f};

// Serves one mesh: Build moves both arrays out, so indices handed out earlier mean nothing
// afterwards.
class MeshBuilder {
public:
    // Returns the index that Triangle expects. The normal may have any length except zero, as it
    // is normalised here; Cone relies on that.
    std::uint32_t Add(const Vector3& position, const Vector3& normal, const Vector4& color = WHITE) {
        vertices.push_back({position, glm::normalize(normal), color});
        return static_cast<std::uint32_t>(vertices.size() - 1);
    }

    // Winds the triangle so that its outward side is the one `outward`
    // points to (see Mesh.h for the convention).
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, const Vector3& outward) {
        const Vector3 pa = vertices[a].position;
        const Vector3 cross = glm::cross(vertices[b].position - pa, vertices[c].position - pa);
        // Stored triangles have their cross product pointing away from `outward`. For a = (0,0,0),
        // b = (0,0,1), c = (1,0,0) the cross product is (0,1,0); with outward +y the dot product
        // is 1, so the order becomes a, c, b. Only the sign counts, so `outward` need not be a
        // unit vector.
        if (glm::dot(cross, outward) > 0.0f) std::swap(b, c);
        indices.insert(indices.end(), {a, b, c});
    }

    // A flat face from four corners in order around it.
    void FlatQuad(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, const Vector3& normal,
                  const Vector4& color = WHITE) {
        const auto a = Add(p0, normal, color), b = Add(p1, normal, color), c = Add(p2, normal, color),
                   d = Add(p3, normal, color);
        // The split runs along the diagonal p0 to p2, which is why the corners have to go around
        // the face and not zigzag.
        Triangle(a, b, c, normal);
        Triangle(a, c, d, normal);
    }

    // A flat disc at height y facing +y or -y.
    void Cap(float y, float radius, int segments, bool up, const Vector4& color) {
        const Vector3 normal(0.0f, up ? 1.0f : -1.0f, 0.0f);
        // The cap adds its own rim instead of reusing the side's vertices, whose normals point
        // sideways; sharing them would round off the edge.
        const auto centre = Add({0.0f, y, 0.0f}, normal, color);
        std::vector<std::uint32_t> ring;
        for (int i = 0; i < segments; ++i) {
            const float angle = 2.0f * PI * static_cast<float>(i) / static_cast<float>(segments);
            ring.push_back(Add({radius * std::cos(angle), y, radius * std::sin(angle)}, normal, color));
        }
        // The modulo closes the fan: with 24 segments the last triangle joins ring[23] to ring[0].
        for (int i = 0; i < segments; ++i) Triangle(centre, ring[i], ring[(i + 1) % segments], normal);
    }

    Mesh Build(std::string name) { return Mesh(std::move(name), std::move(vertices), std::move(indices)); }

private:
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

Vector3 Ring(float angle, float radius, float y) { return {radius * std::cos(angle), y, radius * std::sin(angle)}; }

}  // namespace

Mesh ProceduralMeshes::HexTile() {
    MeshBuilder b;
    // Corners at 30 + 60k degrees from +x towards +z: points at +z and -z,
    // flat sides at x = +-0.5.
    const float radius = 1.0f / std::sqrt(3.0f);
    const Vector3 up(0.0f, 1.0f, 0.0f);
    const auto centre = b.Add({0.0f, 0.0f, 0.0f}, up);
    std::uint32_t top[6];
    Vector3 corner[6];
    for (int k = 0; k < 6; ++k) {
        const float angle = glm::radians(30.0f + 60.0f * static_cast<float>(k));
        corner[k] = Ring(angle, radius, 0.0f);
        top[k] = b.Add(corner[k], up);
    }
    for (int k = 0; k < 6; ++k) b.Triangle(centre, top[k], top[(k + 1) % 6], up);
    const Vector3 down(0.0f, -HEX_TILE_THICKNESS, 0.0f);
    for (int k = 0; k < 6; ++k) {
        const Vector3& p = corner[k];
        const Vector3& q = corner[(k + 1) % 6];
        // The middle of an edge points straight out from the axis, so it serves as the side's
        // normal. For k = 5 the corners at 330 and 30 degrees average to +x.
        const Vector3 outward = glm::normalize(Vector3((p.x + q.x) * 0.5f, 0.0f, (p.z + q.z) * 0.5f));
        b.FlatQuad(p, q, q + down, p + down, outward, SIDE_SHADE);
    }
    return b.Build("Hex");
}

Mesh ProceduralMeshes::Box() {
    MeshBuilder b;
    const float h = 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {-1.0f, 1.0f}) {
            Vector3 normal(0.0f);
            normal[axis] = sign;
            // Two axes spanning the face.
            Vector3 u(0.0f), v(0.0f);
            // The remainder wraps to the other two axes: for axis 1, u runs along z and v along x.
            // The four sign combinations below then go around the face in order.
            u[(axis + 1) % 3] = h;
            v[(axis + 2) % 3] = h;
            const Vector3 c = normal * h;
            b.FlatQuad(c - u - v, c + u - v, c + u + v, c - u + v, normal);
        }
    }
    return b.Build("Box");
}

Mesh ProceduralMeshes::Cylinder(int segments) {
    // Fewer than three sides would enclose no volume.
    segments = std::max(segments, 3);
    MeshBuilder b;
    const float r = 0.5f;
    std::vector<std::uint32_t> bottom, top;
    // One column more than there are segments: the last repeats the first position, so the loop
    // below can use i + 1 without wrapping. With 24 segments that makes 25 columns.
    for (int i = 0; i <= segments; ++i) {
        const float angle = 2.0f * PI * static_cast<float>(i) / static_cast<float>(segments);
        const Vector3 normal = Ring(angle, 1.0f, 0.0f);
        bottom.push_back(b.Add(Ring(angle, r, -0.5f), normal));
        top.push_back(b.Add(Ring(angle, r, 0.5f), normal));
    }
    for (int i = 0; i < segments; ++i) {
        // The angle halfway along the segment gives the direction its flat facet really faces.
        const float mid = 2.0f * PI * (static_cast<float>(i) + 0.5f) / static_cast<float>(segments);
        const Vector3 outward = Ring(mid, 1.0f, 0.0f);
        b.Triangle(bottom[i], bottom[i + 1], top[i + 1], outward);
        b.Triangle(bottom[i], top[i + 1], top[i], outward);
    }
    b.Cap(0.5f, r, segments, true, WHITE);
    b.Cap(-0.5f, r, segments, false, SIDE_SHADE);
    return b.Build("Cylinder");
}

Mesh ProceduralMeshes::Cone(int segments) {
    segments = std::max(segments, 3);
    MeshBuilder b;
    const float r = 0.5f, height = 1.0f;
    // The side's normal leans up by the slope: (cos, r / h, sin) before normalising.
    auto sideNormal = [&](float angle) { return Vector3(std::cos(angle) * height, r, std::sin(angle) * height); };
    for (int i = 0; i < segments; ++i) {
        const float a0 = 2.0f * PI * static_cast<float>(i) / static_cast<float>(segments);
        const float a1 = 2.0f * PI * static_cast<float>(i + 1) / static_cast<float>(segments);
        const float mid = (a0 + a1) * 0.5f;
        const auto p0 = b.Add(Ring(a0, r, -0.5f), sideNormal(a0));
        const auto p1 = b.Add(Ring(a1, r, -0.5f), sideNormal(a1));
        // The tip is added once per segment, because no single normal suits all sides there. Each
        // copy takes the normal of its segment's middle.
        const auto apex = b.Add({0.0f, 0.5f, 0.0f}, sideNormal(mid));
        b.Triangle(p0, p1, apex, sideNormal(mid));
    }
    b.Cap(-0.5f, r, segments, false, SIDE_SHADE);
    return b.Build("Cone");
}

Mesh ProceduralMeshes::Sphere(int segments, int rings) {
    segments = std::max(segments, 3);
    // With a single ring both rows of vertices would sit on the poles, leaving no surface between
    // them.
    rings = std::max(rings, 2);
    MeshBuilder b;
    const float r = 0.5f;
    std::vector<std::uint32_t> grid;
    for (int ring = 0; ring <= rings; ++ring) {
        // Runs from 0 at the bottom pole, where y is -0.5, to PI at the top one. Each row repeats
        // its first position at the end, as in Cylinder.
        const float polar = PI * static_cast<float>(ring) / static_cast<float>(rings);
        for (int i = 0; i <= segments; ++i) {
            const float angle = 2.0f * PI * static_cast<float>(i) / static_cast<float>(segments);
            const Vector3 n(std::sin(polar) * std::cos(angle), -std::cos(polar), std::sin(polar) * std::sin(angle));
            grid.push_back(b.Add(n * r, n));
        }
    }
    // The row length includes the repeated column, so with 24 segments ring 1 starts at grid index
    // 25.
    const int row = segments + 1;
    // Each cell gives two triangles except in the two pole rings, which give one: 24 segments and
    // 16 rings make 24 * (2 * 16 - 2) = 720.
    for (int ring = 0; ring < rings; ++ring) {
        for (int i = 0; i < segments; ++i) {
            const auto a = grid[ring * row + i], c = grid[ring * row + i + 1];
            const auto d = grid[(ring + 1) * row + i], e = grid[(ring + 1) * row + i + 1];
            const float polar = PI * (static_cast<float>(ring) + 0.5f) / static_cast<float>(rings);
            const float angle = 2.0f * PI * (static_cast<float>(i) + 0.5f) / static_cast<float>(segments);
            const Vector3 outward(std::sin(polar) * std::cos(angle), -std::cos(polar), std::sin(polar) * std::sin(angle));
            // The first and last rings meet at the poles: one triangle each.
            if (ring != 0) b.Triangle(a, c, e, outward);
            if (ring != rings - 1) b.Triangle(a, e, d, outward);
        }
    }
    return b.Build("Sphere");
}

Mesh ProceduralMeshes::Facet() {
    // The twelve corners of an icosahedron, each pushed in or out a little
    // (a fixed table, so every copy is the same lump).
    const float g = (1.0f + std::sqrt(5.0f)) * 0.5f;
    // All twelve lie equally far from the origin, so after normalising, the bump alone sets a
    // corner's distance.
    const Vector3 corners[12] = {{-1, g, 0}, {1, g, 0}, {-1, -g, 0}, {1, -g, 0}, {0, -1, g}, {0, 1, g},
                                 {0, -1, -g}, {0, 1, -g}, {g, 0, -1}, {g, 0, 1}, {-g, 0, -1}, {-g, 0, 1}};
    const float bumps[12] = {1.0f, 0.86f, 0.94f, 1.08f, 0.9f, 1.04f, 0.97f, 0.84f, 1.1f, 0.92f, 0.88f, 1.02f};
    const int faces[20][3] = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
                              {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
                              {3, 8, 9},  {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
    Vector3 points[12];
    // The bounds start inverted, so the first point replaces both.
    Vector3 low(INFINITY), high(-INFINITY);
    for (int i = 0; i < 12; ++i) {
        points[i] = glm::normalize(corners[i]) * bumps[i];
        low = glm::min(low, points[i]);
        high = glm::max(high, points[i]);
    }
    // Maps each axis separately from its own bounds to -0.5..0.5: with bounds -0.9 and 1.1, a
    // value of 0.1 becomes 1.0 / 2.0 - 0.5 = 0. It has to precede the normals below, since uneven
    // stretching tilts the faces.
    for (Vector3& p : points) p = (p - low) / (high - low) - Vector3(0.5f);
    MeshBuilder b;
    for (const auto& face : faces) {
        // Faces share no vertices, 20 * 3 = 60 in all, so each keeps one normal and looks flat.
        const Vector3 &p0 = points[face[0]], &p1 = points[face[1]], &p2 = points[face[2]];
        Vector3 normal = glm::normalize(glm::cross(p1 - p0, p2 - p0));
        // The corner sum points from the origin to the face's centre. Since the origin lies inside
        // the lump, that is outward, whatever order the table lists the corners in.
        if (glm::dot(normal, p0 + p1 + p2) < 0.0f) normal = -normal;
        // Faces turned away from the sky are a little darker, like the round shapes' caps.
        const Vector4 color = normal.y < -0.3f ? SIDE_SHADE : WHITE;
        // C++ leaves the order of the three Add calls open; that does no harm, as Triangle settles
        // the winding itself.
        b.Triangle(b.Add(p0, normal, color), b.Add(p1, normal, color), b.Add(p2, normal, color), normal);
    }
    return b.Build("Facet");
}

Mesh ProceduralMeshes::Quad() {
    MeshBuilder b;
    b.FlatQuad({-0.5f, -0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}, {0.0f, 0.0f, -1.0f});
    return b.Build("Quad");
}

}  // namespace engine
