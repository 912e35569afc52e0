/*
 * Registers a child with the orderer on its parent while enabled, and keeps a handle to that
 * orderer for signing off.
 */
#include "game/core/OrderedSceneObject.h"

#include <nlohmann/json.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/core/SceneObjectHelper.h"
#include "game/core/SceneObjectOrderer.h"

namespace canopy {

void OrderedSceneObject::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "Priority", Priority);
}

void OrderedSceneObject::OnEnable() {
    engine::SceneObject* parent = GetSceneObject().Parent();
    if (!parent) return;
    // The first child enabled under a parent adds the orderer; siblings enabled later find the
    // same one and share it.
    orderer = SceneObjectHelper::GetOrCreateComponent<SceneObjectOrderer>(parent);
    orderer->Add(*this);
}

void OrderedSceneObject::OnDisable() {
    // The orderer joined on enable: the object may have been moved since.
    if (SceneObjectOrderer* joined = orderer.Get()) joined->Remove(*this);
    orderer = nullptr;
}

}  // namespace canopy
