#pragma once
// A scene component holding one navigation mesh, for example an area's
// ground. The surfaces live in a runtime answer its navigation queries
// together: a point is looked for on each and the nearest hit wins.

#include <memory>
#include <optional>

#include "engine/core/Math.h"
#include "engine/nav/NavHit.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavQueryFilter.h"
#include "engine/scene/Component.h"

namespace engine {

class NavMeshSurface : public Component {
public:
    struct Sample {
        NavHit hit;
        const NavMeshSurface* surface = nullptr;
    };

    ~NavMeshSurface() override;

    // The mesh replaces the previous one; null leaves the surface empty.
    void SetMesh(std::unique_ptr<NavMesh> built) { mesh = std::move(built); }
    const NavMesh* Mesh() const { return mesh.get(); }

    // The nearest point within maxDistance on the enabled surfaces of the runtime.
    static std::optional<Sample> SamplePosition(Runtime& runtime, const Vector3& point, float maxDistance, const NavQueryFilter& filter);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Leave();

    std::unique_ptr<NavMesh> mesh;
    bool listed = false;
};

}  // namespace engine
