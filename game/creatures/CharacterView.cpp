#include "game/creatures/CharacterView.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/tween/WaitForTween.h"
#include "game/views/EntityView.h"
#include "game/views/JobEntityView.h"
#include "game/world/Character.h"
#include "game/world/CharacterType.h"
#include "game/world/Job.h"
#include "game/world/JobEntity.h"

namespace canopy {
namespace {

constexpr float STEP = 0.3f;
constexpr float FADE_OUT_SECONDS = 0.35f;
constexpr float FADE_IN_SECONDS = 0.65f;

}  // namespace

CharacterView* CharacterView::FindView(const CharacterType* type, bool showError) {
    const auto found = viewDictionary.find(type);
    if (found != viewDictionary.end()) return found->second;
    if (showError) engine::Log::Error(std::string("Could not find view for CharacterType: ") + (type ? type->Name() : "None"));
    return nullptr;
}

void CharacterView::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.ReferenceObject(fields, "renderer", rendererObject);
    context.Read(fields, "teleportMaterial", teleportMaterial);
    context.Read(fields, "walkSpeed", walkSpeed);
}

engine::MeshRenderer* CharacterView::Renderer() const {
    if (engine::SceneObject* object = rendererObject.Get()) return object->GetComponent<engine::MeshRenderer>();
    return GetSceneObject().GetComponentInChildren<engine::MeshRenderer>(true);
}

void CharacterView::LinkModel(std::shared_ptr<Character> model) {
    StopListening();
    if (engine::MeshRenderer* renderer = Renderer()) defaultMaterial = renderer->GetSharedMaterial();
    character = std::move(model);
    if (!character) return;
    // A second view of a type does not take the first one's place.
    viewDictionary.emplace(character->Type, this);
    characterChanges += character->JobAssignedSignal.Connect(this, &CharacterView::OnJobAssigned);
    characterChanges += character->JobCompletedSignal.Connect(this, &CharacterView::OnJobCompleted);
    engine::SceneObject& object = GetSceneObject();
    object.SetWorldPosition(character->WorldPosition);
    const engine::Quaternion saved = character->Rotation;
    const bool validRotation = glm::dot(saved, saved) > 0.0f;
    object.SetWorldRotation(validRotation ? glm::normalize(saved) : engine::IdentityRotation());
    if (character->Job) OnJobAssigned(character->Job.get());
}

void CharacterView::StopListening() {
    characterChanges.Reset();
    if (!character) return;
    const auto found = viewDictionary.find(character->Type);
    if (found != viewDictionary.end() && found->second == this) viewDictionary.erase(found);
}

void CharacterView::OnDestroy() {
    StopListening();
    character = nullptr;
}

// Until the view's own states arrive, a character given a job goes straight to it.
void CharacterView::OnJobAssigned(Job* job) {
    JobEntity* entity = job ? job->GetJobEntity() : nullptr;
    JobEntityView* view = entity && EntityView::HasView(entity) ? EntityView::FindView(entity) : nullptr;
    if (!view) return;
    const engine::SceneObject* target = view->CharacterJobTarget();
    TeleportTo(target->WorldPosition(), target->WorldRotation(), false);
}

void CharacterView::TeleportTo(const engine::Vector3& position, const engine::Quaternion& rotation, bool useOffset,
                               std::function<void()> callback) {
    StartRoutine(Teleport(position, rotation, useOffset, std::move(callback)));
}

engine::Routine CharacterView::FadeTo(float opacity, float seconds) {
    engine::MeshRenderer* renderer = Renderer();
    if (!renderer) co_return;
    engine::TweenManager& tweens = GetRuntime().Tweens();
    tweens.KillTweensOf(renderer->GetSceneObject());
    engine::Tween fade = tweens.Fade([renderer] { return renderer->GetFloat(engine::Material::OPACITY, 1.0f); },
                                     [renderer](float v) { renderer->SetFloat(engine::Material::OPACITY, v); },
                                     opacity, seconds);
    fade.SetTarget(&renderer->GetSceneObject());
    co_await engine::WaitForTween{fade};
}

engine::Routine CharacterView::Teleport(engine::Vector3 position, engine::Quaternion rotation, bool useOffset,
                                        std::function<void()> callback) {
    engine::SceneObject& object = GetSceneObject();
    engine::TweenManager& tweens = GetRuntime().Tweens();
    tweens.KillTweensOf(object);
    if (useOffset) {
        moving = true;
        tweens.KillTweensOf(object);
        const engine::Vector3 forward = object.WorldRotation() * engine::Vector3(0.0f, 0.0f, 1.0f);
        tweens.Move(&object, object.WorldPosition() + forward * STEP, FADE_OUT_SECONDS);
    }
    engine::MeshRenderer* renderer = Renderer();
    if (renderer && !teleportMaterial.empty())
        renderer->SetSharedMaterial(GetRuntime().Rendering().Materials().Get(teleportMaterial));
    if (renderer) renderer->SetFloat(engine::Material::OPACITY, 1.0f);
    co_await engine::WaitForRoutine{StartRoutine(FadeTo(0.0f, FADE_OUT_SECONDS))};
    object.SetWorldPosition(position);
    object.SetWorldRotation(rotation);
    if (useOffset) {
        tweens.KillTweensOf(object);
        const engine::Vector3 forward = rotation * engine::Vector3(0.0f, 0.0f, 1.0f);
        object.SetWorldPosition(position - forward * (STEP * 1.5f));
        tweens.Move(&object, position, FADE_IN_SECONDS);
    }
    co_await engine::WaitForRoutine{StartRoutine(FadeTo(1.0f, FADE_IN_SECONDS))};
    if (renderer && defaultMaterial) renderer->SetSharedMaterial(defaultMaterial);
    moving = false;
    if (callback) callback();
}

}  // namespace canopy
