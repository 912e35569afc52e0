#pragma once
// A navigation mesh for one agent type, built from walkable triangles: the
// surface is sampled into voxels, shrunk by the agent's radius and cut into
// convex polygons, each carrying its area. Queries answer nearest points,
// paths and moves that stay on the mesh.

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/nav/NavBuildSettings.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavHit.h"
#include "engine/nav/NavQueryFilter.h"

namespace engine {

class NavMesh {
public:
    // None, with the reason logged, when the geometry leaves nothing to walk.
    static std::unique_ptr<NavMesh> Build(const NavGeometry& geometry, const NavBuildSettings& settings);
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    int AgentTypeId() const { return settings.agentTypeId; }
    const NavBuildSettings& Settings() const { return settings; }
    int PolygonCount() const;

    // The nearest mesh point within maxDistance (3D) of the point.
    std::optional<NavHit> SamplePosition(const Vector3& point, float maxDistance, const NavQueryFilter& filter) const;
    // The corners of the way from one mesh point towards another, the last
    // being the reachable point nearest to `to`; empty when there is none.
    std::vector<Vector3> FindPath(const Vector3& from, const Vector3& to, const NavQueryFilter& filter) const;
    // Where a walk from `from` straight towards `to` ends, sliding along the
    // mesh's edges; none when `from` is off the mesh.
    std::optional<Vector3> MoveAlongSurface(const Vector3& from, const Vector3& to, const NavQueryFilter& filter) const;

private:
    struct Detour;
    NavMesh(std::unique_ptr<Detour> detour, const NavBuildSettings& settings);
    bool Accepts(const NavQueryFilter& filter) const { return filter.agentTypeId == settings.agentTypeId; }

    std::unique_ptr<Detour> detour;
    NavBuildSettings settings;
};

}  // namespace engine
