/*
 * Exchanges fog wall tiles for copies of a template, one by one. The tiles are collected before
 * the first copy is made, so the copies themselves are not visited even if the parent lies below
 * this object.
 */
#include "game/views/fog/FogComponentReplacer.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/views/fog/FogWallComponent.h"

namespace canopy {

void FogComponentReplacer::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "fogPrefab", fogPrefab);
    context.ReferenceObject(fields, "parent", parent);
}

int FogComponentReplacer::Replace() {
    std::vector<FogWallComponent*> tiles;
    GetSceneObject().GetComponentsInChildren(tiles, true);
    engine::Log::Info("Components : " + std::to_string(tiles.size()));
    int replaced = 0;
    for (auto tile = tiles.rbegin(); tile != tiles.rend(); ++tile) {
        engine::SceneObject& old = (*tile)->GetSceneObject();
        engine::SceneObject* copy = GetRuntime().Templates().Instantiate(fogPrefab, parent.Get());
        // A failed copy leaves the old tile in place and uncounted: 5 tiles with 1 failure return
        // 4.
        if (!copy) continue;
        // Local values are carried over unconverted, so the world pose is kept only where both
        // parents' transforms agree.
        copy->localPosition = old.localPosition;
        copy->localRotation = old.localRotation;
        engine::SceneObject::Destroy(&old);
        ++replaced;
    }
    return replaced;
}

}  // namespace canopy
