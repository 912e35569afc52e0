/*
 * Binds a scene figure to its world character and carries out its moves. Create copies the type's
 * template, and LinkModel ties the copy to the character: it files the view under the type,
 * listens to the job signals, takes over the saved pose and enters the job or idle state. Those
 * states then call back for animation flags, parenting and teleports. A teleport is a routine
 * whose flags, tweens and swapped materials are shared with CancelTeleport, which has to undo all
 * of them.
 */
#include "game/creatures/CharacterView.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/tween/WaitForTween.h"
#include "game/creatures/CharacterViewFSM.h"
#include "game/creatures/CharacterViewIdleState.h"
#include "game/creatures/CharacterViewJobState.h"
#include "game/creatures/CharacterViewDialogState.h"
#include "game/dialogs/DialogState.h"
#include "game/states/GameFSM.h"
#include "game/views/WorldView.h"
#include "game/world/Character.h"
#include "game/world/CharacterType.h"

namespace canopy {
namespace {

// World units the figure steps forward while fading out. It fades in from one and a half times
// this, 0.45 units, behind its goal.
constexpr float STEP = 0.3f;
constexpr float FADE_OUT_SECONDS = 0.35f;
constexpr float FADE_IN_SECONDS = 0.65f;

std::string NameOf(const CharacterType* type) { return type ? type->Name() : "None"; }

}  // namespace

CharacterView* CharacterView::FindView(const CharacterType* type, bool showError) {
    const auto found = viewDictionary.find(type);
    if (found != viewDictionary.end()) return found->second;
    if (showError) engine::Log::Error("Could not find view for CharacterType: " + NameOf(type));
    return nullptr;
}

CharacterView* CharacterView::Create(const std::shared_ptr<Character>& character) {
    const std::string& path = character->Type->ViewTemplate;
    if (path.empty()) {
        engine::Log::Error("No view template for the character " + NameOf(character->Type));
        return nullptr;
    }
    WorldView* worldView = WorldView::Exists() ? WorldView::Instance() : nullptr;
    engine::SceneObject* parent = worldView ? &worldView->GetSceneObject() : nullptr;
    engine::SceneObject* copy = engine::Runtime::Current().Templates().Instantiate(path, parent);
    auto* view = copy ? copy->GetComponentInChildren<CharacterView>(true) : nullptr;
    if (!view) {
        engine::Log::Error("No view for the character " + NameOf(character->Type));
        // The copy is already in the scene, so it would stay there as a figure without a view.
        if (copy) engine::SceneObject::Destroy(copy);
        return nullptr;
    }
    view->LinkModel(character);
    return view;
}

// Only x and z count, so a sloping direction does not tilt the figure. Direction (0, 0, 1) gives
// no turn, and (1, 0, 0) gives a quarter turn about the y axis.
engine::Quaternion CharacterView::Facing(const engine::Vector3& direction) {
    return glm::angleAxis(std::atan2(direction.x, direction.z), engine::Vector3(0.0f, 1.0f, 0.0f));
}

void CharacterView::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.ReferenceObject(fields, "renderer", rendererObject);
    context.Read(fields, "teleportMaterial", teleportMaterial);
    context.Read(fields, "walkSpeed", walkSpeed);
    context.Read(fields, "pathWalkSpeed", pathWalkSpeed);
}

// Uses a state machine already on the object, else adds one. This has to run before LinkModel,
// which enters no state while there is no machine.
void CharacterView::Awake() {
    CharacterViewFSM* machine = GetSceneObject().GetComponent<CharacterViewFSM>();
    fsm = machine ? machine : GetSceneObject().AddComponent<CharacterViewFSM>();
}

engine::MeshRenderer* CharacterView::Renderer() const {
    // An authored object decides the result even when it has no MeshRenderer: the answer is then
    // null, without a search below the view.
    if (engine::SceneObject* object = rendererObject.Get()) return object->GetComponent<engine::MeshRenderer>();
    return GetSceneObject().GetComponentInChildren<engine::MeshRenderer>(true);
}

// Tests one point, the object's position, against the main camera's viewport, where x and y run
// from 0 to 1 and a positive z lies in front. A figure whose position is just off the edge counts
// as unseen even if part of it shows. Without a main camera nothing is visible.
bool CharacterView::IsVisible() const {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return false;
    const engine::Vector3 point = camera->WorldToViewportPoint(GetSceneObject().WorldPosition());
    return point.z > 0.0f && point.x >= 0.0f && point.x <= 1.0f && point.y >= 0.0f && point.y <= 1.0f;
}

