/*
 * Fades the renderers below its object with one opacity tween each, or switches them at once. Both
 * paths walk the same list, gathered on first use, and kill a renderer's tween before touching it.
 * A fade runs on the teleport material and its completion puts the base material back.
 */
#include "game/views/SpawnFadeAnimationComponent.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "game/core/AssetReferences.h"

namespace canopy {
namespace {

std::shared_ptr<engine::Material> SharedMaterial(engine::Runtime& runtime, bool teleport) {
    const AssetReferences* references = AssetReferences::Instance();
    std::string name = !references ? std::string()
                       : teleport  ? references->MaterialRainforestTeleport
                                   : references->MaterialRainforestBase;
    // Covers both a missing AssetReferences instance and an unset material name.
    if (name.empty()) name = "Default";
    return runtime.Rendering().Materials().Get(name);
}

}  // namespace

std::vector<SpawnFadeAnimationComponent::Faded>& SpawnFadeAnimationComponent::Renderers() {
    if (gathered) return renderers;
    // Set even if nothing is found, so the search runs once; renderers added to the object later
    // take no part in the fades.
    gathered = true;
    std::vector<engine::MeshRenderer*> found;
    GetSceneObject().GetComponentsInChildren(found, true);
    for (engine::MeshRenderer* renderer : found) renderers.push_back({engine::Handle<engine::MeshRenderer>(renderer), {}});
    return renderers;
}

void SpawnFadeAnimationComponent::SetAtOnce(bool enabled) {
    const auto base = SharedMaterial(GetRuntime(), false);
    for (Faded& faded : Renderers()) {
        // A fade left running would go on writing opacity and could change the material and
        // visibility set here.
        faded.tween.Kill();
        engine::MeshRenderer* renderer = faded.renderer.Get();
        if (!renderer) continue;
        renderer->SetSharedMaterial(base);
        renderer->SetEnabled(enabled);
    }
}

void SpawnFadeAnimationComponent::Fade(bool in) {
    engine::Runtime& runtime = GetRuntime();
    const auto teleport = SharedMaterial(runtime, true);
    for (Faded& faded : Renderers()) {
        faded.tween.Kill();
        engine::MeshRenderer* renderer = faded.renderer.Get();
        if (!renderer) continue;
        renderer->SetSharedMaterial(teleport);
        renderer->GetMaterial();
        if (in) renderer->SetEnabled(true);
        // The other end is 1 - from: 0 to 1 fading in, 1 to 0 fading out. A fade that interrupts
        // another starts from its own end, not from the opacity reached.
        const float from = in ? 0.0f : 1.0f;
        renderer->SetFloat(engine::Material::OPACITY, from);
        engine::Handle<engine::MeshRenderer> held = faded.renderer;
        faded.tween = runtime.Tweens()
                          .Value(from, 1.0f - from, FADE_SECONDS,
                                 [held](float v) {
                                     if (auto* r = held.Get()) r->SetFloat(engine::Material::OPACITY, v);
                                 })
                          .SetTarget(renderer)
                          .OnComplete([held, in, &runtime] {
                              // The renderer may have been destroyed during the fade. One fading
                              // out stays enabled until this point, or the fade would not be seen.
                              engine::MeshRenderer* r = held.Get();
                              if (!r) return;
                              r->SetSharedMaterial(SharedMaterial(runtime, false));
                              if (!in) r->SetEnabled(false);
                          });
    }
}

}  // namespace canopy
