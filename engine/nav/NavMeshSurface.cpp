/*
 * Keeps one process-wide list of enabled surfaces, which SamplePosition searches. Enabling adds a
 * surface, and Leave removes it on disabling or destruction, so the list keeps no pointer to a
 * dead one.
 */
#include "engine/nav/NavMeshSurface.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

// Every enabled surface, of every runtime; a surface leaves the list when
// it is disabled or destroyed.
std::vector<NavMeshSurface*>& Listed() {
    static std::vector<NavMeshSurface*> surfaces;
    return surfaces;
}

}  // namespace

NavMeshSurface::~NavMeshSurface() { Leave(); }

void NavMeshSurface::OnEnable() {
    if (listed) return;
    Listed().push_back(this);
    listed = true;
}

void NavMeshSurface::OnDisable() { Leave(); }

void NavMeshSurface::Leave() {
    if (!listed) return;
    auto& surfaces = Listed();
    surfaces.erase(std::remove(surfaces.begin(), surfaces.end(), this), surfaces.end());
    listed = false;
}

// Surfaces without a mesh are skipped. The comparison is strict, so at equal distance the surface
// enabled earlier wins. The result holds a plain pointer, valid only while that surface lives.
std::optional<NavMeshSurface::Sample> NavMeshSurface::SamplePosition(Runtime& runtime, const Vector3& point, float maxDistance,
                                                                     const NavQueryFilter& filter) {
    std::optional<Sample> best;
    for (const NavMeshSurface* surface : Listed()) {
        if (&surface->GetRuntime() != &runtime || !surface->mesh) continue;
        const std::optional<NavHit> hit = surface->mesh->SamplePosition(point, maxDistance, filter);
        if (hit && (!best || hit->distance < best->hit.distance)) best = Sample{*hit, surface};
    }
    return best;
}

}  // namespace engine
