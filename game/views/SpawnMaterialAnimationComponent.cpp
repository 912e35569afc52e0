/*
 * Blends shader values on copies of the show materials, then hands the renderers the library's own
 * materials. The spawn operations all go through Transition, which either applies the end state at
 * once or starts the Blend routine. isShowing holds the state being headed for, not the one
 * reached, and a new transition stops the running routine before it changes anything.
 */
#include "game/views/SpawnMaterialAnimationComponent.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"

namespace canopy {
namespace {

// Our renderers have one material slot: the first entry is the one drawn.
void Assign(const std::vector<engine::Handle<engine::SceneObject>>& renderers,
            const std::shared_ptr<engine::Material>& material) {
    // With no material, the renderers keep the one they have.
    if (!material) return;
    for (const auto& handle : renderers)
        if (engine::SceneObject* object = handle.Get())
            if (auto* renderer = object->GetComponent<engine::MeshRenderer>()) renderer->SetSharedMaterial(material);
}

}  // namespace

void SpawnMaterialAnimationComponent::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "duration", duration);
    context.Records(fields, "materialMaps", "a list of material maps", "a material map", materialMaps,
                    [&context](const nlohmann::json& entry, const std::string&, MaterialMap& map) {
                        // A missing or malformed curve leaves the map's default, a straight line
                        // from 0 to 1.
                        if (context.Has(entry, "Curve") && !map.Curve.Read(entry["Curve"]))
                            context.Error("Curve", "expected [[t, v], ...]");
                        context.ReferenceList(entry, "Renderers", map.Renderers);
                        context.Read(entry, "HideMaterials", map.HideMaterials);
                        context.Read(entry, "ShowMaterials", map.ShowMaterials);
                        context.Read(entry, "ShaderProperties", map.ShaderProperties);
                    });
}

void SpawnMaterialAnimationComponent::OnDestroy() {
    for (MaterialMap& map : materialMaps) map.TweenMaterials.clear();
}

void SpawnMaterialAnimationComponent::Initialize() {
    if (isInitialized) return;
    isInitialized = true;
    auto& library = GetRuntime().Rendering().Materials();
    // The blend writes to these copies, so other users of the library's materials do not see its
    // values change.
    for (MaterialMap& map : materialMaps)
        for (const std::string& name : map.ShowMaterials) map.TweenMaterials.push_back(library.Get(name)->CreateInstance());
}

void SpawnMaterialAnimationComponent::Transition(bool show, float seconds) {
    Initialize();
    // Not skipped when the state already matches: a blend towards that state may still be running
    // and has to be cut short. Stopping it first keeps it from writing over the final materials.
    if (seconds <= 0.0f) {
        StopRoutine(routine);
        routine = engine::RoutineHandle();
        ApplyFinal(show);
        return;
    }
    // Already heading there (or there): a running blend is left to finish.
    if (show == isShowing) return;
    StopRoutine(routine);
    // isShowing starts true, so with a positive duration a spawn does nothing until a reset or
    // despawn has turned it false.
    isShowing = show;
    routine = StartRoutine(Blend(seconds, show ? 0.0f : 1.0f, show ? 1.0f : 0.0f));
}

void SpawnMaterialAnimationComponent::ApplyFinal(bool show) {
    auto& library = GetRuntime().Rendering().Materials();
    for (const MaterialMap& map : materialMaps) {
        const auto& names = show ? map.ShowMaterials : map.HideMaterials;
        // Only the first name is used. A map without names for this state keeps its current
        // material; after a hide blend that is the first tween copy, if there is one, at its last
        // written values.
        if (!names.empty()) Assign(map.Renderers, library.Get(names.front()));
    }
    isShowing = show;
}

void SpawnMaterialAnimationComponent::WriteValue(MaterialMap& map, float value) {
    const float shaded = map.Curve.Evaluate(value);
    for (auto copy = map.TweenMaterials.rbegin(); copy != map.TweenMaterials.rend(); ++copy)
        for (const std::string& property : map.ShaderProperties) (*copy)->SetFloat(property, shaded);
}

// Needs seconds above 0, which Transition ensures, since the loop divides by it. The start value
// is written before the copies are assigned, so the renderers do not take up values left from an
// earlier blend.
engine::Routine SpawnMaterialAnimationComponent::Blend(float seconds, float from, float to) {
    for (MaterialMap& map : materialMaps) {
        for (const auto& copy : map.TweenMaterials)
            for (const std::string& property : map.ShaderProperties) copy->SetFloat(property, from);
        if (!map.TweenMaterials.empty()) Assign(map.Renderers, map.TweenMaterials.front());
    }
    const bool show = to > from;
    float elapsed = 0.0f;
    while (elapsed < seconds) {
        elapsed += GetRuntime().Time().DeltaTime();
        // Hiding over 0.5 s, 0.125 s in: 1 + (0 - 1) * 0.25 = 0.75, which WriteValue then passes
        // through the map's curve. The clamp makes a long last frame land exactly on the end
        // value.
        const float v = from + (to - from) * std::clamp(elapsed / seconds, 0.0f, 1.0f);
        for (auto map = materialMaps.rbegin(); map != materialMaps.rend(); ++map) WriteValue(*map, v);
        co_await engine::NextFrame{};
    }
    ApplyFinal(show);
}

}  // namespace canopy
