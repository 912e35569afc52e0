/*
 * Tells whether a camera bounds volume is in force, which depends on an optional progression key.
 */
#include "game/views/CameraBoundsView.h"

#include <nlohmann/json.hpp>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "game/world/World.h"

namespace canopy {

void CameraBoundsView::ReadFields(const nlohmann::json& fields, engine::SceneReadContext&) {
    const auto found = fields.find("unlockAtKey");
    if (found == fields.end()) return;
    // The key may be written as a plain string or as an object with a "guid"; an object without
    // one gives an empty string.
    if (found->is_string()) unlockAtKey = ProgressionKey(found->get<std::string>());
    if (found->is_object()) unlockAtKey = ProgressionKey(found->value("guid", std::string()));
}

void CameraBoundsView::Awake() { collider = engine::Handle<engine::BoxCollider>(GetComponent<engine::BoxCollider>()); }

bool CameraBoundsView::IsEnabled() const {
    // Bounds without a key need no world; with a key and no world they stay disabled.
    if (unlockAtKey.IsEmpty()) return true;
    const World* world = World::Instance().get();
    return world && world->Progression.HasKey(unlockAtKey);
}

}  // namespace canopy
