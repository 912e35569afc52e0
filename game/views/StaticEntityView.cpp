/*
 * Keeps a static list of scene-placed views keyed by guid and drives each view's visibility,
 * collider and sounds from its linked entity. Awake enters the view in the list; LinkModel sets
 * the starting visibility without a fade and subscribes to the entity's signals. From then on
 * those signals and OnUpdate call FadeOutAndHide and FadeIn, which share isHidden and a single
 * fade sequence. OnUpdate also matches the collider to the lock state, which comes from the
 * world's keys and experience level.
 */
#include "game/views/StaticEntityView.h"

#include <algorithm>
#include <functional>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/core/AssetReferences.h"
#include "game/core/EventBus.h"
#include "game/services/AudioMiddleware.h"
#include "game/services/DebugOptions.h"
#include "game/services/Localization.h"
#include "game/views/reactions/EntityReactionComponent.h"
#include "game/world/Job.h"
#include "game/world/JobType.h"
#include "game/world/StaticEntity.h"
#include "game/world/StaticEntityType.h"
#include "game/world/World.h"

namespace canopy {
namespace {

// Seconds for one renderer's opacity to run between 0 and 1, in either direction.
constexpr float FADE_SECONDS = 0.6f;

// Without asset references, or with an empty entry, the name is "Default", so the material lookup
// never gets an empty name.
std::string MaterialName(bool teleport) {
    const AssetReferences* references = AssetReferences::Instance();
    const std::string name =
        !references ? std::string() : teleport ? references->MaterialRainforestTeleport : references->MaterialRainforestBase;
    return name.empty() ? std::string("Default") : name;
}

// A renderer destroyed during a fade is left alone.
std::function<void(float)> OpacitySetter(engine::MeshRenderer* renderer) {
    // The setter runs on later frames, so it keeps a handle instead of the raw pointer.
    engine::Handle<engine::MeshRenderer> held(renderer);
    return [held](float v) {
        if (engine::MeshRenderer* target = held.Get()) target->SetFloat(engine::Material::OPACITY, v);
    };
}

std::string UnlocksAtLevel(int level) {
    return Localization::GetTranslation("UI/Label/UnlocksAtLevel", {{"level", std::to_string(level)}});
}

}  // namespace

StaticEntity* StaticEntityView::GetStaticEntity() const { return dynamic_cast<StaticEntity*>(GetEntity()); }

StaticEntityView* StaticEntityView::FindView(const std::string& viewGuid) {
    for (StaticEntityView* view : views)
        if (view->guid == viewGuid) return view;
    engine::Log::Warning("Could not find static entity view with guid '" + viewGuid + "'");
    return nullptr;
}

void StaticEntityView::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    JobEntityView::ReadFields(fields, context);
    context.Read(fields, "guid", guid);
    if (guid.empty()) context.Error("guid", "a static entity view needs its guid");
    std::string typeGuid;
    context.Read(fields, "type", typeGuid);
    // An empty guid is not looked up. type then stays null, which is why the methods below test it
    // before use.
    type = typeGuid.empty() ? nullptr : engine::Runtime::Current().Assets().FindByGuid<canopy::StaticEntityType>(typeGuid);
    if (!type) context.Error("type", "no static entity type with guid '" + typeGuid + "'");
    context.Read(fields, "isClickableOnWhileLocked", isClickableOnWhileLocked);
    context.Read(fields, "requiredExperienceLevel", requiredExperienceLevel);
    // The local guid hides the member of the same name, so reading a key does not overwrite the
    // view's own guid.
    if (std::string guid; context.ReadGuid(fields, "requiredKey", guid)) requiredKey = ProgressionKey(guid);
    if (std::string guid; context.ReadGuid(fields, "activateKeyOnUse", guid)) activateKeyOnUse = ProgressionKey(guid);
    // Presence is what counts: an authored but empty list still takes the fading path, while a
    // missing one makes both fades switch the object without touching materials.
    rendererListAuthored = fields.contains("renderers");
    context.ReferenceList(fields, "renderers", renderers);
}

void StaticEntityView::Awake() {
    JobEntityView::Awake();
    // Without a generated guid, two views with an empty one would collide in the check below.
    if (guid.empty()) guid = GetRuntime().NewGuid();
    const bool taken = std::any_of(views.begin(), views.end(), [this](const StaticEntityView* view) {
        return view != this && view->guid == guid;
    });
    if (taken) {
        engine::Log::Error("View with same guid already added");
        return;
    }
    // The check above ignores this view's own entry, so this one keeps a repeated Awake from
    // adding it twice.
    if (std::find(views.begin(), views.end(), this) == views.end()) views.push_back(this);
}

void StaticEntityView::OnDestroy() {
    // Only this view's own entry goes: a refused duplicate leaves the first one's.
    views.erase(std::remove(views.begin(), views.end(), this), views.end());
    entityChanges.Reset();
    JobEntityView::OnDestroy();
}

