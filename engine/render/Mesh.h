#pragma once
// Triangle geometry kept on the CPU: positions, normals and vertex colours,
// indexed. Backends upload a mesh once, keyed by its id, and draw it as
// often as they are asked; a mesh never changes after it is made.
//
// Triangles wind counter-clockwise as seen from their front, on screen: with
// the engine's left-handed axes, cross(b - a, c - a) of a triangle points
// away from its outward normal.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Vertex {
    Vector3 position{0.0f};
    Vector3 normal{0.0f, 1.0f, 0.0f};
    Vector4 color{1.0f};
};

class Mesh {
public:
    Mesh(std::string name, std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

    const std::string& Name() const { return name; }
    // Unique for the process, so backends can cache what they uploaded.
    std::uint64_t Id() const { return id; }
    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    std::size_t TriangleCount() const { return indices.size() / 3; }

    // The axis-aligned box around every vertex.
    const Vector3& BoundsMin() const { return boundsMin; }
    const Vector3& BoundsMax() const { return boundsMax; }

private:
    std::string name;
    std::uint64_t id;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    Vector3 boundsMin{0.0f};
    Vector3 boundsMax{0.0f};
};

}  // namespace engine
