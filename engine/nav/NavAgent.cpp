/*
 * Moves a scene object along a path over a navigation mesh. SetDestination asks the mesh under the
 * agent for the path's corners; each Update spends the frame's walking distance on them through
 * Walk, then sets position, velocity and, if wanted, heading. The corner list links the two: while
 * it is empty the agent stands still.
 */
#include "engine/nav/NavAgent.h"

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// How far from the agent the mesh under it is looked for.
constexpr float STANDING_REACH = 0.5f;
constexpr float REACHED = 1e-3f;

}  // namespace

const NavMesh* NavAgent::CurrentMesh() const {
    const auto sample = NavMeshSurface::SamplePosition(GetRuntime(), GetSceneObject().WorldPosition(), STANDING_REACH, filter);
    return sample ? sample->surface->Mesh() : nullptr;
}

bool NavAgent::SetDestination(const Vector3& target) {
    destination = target;
    // The old path goes first, so a failed search leaves the agent without a path rather than on
    // its former one.
    corners.clear();
    const NavMesh* mesh = CurrentMesh();
    if (mesh) corners = mesh->FindPath(GetSceneObject().WorldPosition(), target, filter);
    return !corners.empty();
}

void NavAgent::ResetPath() {
    corners.clear();
    velocity = Vector3(0.0f);
}

void NavAgent::Update() {
    const float deltaTime = GetRuntime().Time().DeltaTime();
    // No time passed (or it ran back): nothing to divide the step by.
    if (!(deltaTime > 0.0f)) return;
    const NavMesh* mesh = isStopped || corners.empty() ? nullptr : CurrentMesh();
    if (!mesh) {
        velocity = Vector3(0.0f);
        return;
    }
    SceneObject& object = GetSceneObject();
    const Vector3 from = object.WorldPosition();
    const Vector3 to = Walk(*mesh, from, speed * deltaTime);
    velocity = (to - from) / deltaTime;
    object.SetWorldPosition(to);
    if (updateRotation) Face(to - from, deltaTime);
}

// Spends the budget corner by corner: with 0.4 to walk and a corner 0.3 away, 0.1 is left for the
// next. Each pass drops a corner or ends the loop, so it finishes even when a move covers no
// distance.
Vector3 NavAgent::Walk(const NavMesh& mesh, Vector3 position, float budget) {
    while (budget > 0.0f && !corners.empty()) {
        const Vector3 corner = corners.front();
        const float distance = glm::distance(position, corner);
        const bool reaches = distance <= budget;
        const Vector3 aim = reaches ? corner : position + (corner - position) * (budget / distance);
        const std::optional<Vector3> moved = mesh.MoveAlongSurface(position, aim, filter);
        if (!moved) break;
        budget -= glm::distance(position, *moved);
        position = *moved;
        if (reaches || glm::distance(position, corner) < REACHED) corners.erase(corners.begin());
        if (!reaches) break;
    }
    return position;
}

void NavAgent::Face(const Vector3& heading, float deltaTime) {
    const Vector3 flat(heading.x, 0.0f, heading.z);
    // Standing or moving straight up or down: keep the heading it had.
    if (glm::dot(flat, flat) < 1e-12f) return;
    SceneObject& object = GetSceneObject();
    const Quaternion facing = glm::quatLookAtLH(glm::normalize(flat), Vector3(0.0f, 1.0f, 0.0f));
    // A turning speed of 0 or less means turning at once.
    if (angularSpeed <= 0.0f) {
        object.SetWorldRotation(facing);
        return;
    }
    const Quaternion current = object.WorldRotation();
    const float angle = glm::degrees(glm::angle(glm::inverse(current) * facing));
    const float step = angularSpeed * deltaTime;
    // At 120 degrees a second, a 0.1 s frame allows 12 degrees; a 90 degree turn then advances by
    // 12/90 of the way.
    object.SetWorldRotation(angle <= step ? facing : glm::slerp(current, facing, step / angle));
}

}  // namespace engine