bool CharacterView::IsBusy() const {
    const GameFSM* machine = GameFSM::Instance();
    const AbstractState* state = machine ? machine->CurrentState() : nullptr;
    return dynamic_cast<const DialogState*>(state) != nullptr;
}

void CharacterView::SetAnimationFlag(const std::string& key, bool on) {
    // Spots and job types may have no animation key, so callers pass theirs on unchecked.
    if (key.empty()) return;
    if (on)
        animationFlags.insert(key);
    else
        animationFlags.erase(key);
    if (engine::Animator* animator = GetSceneObject().GetComponent<engine::Animator>()) animator->SetBool(key, on);
}

void CharacterView::PlayAnimationState(const std::string& state) {
    lastAnimationState = state;
    engine::Animator* animator = GetSceneObject().GetComponent<engine::Animator>();
    if (animator && !state.empty()) animator->Play(state);
}

void CharacterView::ParentTo(engine::SceneObject* spot) {
    if (spot) GetSceneObject().SetParent(spot, true);
}

void CharacterView::Unparent() { GetSceneObject().SetParent(homeParent.Get(), true); }

void CharacterView::LinkModel(std::shared_ptr<Character> model) {
    // Runs while the old character is still set, since its type is needed to find the old
    // dictionary entry.
    StopListening();
    figure.clear();
    std::vector<engine::MeshRenderer*> renderers;
    GetSceneObject().GetComponentsInChildren(renderers, true);
    // The figure's own materials are noted before a state is entered below, because the job state
    // may start a teleport that swaps them.
    for (engine::MeshRenderer* renderer : renderers) figure.push_back({renderer, renderer->GetSharedMaterial()});
    character = std::move(model);
    // Linking null leaves the view unlinked: not in the dictionary, hearing no signals and with
    // its state unchanged.
    if (!character) return;
    homeParent = GetSceneObject().Parent();
    // A second view of a type does not take the first one's place.
    viewDictionary.emplace(character->Type, this);
    characterChanges += character->JobAssignedSignal.Connect(this, &CharacterView::OnJobAssigned);
    characterChanges += character->JobCompletedSignal.Connect(this, &CharacterView::OnJobCompleted);
    engine::SceneObject& object = GetSceneObject();
    object.SetWorldPosition(character->WorldPosition);
    const engine::Quaternion saved = character->Rotation;
    // A saved rotation of all zeros has a dot product of 0 and becomes the identity; one of length
    // 2 is scaled back to length 1.
    const bool validRotation = glm::dot(saved, saved) > 0.0f;
    object.SetWorldRotation(validRotation ? glm::normalize(saved) : engine::IdentityRotation());
    if (!fsm) return;
    // The pose is set before this, because the job state plans its path from where the object
    // stands.
    if (character->Job)
        fsm->GotoState<CharacterViewJobState>(this);
    else
        fsm->GotoState<CharacterViewIdleState>(this);
}

void CharacterView::StopListening() {
    characterChanges.Reset();
    if (!character) return;
    const auto found = viewDictionary.find(character->Type);
    // Only the view that holds the entry may remove it; a second view of the same type must leave
    // the first one findable.
    if (found != viewDictionary.end() && found->second == this) viewDictionary.erase(found);
}

void CharacterView::OnDestroy() {
    StopListening();
    character = nullptr;
}

void CharacterView::OnJobAssigned(Job* /*job*/) {
    // The job state reads the job from the character, so the argument is not passed on.
    if (fsm) fsm->GotoState<CharacterViewJobState>(this);
}

void CharacterView::OnJobCompleted() {
    if (fsm) fsm->GotoState<CharacterViewIdleState>(this);
}

void CharacterView::TeleportTo(const engine::Vector3& position, const engine::Quaternion& rotation, bool useOffset,
                               std::function<void()> callback) {
    // A stopped routine does not reach its end, so its callback is not called and teleporting
    // stays true for the new one to see.
    if (teleport.IsRunning()) StopRoutine(teleport);
    teleport = StartRoutine(Teleport(position, rotation, useOffset, std::move(callback)));
}

// The tweens run apart from the routine, so stopping it alone would let the step and the fade go
// on. They have different targets, the view's object for the step and the renderer's object for
// the fade, hence the two kills. The teleport's callback is not called.
void CharacterView::CancelTeleport() {
    if (!teleporting) return;
    if (teleport.IsRunning()) StopRoutine(teleport);
    GetRuntime().Tweens().KillTweensOf(GetSceneObject());
    if (engine::MeshRenderer* renderer = Renderer()) GetRuntime().Tweens().KillTweensOf(renderer->GetSceneObject());
    RestoreMaterials();
    teleporting = false;
    moving = false;
    SetAnimationFlag(MOVE_ANIMATION_KEY, false);
}