void StaticEntityView::LinkModel(std::shared_ptr<Entity> entity) {
    // Connections to the previous entity go first; otherwise a relinked view would answer the
    // signals of both.
    entityChanges.Reset();
    // Cast before the move below empties the pointer; LinkReactions needs the shared pointer at
    // the end.
    const auto linkedEntity = std::dynamic_pointer_cast<StaticEntity>(entity);
    JobEntityView::LinkModel(std::move(entity));
    StaticEntity* linked = GetStaticEntity();
    if (!linked) return;
    // An entity used up before it was linked must start hidden, and without a fade, since nothing
    // has just happened to it.
    const bool hideNow = type && type->HideAfterUsed && linked->IsUsed;
    if (hideNow)
        FadeOutAndHide(true);
    else
        FadeIn(true);
    entityChanges += linked->JobCompleteSignal.Connect(this, &StaticEntityView::OnJobCompleted);
    entityChanges += linked->ExhaustedSignal.Connect(this, &StaticEntityView::OnExhausted);
    entityChanges += linked->RecoveredFromExhaustSignal.Connect(this, &StaticEntityView::OnRecovered);
    if (type && type->RandomRotationForView) {
        // Stable while the entity lives: seeded by the entity's identity.
        const auto seed = std::hash<const void*>{}(linked);
        // Whole degrees from 0 to 359 about the vertical axis: a hash of 725 gives 5. The hash is
        // of an address, so the angle can differ from one run to the next.
        const float degrees = static_cast<float>(seed % 360u);
        GetSceneObject().localRotation = glm::angleAxis(glm::radians(degrees), engine::Vector3(0.0f, 1.0f, 0.0f));
    }
    LinkReactions(linkedEntity);
}

void StaticEntityView::LinkReactions(const std::shared_ptr<StaticEntity>& linked) {
    std::vector<EntityReactionComponent*> reactions;
    GetSceneObject().GetComponentsInChildren(reactions, true);
    for (EntityReactionComponent* reaction : reactions) reaction->LinkModel(linked);
}

// Tests the base rule, then the key, then the level; without a world only the base rule counts.
// Reaching the level is enough: with a requirement of 5, level 4 is locked and level 5 is open.
bool StaticEntityView::IsLocked() const {
    if (JobEntityView::IsLocked()) return true;
    const World* world = World::Instance().get();
    if (!world) return false;
    if (!world->Progression.HasKey(requiredKey)) return true;
    // Testers may walk the whole world early; the key still holds.
    return world->ExperienceLevel < requiredExperienceLevel && !DebugOptions::NoLevelRequirements();
}

// Prefers a concrete level over the general text: first the view's own requirement, then that of
// the next stage's job. At level 3, with a view requirement of 0 and a next job that needs 7, the
// text names level 7.
std::string StaticEntityView::LockedReason() const {
    const World* world = World::Instance().get();
    const int level = world ? world->ExperienceLevel : 0;
    if (level < requiredExperienceLevel) return UnlocksAtLevel(requiredExperienceLevel);
    const StaticEntity* entity = GetStaticEntity();
    if (!entity || entity->IsFinalStage() || entity->HasJobAvailable() || !type)
        return Localization::GetTranslation("UI/Label/CantDoYet");
    const std::size_t next = static_cast<std::size_t>(entity->StageIndex + 1);
    // With four stages, StageIndex 2 looks at Stages[3]; StageIndex 3 gives 4, which is past the
    // end, so there is no job and the needed level is 0.
    const JobType* job = next < type->Stages.size() ? type->Stages[next].JobType : nullptr;
    const int needed = job ? job->RequiredExperienceLevel : 0;
    return level < needed ? UnlocksAtLevel(needed) : Localization::GetTranslation("UI/Label/CantDoYet");
}

// The call does nothing unless the entity offers a job or stands at its final stage.
void StaticEntityView::Select() {
    const StaticEntity* entity = GetStaticEntity();
    if (entity && (entity->HasJobAvailable() || entity->IsFinalStage())) JobEntityView::Select();
}

void StaticEntityView::OnUpdate() {
    JobEntityView::OnUpdate();
    const StaticEntity* entity = GetStaticEntity();
    // Runs on every update while the entity is used; FadeOutAndHide returns early once isHidden is
    // set, so the fade is not restarted.
    if (entity && type && type->HideAfterUsed && entity->IsUsed) FadeOutAndHide(false);
    const bool locked = IsLocked();
    // While unlocked, isHidden decides; while locked, isClickableOnWhileLocked does.
    SetColliderEnabled(!isHidden && !locked ? true : locked && isClickableOnWhileLocked);
}

