/*
 * Handles how an animal figure appears, is tapped and is tested against the camera. OnSpawned
 * starts TeleportRoutine, which records each renderer's material, puts the teleport material on
 * all of them, fades the opacity to 0 and back to 1, and restores the materials. Taps come from
 * the ClickerComponent connected in Awake and are dispatched only once an animal type is set.
 */
#include "game/creatures/AnimalView.h"

#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/WaitForTween.h"
#include "game/core/AssetReferences.h"
#include "game/core/EventBus.h"
#include "game/creatures/spawning/CameraSight.h"
#include "game/views/ClickerComponent.h"

namespace canopy {

void AnimalView::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "MovementSpeed", MovementSpeed);
    // The curve parses itself because it accepts either a key list or a plain number. An absent
    // key is no error: the curve stays unset and SpeedAt answers 1.
    if (context.Has(fields, "SpeedOverMovement") && !SpeedOverMovement.Read(fields["SpeedOverMovement"]))
        context.Error("SpeedOverMovement", "expected a curve: [[t, v], ...] or a number");
    context.Read(fields, "MoveTime", MoveTime);
    context.Read(fields, "IdleTime", IdleTime);
    context.Read(fields, "Randomness", Randomness);
    context.ReferenceObject(fields, "mainRenderer", mainRendererObject);
    context.ReferenceObject(fields, "animator", animatorObject);
}

void AnimalView::Awake() {
    // An authored clicker is reused; otherwise one is added, so the figure can be tapped either
    // way.
    auto* clicker = GetComponent<ClickerComponent>();
    if (!clicker) clicker = GetSceneObject().AddComponent<ClickerComponent>();
    clicks += clicker->ClickSignal.Connect(this, &AnimalView::OnClicked);
}

void AnimalView::OnDestroy() { clicks.Reset(); }

void AnimalView::OnClicked() {
    if (animalType) EventBus::AnimalClickedSignal.Dispatch(this);
}

// The search below this object runs only when the handle yields nothing. An authored object that
// exists but carries no MeshRenderer gives null, without a fallback.
engine::MeshRenderer* AnimalView::MainRenderer() const {
    if (engine::SceneObject* object = mainRendererObject.Get()) return object->GetComponent<engine::MeshRenderer>();
    return GetSceneObject().GetComponentInChildren<engine::MeshRenderer>(true);
}

bool AnimalView::InCameraFrustrum() const {
    const engine::MeshRenderer* renderer = MainRenderer();
    return renderer && CameraSight::Sees(renderer->GetSceneObject().WorldPosition());
}

void AnimalView::SetAnimationMovementSpeed(float movementSpeed) {
    engine::SceneObject* object = animatorObject.Get();
    engine::Animator* animator = object ? object->GetComponent<engine::Animator>() : nullptr;
    if (animator) animator->SetFloat(MOVEMENT_SPEED_PARAMETER, movementSpeed);
}

void AnimalView::OnSpawned() {
    // Two routines at once would both write opacity and materials, so the earlier one stops first.
    // Its leftover tweens are killed at the start of TeleportRoutine.
    if (appearance.IsRunning()) StopRoutine(appearance);
    appearance = StartRoutine(TeleportRoutine());
}

void AnimalView::GatherFigure() {
    // Gathered once only. If a run is cut short, the renderers still wear the teleport material,
    // and gathering again would record that as their own.
    if (!figure.empty()) return;
    std::vector<engine::MeshRenderer*> renderers;
    GetSceneObject().GetComponentsInChildren(renderers, true);
    for (engine::MeshRenderer* renderer : renderers) figure.push_back({renderer, renderer->GetSharedMaterial()});
}

void AnimalView::ShowMaterial(const std::shared_ptr<engine::Material>& material) {
    // With no teleport material the parts keep their own, and the fade still runs on those.
    if (!material) return;
    for (FigurePart& part : figure)
        if (engine::MeshRenderer* renderer = part.renderer.Get()) renderer->SetSharedMaterial(material);
}

void AnimalView::RestoreMaterials() {
    for (FigurePart& part : figure)
        if (engine::MeshRenderer* renderer = part.renderer.Get()) {
            // Opacity returns to 1 even for a part with no recorded material, which keeps the one
            // it wears.
            renderer->SetFloat(engine::Material::OPACITY, 1.0f);
            if (part.material) renderer->SetSharedMaterial(part.material);
        }
}

void AnimalView::SetOpacity(float opacity) {
    for (FigurePart& part : figure)
        if (engine::MeshRenderer* renderer = part.renderer.Get()) renderer->SetFloat(engine::Material::OPACITY, opacity);
}

engine::Tween AnimalView::Fade(float opacity, float seconds) {
    engine::MeshRenderer* renderer = MainRenderer();
    if (!renderer) return {};
    // The start value is read from the main renderer alone, but each step writes the same opacity
    // to every part, so they fade as one.
    engine::Tween fade = GetRuntime().Tweens().Fade(
        [renderer] { return renderer->GetFloat(engine::Material::OPACITY, 1.0f); }, [this](float v) { SetOpacity(v); },
        opacity, seconds);
    // This target is what lets KillTweensOf find the fade when the routine starts again.
    fade.SetTarget(this);
    return fade;
}

engine::Routine AnimalView::TeleportRoutine() {
    // Only an earlier fade stops: the spawn point's own move (a jump, say) started just before.
    GetRuntime().Tweens().KillTweensOf(*this);
    // Fade needs the main renderer's opacity as its start, so without one the routine ends before
    // any material changes.
    if (!MainRenderer()) co_return;
    GatherFigure();
    const AssetReferences* references = AssetReferences::Instance();
    if (references) ShowMaterial(GetRuntime().Rendering().Materials().Get(references->MaterialRainforestTeleport));
    appearing = true;
    // The fades run one after the other: 0.35 s out plus 0.65 s in, about one second in which
    // IsAppearing is true.
    co_await engine::WaitForTween{Fade(0.0f, FADE_OUT_SECONDS)};
    co_await engine::WaitForTween{Fade(1.0f, FADE_IN_SECONDS)};
    // Back to each part's own material: the authored figures all use the base one.
    RestoreMaterials();
    appearing = false;
}

}  // namespace canopy
