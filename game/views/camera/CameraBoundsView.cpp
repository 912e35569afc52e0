/*
 * Holds the box collider of one bounds area and asks the world's progression whether that area is
 * open.
 */
#include "game/views/camera/CameraBoundsView.h"

#include <nlohmann/json.hpp>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/world/World.h"

namespace canopy {

void CameraBoundsView::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    // Without a readable guid the key keeps its value.
    if (std::string guid; context.ReadGuid(fields, "unlockAtKey", guid)) unlockAtKey = ProgressionKey(guid);
}

void CameraBoundsView::Awake() { collider = engine::Handle<engine::BoxCollider>(GetComponent<engine::BoxCollider>()); }

bool CameraBoundsView::IsEnabled() const {
    if (unlockAtKey.IsEmpty()) return true;
    const World* world = World::Instance().get();
    // With no world yet, an area that has a key counts as disabled.
    return world && world->Progression.HasKey(unlockAtKey);
}

}  // namespace canopy
