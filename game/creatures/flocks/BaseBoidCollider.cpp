/*
 * Caches a collider's position and manages its place in the manager's collider grid.
 */
#include "game/creatures/flocks/BaseBoidCollider.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/creatures/flocks/FlockGridManager.h"

namespace canopy {

void BaseBoidCollider::CacheData() {
    position = GetSceneObject().WorldPosition();
    cached = true;
}

void BaseBoidCollider::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "isDynamic", isDynamic);
    context.Read(fields, "isManaged", isManaged);
}

void BaseBoidCollider::Start() {
    // Runs before joining the grid, so Position() is already valid there.
    CacheData();
    if (!isManaged || !FlockGridManager::Exists()) return;
    FlockGridManager::Instance()->Colliders().Add(this);
    registered = true;
}

void BaseBoidCollider::Update() {
    if (isDynamic) CacheData();
}

void BaseBoidCollider::OnDestroy() {
    // Removes only what Start added, and asks Exists first because the manager may have gone
    // before this collider.
    if (registered && FlockGridManager::Exists()) FlockGridManager::Instance()->Colliders().Remove(this);
}

}  // namespace canopy