// OnUpdate calls this each time, so the collider is touched only when its state really changes. A
// view without a box collider is left alone.
void StaticEntityView::SetColliderEnabled(bool enabled) const {
    if (engine::BoxCollider* collider = BoxCollider(); collider && collider->IsEnabled() != enabled)
        collider->SetEnabled(enabled);
}

void StaticEntityView::OnClicked() {
    // The state machine has only its idle state so far: every tap is made in it.
    if (type && !type->SoundpathEntityClicked.empty())
        AudioMiddleware::PlayOneShot(type->SoundpathEntityClicked, GetSceneObject().WorldPosition());
    // Sent even when there is no type or no sound for it.
    EventBus::StaticEntityClickedSignal.Dispatch(this);
}

void StaticEntityView::OnJobCompleted(Job*) {
    if (World* world = World::Instance().get()) world->Progression.SetKey(activateKeyOnUse);
}

void StaticEntityView::OnExhausted() {
    if (type && type->HideWhileExhausted) FadeOutAndHide(false);
}

void StaticEntityView::OnRecovered() {
    if (type && type->HideWhileExhausted) FadeIn(false);
}

// An object that is gone or has no MeshRenderer leaves a null entry, so that FadeIn can report it;
// FadeOutAndHide skips it.
std::vector<engine::MeshRenderer*> StaticEntityView::Renderers() const {
    std::vector<engine::MeshRenderer*> result;
    for (const auto& handle : renderers) {
        engine::SceneObject* object = handle.Get();
        result.push_back(object ? object->GetComponent<engine::MeshRenderer>() : nullptr);
    }
    return result;
}

void StaticEntityView::FadeOutAndHide(bool instant) {
    if (isHidden) return;
    // Set before the fade ends: the view counts as hidden from here on, although its object stays
    // active until the sequence completes.
    isHidden = true;
    // A fade-in still running would put the base material back over this one.
    fade.Kill();
    SetColliderEnabled(false);
    if (instant || !rendererListAuthored) {
        GetSceneObject().SetActive(false);
        return;
    }
    engine::TweenManager& tweens = GetRuntime().Tweens();
    // The reference is to the member itself, so the tweens join the very sequence that the next
    // fade will kill.
    engine::Sequence& sequence = fade = tweens.CreateSequence();
    const auto& teleport = GetRuntime().Rendering().Materials().Get(MaterialName(true));
    for (engine::MeshRenderer* renderer : Renderers()) {
        if (!renderer) continue;
        renderer->SetSharedMaterial(teleport);
        renderer->SetFloat(engine::Material::OPACITY, 1.0f);
        sequence.Join(tweens.Value(1.0f, 0.0f, FADE_SECONDS, OpacitySetter(renderer)));
    }
    engine::SceneObject* object = &GetSceneObject();
    sequence.SetTarget(object);
    // The object goes off only at the end, since the renderers must stay visible while their
    // opacity runs down.
    sequence.OnComplete([object] { object->SetActive(false); });
}

// There is no early return for a visible view, so LinkModel can also use this to put the base
// material back on one that was never hidden.
void StaticEntityView::FadeIn(bool instant) {
    // A fade-out still running would switch the object off when it ends.
    fade.Kill();
    GetSceneObject().SetActive(true);
    isHidden = false;
    SetColliderEnabled(true);
    if (!rendererListAuthored) return;
    engine::TweenManager& tweens = GetRuntime().Tweens();
    engine::Sequence& sequence = fade = tweens.CreateSequence();
    auto& materials = GetRuntime().Rendering().Materials();
    std::vector<engine::Handle<engine::MeshRenderer>> faded;
    for (engine::MeshRenderer* renderer : Renderers()) {
        if (!renderer) {
            engine::Log::Error("Renderer is null in Static Entity View '" + GetSceneObject().Name() + "'");
            continue;
        }
        // An instant fade goes straight to the base material and adds nothing to faded, so the
        // sequence is dropped below.
        if (instant) {
            renderer->SetSharedMaterial(materials.Get(MaterialName(false)));
            continue;
        }
        renderer->SetSharedMaterial(materials.Get(MaterialName(true)));
        renderer->SetFloat(engine::Material::OPACITY, 0.0f);
        sequence.Join(tweens.Value(0.0f, 1.0f, FADE_SECONDS, OpacitySetter(renderer)));
        faded.emplace_back(renderer);
    }
    // Reached after an instant call, or when no entry had a renderer: nothing joined the sequence,
    // so it is ended here.
    if (faded.empty()) {
        sequence.Kill();
        return;
    }
    sequence.SetTarget(&GetSceneObject());
    // The teleport material serves only during the fade, and each renderer still alive gets the
    // base one back. materials is captured by reference, so the material store has to outlive the
    // sequence.
    sequence.OnComplete([faded, &materials] {
        for (const auto& held : faded)
            if (engine::MeshRenderer* renderer = held.Get()) renderer->SetSharedMaterial(materials.Get(MaterialName(false)));
    });
}

}  // namespace canopy
