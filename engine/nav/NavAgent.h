#pragma once
// A scene component that walks its object over the navigation meshes: given
// a destination it follows the path's corners at its speed, sliding along
// the mesh's edges so it never leaves the mesh, and turns the object to
// face where it goes unless turning is switched off.

#include <vector>

#include "engine/core/Math.h"
#include "engine/nav/NavQueryFilter.h"
#include "engine/scene/Component.h"

namespace engine {

class NavMesh;

class NavAgent : public Component {
public:
    float radius = 0.1f;
    float speed = 1.0f;
    // Degrees a second; the object faces its way at once when 0 or less.
    float angularSpeed = 360.0f;
    bool updateRotation = true;
    bool isStopped = false;
    NavQueryFilter filter;

    // False, with the agent standing, when no way leads towards the point.
    bool SetDestination(const Vector3& destination);
    void ResetPath();
    bool HasPath() const { return !corners.empty(); }
    Vector3 Destination() const { return destination; }
    // World units a second over the last step.
    Vector3 Velocity() const { return velocity; }

protected:
    void Update() override;

private:
    // The mesh under the agent, asked every time: meshes are rebuilt.
    const NavMesh* CurrentMesh() const;
    Vector3 Walk(const NavMesh& mesh, Vector3 position, float budget);
    void Face(const Vector3& heading, float deltaTime);

    std::vector<Vector3> corners;
    Vector3 destination{0.0f};
    Vector3 velocity{0.0f};
};

}  // namespace engine