void CharacterView::ShowTeleportMaterial() {
    // Without a teleport material the figure fades in its own materials.
    if (teleportMaterial.empty()) return;
    const auto material = GetRuntime().Rendering().Materials().Get(teleportMaterial);
    for (FigurePart& part : figure)
        if (engine::MeshRenderer* renderer = part.renderer.Get()) renderer->SetSharedMaterial(material);
}

void CharacterView::RestoreMaterials() {
    for (FigurePart& part : figure)
        if (engine::MeshRenderer* renderer = part.renderer.Get()) {
            // The fade may have been cut off at any opacity, so it is put back to full along with
            // the material.
            renderer->SetFloat(engine::Material::OPACITY, 1.0f);
            if (part.material) renderer->SetSharedMaterial(part.material);
        }
}

void CharacterView::SetOpacity(float opacity) {
    for (FigurePart& part : figure)
        if (engine::MeshRenderer* renderer = part.renderer.Get()) renderer->SetFloat(engine::Material::OPACITY, opacity);
}

void CharacterView::TeleportForDialog(const engine::Vector3& position, const engine::Quaternion& rotation) {
    TeleportTo(position, rotation, true);
    // Changing state lets the state being left end its own walk or parenting, so that it does not
    // keep moving the figure.
    if (fsm) fsm->GotoState<CharacterViewDialogState>(this);
}

// Reads the opacity of one renderer as the start value and writes each step to the whole figure.
// An earlier fade is killed first, so two never write the opacity at once.
engine::Tween CharacterView::Fade(float opacity, float seconds) {
    engine::MeshRenderer* renderer = Renderer();
    if (!renderer) return {};
    engine::TweenManager& tweens = GetRuntime().Tweens();
    tweens.KillTweensOf(renderer->GetSceneObject());
    engine::Tween fade = tweens.Fade([renderer] { return renderer->GetFloat(engine::Material::OPACITY, 1.0f); },
                                     [this](float v) { SetOpacity(v); }, opacity, seconds);
    // KillTweensOf finds the fade by this target, here and in CancelTeleport.
    fade.SetTarget(&renderer->GetSceneObject());
    return fade;
}

// The arguments are taken by value because the routine goes on across its waits, after the
// caller's own values may be gone.
engine::Routine CharacterView::Teleport(engine::Vector3 position, engine::Quaternion rotation, bool useOffset,
                                        std::function<void()> callback) {
    engine::SceneObject& object = GetSceneObject();
    engine::TweenManager& tweens = GetRuntime().Tweens();
    tweens.KillTweensOf(object);
    moving = useOffset;
    SetAnimationFlag(MOVE_ANIMATION_KEY, useOffset);
    if (useOffset) {
        const engine::Vector3 forward = object.WorldRotation() * engine::Vector3(0.0f, 0.0f, 1.0f);
        // Lasts as long as the fade, so the step ends as the figure vanishes.
        tweens.Move(&object, object.WorldPosition() + forward * STEP, FADE_OUT_SECONDS);
    }
    ShowTeleportMaterial();
    // A replaced teleport fades on from where the earlier one left off.
    if (!teleporting) SetOpacity(1.0f);
    teleporting = true;
    co_await engine::WaitForTween{Fade(0.0f, FADE_OUT_SECONDS)};
    object.SetWorldPosition(position);
    object.SetWorldRotation(rotation);
    if (useOffset) {
        // A step still running would overwrite the new position.
        tweens.KillTweensOf(object);
        const engine::Vector3 forward = rotation * engine::Vector3(0.0f, 0.0f, 1.0f);
        // With the goal at the origin and the figure facing along z, it starts at z = -0.45 and
        // slides forward to 0.
        object.SetWorldPosition(position - forward * (STEP * 1.5f));
        tweens.Move(&object, position, FADE_IN_SECONDS);
    }
    co_await engine::WaitForTween{Fade(1.0f, FADE_IN_SECONDS)};
    RestoreMaterials();
    moving = false;
    teleporting = false;
    SetAnimationFlag(MOVE_ANIMATION_KEY, false);
    // Called last, when the view no longer counts as moving or teleporting and has its own
    // materials back.
    if (callback) callback();
}

}  // namespace canopy
