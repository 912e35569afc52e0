#pragma once
// The walkable surface a navigation mesh is built from: triangles in world
// space, each with the index of its area (NavAreas).

#include <array>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct NavGeometry {
    struct Triangle {
        std::array<Vector3, 3> corners;
        int area = 0;
    };

    std::vector<Triangle> triangles;

    void Add(const Vector3& a, const Vector3& b, const Vector3& c, int area) { triangles.push_back({{a, b, c}, area}); }
};

}  // namespace engine
