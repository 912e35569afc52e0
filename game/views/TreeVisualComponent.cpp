/*
 * Swaps the shared material on a tree visual's renderers as its state changes. SetState picks a
 * material name from the AssetReferences singleton, fetches that material from the runtime's
 * library and gives it to what Renderers() finds at that moment.
 */
#include "game/views/TreeVisualComponent.h"

#include <nlohmann/json.hpp>

#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/core/AssetReferences.h"

namespace canopy {

void TreeVisualComponent::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.ReferenceList(fields, "renderers", renderers);
}

std::vector<engine::MeshRenderer*> TreeVisualComponent::Renderers() const {
    std::vector<engine::MeshRenderer*> result;
    // The test is on the authored list, not on what it resolves to: three paths of which one
    // object is gone give two renderers, and three dead ones give none, without falling back to
    // the children.
    if (renderers.empty()) {
        GetSceneObject().GetComponentsInChildren(result, true);
        return result;
    }
    for (const auto& handle : renderers)
        if (engine::SceneObject* object = handle.Get())
            if (auto* renderer = object->GetComponent<engine::MeshRenderer>()) result.push_back(renderer);
    return result;
}

void TreeVisualComponent::SetState(State value) {
    // Stored before the early returns, so CurrentState() gives the requested state even when no
    // material could be applied.
    state = value;
    const AssetReferences* references = AssetReferences::Instance();
    if (!references) return;
    const std::string& name = value == State::Highlight            ? references->TreeHighlightMaterial
                              : value == State::ReadyForRetirement ? references->TreeRetireMaterial
                                                                   : references->TreeDefaultMaterial;
    if (name.empty()) return;
    const auto& material = GetRuntime().Rendering().Materials().Get(name);
    for (engine::MeshRenderer* renderer : Renderers()) renderer->SetSharedMaterial(material);
}

}  // namespace canopy
