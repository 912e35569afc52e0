/*
 * Hides part of an area until a job, a progression key or a player level lifts the cover, then
 * fades it away. Awake only wires up signals; Initialize gathers what lies under the fog and
 * either dissolves it at once or covers. Later triggers run through HandleTrigger, which frees the
 * covered views and spots before Dissolve starts the rock, the delay and the fade. The state goes
 * from Waiting to Covering to Dissolving, or skips Covering. Fogs share the static list of
 * standing fogs, which keeps overlapping covers in step.
 */
#include "game/views/fog/FogView.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/core/AssetReferences.h"
#include "game/core/EventBus.h"
#include "game/core/RoutineHost.h"
#include "game/creatures/CharacterSpotComponent.h"
#include "game/services/AudioMiddleware.h"
#include "game/services/Localization.h"
#include "game/ui/screens/LabelScreen.h"
#include "game/views/AreaComponent.h"
#include "game/views/ClickerComponent.h"
#include "game/views/JobEntityView.h"
#include "game/views/StaticEntityView.h"
#include "game/views/fog/FogRockComponent.h"
#include "game/world/StaticEntity.h"
#include "game/world/World.h"

namespace canopy {
namespace {

constexpr float PUNCH_SECONDS = 0.5f;
constexpr int PUNCH_VIBRATO = 6;
constexpr float PUNCH_ELASTICITY = 0.5f;
constexpr float FOOTPRINT_TOLERANCE = 1e-3f;

std::string FadeMaterialName() {
    const AssetReferences* references = AssetReferences::Instance();
    const std::string name = references ? references->MaterialFogTransparentDepth : std::string();
    return name.empty() ? std::string("FogTransparentDepth") : name;
}

template <class T> bool Lists(const std::vector<engine::Handle<T>>& handles, const T* item) {
    return std::any_of(handles.begin(), handles.end(), [item](const engine::Handle<T>& handle) { return handle == item; });
}

// Scenery that is being destroyed (the authored grid views the linking
// replaces) is left out.
template <class T> std::vector<engine::Handle<T>> LiveUnder(const engine::SceneObject& container) {
    std::vector<T*> found;
    container.GetComponentsInChildren(found, true);
    std::vector<engine::Handle<T>> live;
    for (T* item : found)
        if (!item->GetSceneObject().IsDestroyPending()) live.emplace_back(item);
    return live;
}

}  // namespace

void FogView::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "clickSound", clickSound);
    context.Read(fields, "customTapLabel", customTapLabel);
    context.Read(fields, "unlockLevel", unlockLevel);
    // Each key keeps its default when no guid is read. The trigger key is tested for being empty
    // before use, so a fog without one does not react to keys.
    if (std::string guid; context.ReadGuid(fields, "progressionKeyTrigger", guid)) progressionKeyTrigger = ProgressionKey(guid);
    if (std::string guid; context.ReadGuid(fields, "activateKeyOnDissolve", guid)) activateKeyOnDissolve = ProgressionKey(guid);
    context.ReferenceComponent(fields, "dissolveTrigger", dissolveTrigger);
    context.ReferenceComponent(fields, "rock", rock);
}

void FogView::Awake() {
    clicker = GetSceneObject().AddComponent<ClickerComponent>();
    tapped = clicker->ClickWithCallbackSignal.Connect(this, &FogView::OnTapped);
    busListeners += EventBus::GameInitializedSignal.Connect(this, &FogView::Initialize);
    busListeners += EventBus::ProgressionKeyChangedSignal.Connect(this, &FogView::OnProgressionKeyChanged);
    busListeners += EventBus::LeveledUpSignal.Connect(this, &FogView::OnLeveledUp);
}

void FogView::OnDestroy() {
    // The listeners go first so that no signal reaches a fog being torn down. The fade has to be
    // killed because its callbacks hold plain pointers to the renderers and the scene object.
    busListeners.Reset();
    triggerJobCompleted.Reset();
    tapped.Reset();
    RoutineHost::Stop(fadeDelay);
    fade.Kill();
    // A fog that goes while it covers (its scene unloads) still releases its share.
    if (IsCovering()) Uncover();
}

// Acts only while Waiting, so a repeated signal does nothing. A fog whose condition was already
// met goes without setting its key or playing the sound, because this calls Dissolve and not
// HandleTrigger.
void FogView::Initialize() {
    if (state != State::Waiting) return;
    Gather();
    if (StaticEntityView* trigger = dissolveTrigger.Get()) {
        StaticEntity* entity = trigger->GetStaticEntity();
        if (entity && entity->IsUsed) {
            Dissolve(true);
            return;
        }
        if (entity) triggerJobCompleted = entity->JobCompleteSignal.Connect(this, &FogView::OnTriggerJobCompleted);
    }
    if (HasLiftedAtStartUp()) {
        Dissolve(true);
        return;
    }
    Cover();
}

// Key and level are alternatives; either is enough. An unlock level of 0 or less means no level
// condition. With unlockLevel 5, a player at level 5 lifts the fog here, while level 4 leaves it
// covering.
bool FogView::HasLiftedAtStartUp() const {
    const World* world = World::Instance().get();
    if (!world) return false;
    if (!progressionKeyTrigger.IsEmpty() && world->Progression.HasKey(progressionKeyTrigger)) return true;
    return unlockLevel > 0 && world->ExperienceLevel >= unlockLevel;
}

// Rebuilds both lists from the enclosing area, or from the direct parent when there is no area.
// With neither, the lists stay empty and the fog covers nothing.
void FogView::Gather() {
    engine::SceneObject& own = GetSceneObject();
    const AreaComponent* area = own.GetComponentInParent<AreaComponent>(true);
    const engine::SceneObject* container = area ? &area->GetSceneObject() : own.Parent();
    obscuredViews.clear();
    obscuredSpots.clear();
    if (!container) return;
    for (const auto& view : LiveUnder<JobEntityView>(*container))
        if (LiesUnder(view->GetSceneObject())) obscuredViews.push_back(view);
    for (const auto& spot : LiveUnder<CharacterSpotComponent>(*container))
        if (LiesUnder(spot->GetSceneObject())) obscuredSpots.push_back(spot);
}

bool FogView::LiesUnder(const engine::SceneObject& object) const {
    // Two fogs in one area each cover their own ground: the footprint of the
    // fog's box. A fog without a box covers its whole area.
    const engine::BoxCollider* box = GetSceneObject().GetComponent<engine::BoxCollider>();
    if (!box) return true;
    engine::Vector3 point = object.WorldPosition();
    // Moving the point to the height of the box centre leaves height out of the test for an
    // upright box. A point inside is its own closest point, at distance 0. With a box edge at x =
    // 5, a point at x = 5.0005 is within the tolerance and counts as covered; one at x = 5.1 does
    // not.
    point.y = box->WorldCenter().y;
    const engine::Vector3 closest = engine::PhysicsWorld::ClosestPoint(*box, point);
    return glm::length(closest - point) <= FOOTPRINT_TOLERANCE;
}

void FogView::Cover() {
    state = State::Covering;
    if (std::find(standing.begin(), standing.end(), this) == standing.end()) standing.push_back(this);
    for (const auto& handle : obscuredViews)
        if (JobEntityView* view = handle.Get()) view->IsOutOfFog = false;
    for (const auto& handle : obscuredSpots)
        if (CharacterSpotComponent* spot = handle.Get()) spot->GetSceneObject().SetActive(false);
}

void FogView::Uncover() {
    // This fog must leave the list before the loops ask IsCovered, or it would count itself and
    // free nothing. If fogs A and B both cover a view and A lifts, B is still listed and
    // IsOutOfFog stays false; once B lifts too, it turns true.
    standing.erase(std::remove(standing.begin(), standing.end(), this), standing.end());
    for (const auto& handle : obscuredViews)
        if (JobEntityView* view = handle.Get()) view->IsOutOfFog = !IsCovered(view);
    for (const auto& handle : obscuredSpots)
        if (CharacterSpotComponent* spot = handle.Get()) spot->GetSceneObject().SetActive(!IsCovered(spot));
}

bool FogView::IsCovered(const JobEntityView* view) {
    return std::any_of(standing.begin(), standing.end(), [view](const FogView* fog) { return Lists(fog->obscuredViews, view); });
}

bool FogView::IsCovered(const CharacterSpotComponent* spot) {
    return std::any_of(standing.begin(), standing.end(), [spot](const FogView* fog) { return Lists(fog->obscuredSpots, spot); });
}

// A trigger that comes before Initialize gathers first, as the lists are still empty then. Setting
// the state after Uncover keeps Dissolve from freeing everything a second time and makes a later
// Initialize return at once.
void FogView::HandleTrigger(bool instant) {
    if (state == State::Waiting) Gather();
    Uncover();
    state = State::Dissolving;
    Dissolve(instant);
    if (World* world = World::Instance().get()) world->Progression.SetKey(activateKeyOnDissolve);
    if (const AssetReferences* references = AssetReferences::Instance())
        AudioMiddleware::PlayOneShot(references->SoundpathFogEvent, engine::Vector3(0.0f));
}

void FogView::Dissolve(bool instant) {
    if (IsCovering()) Uncover();
    state = State::Dissolving;
    if (FogRockComponent* fogRock = rock.Get()) fogRock->Dissolve(instant);
    if (instant) {
        engine::SceneObject::Destroy(&GetSceneObject());
        return;
    }
    // A second trigger during the fade repeats the handling, not the fade.
    if (fadeDelay.IsRunning() || fade.IsActive()) return;
    const float delay = rock ? rock->FogDissolveDelay() : 0.0f;
    // The callback holds a handle and not a plain pointer, so a fog destroyed during the delay is
    // simply not found. Without a rock the delay is 0.
    fadeDelay = RoutineHost::Delay(
        delay, [fog = engine::Handle<FogView>(this)] {
            if (FogView* self = fog.Get(); self && self->IsDissolving()) self->StartFade();
        },
        true);
}

void FogView::StartFade() {
    if (fade.IsActive()) return;
    engine::Runtime& runtime = GetRuntime();
    const std::shared_ptr<engine::Material>& shared = runtime.Rendering().Materials().Get(FadeMaterialName());
    shared->SetBlend(engine::BlendMode::Transparent);
    std::vector<engine::MeshRenderer*> renderers;
    GetSceneObject().GetComponentsInChildren(renderers, true);
    engine::TweenManager& tweens = runtime.Tweens();
    fade = tweens.CreateSequence();
    // The interval gives the sequence its full 0.75 seconds even when there is no renderer to
    // fade, so the object is not destroyed early. The alpha tweens start together at time 0.
    fade.AppendInterval(FADE_SECONDS);
    for (engine::MeshRenderer* renderer : renderers) {
        // The fade material keeps the renderer's own colour; only its alpha goes.
        renderer->SetSharedMaterial(shared);
        renderer->SetFloat(engine::Material::ALPHA, 1.0f);
        fade.Insert(0.0f, tweens.Value(1.0f, 0.0f, FADE_SECONDS, [renderer](float v) {
            renderer->SetFloat(engine::Material::ALPHA, v);
        }));
    }
    engine::SceneObject* object = &GetSceneObject();
    fade.SetTarget(object);
    fade.OnComplete([object] { engine::SceneObject::Destroy(object); });
}

void FogView::OnProgressionKeyChanged(const ProgressionKey& key, bool added) {
    // While Waiting, key changes are left to Initialize, which looks the key up itself. Removing a
    // key does not bring the fog back.
    if (state == State::Waiting || !added || progressionKeyTrigger.IsEmpty() || !(key == progressionKeyTrigger)) return;
    HandleTrigger(false);
}

void FogView::OnLeveledUp() {
    const World* world = World::Instance().get();
    // The level only has to reach the threshold, not equal it, so a jump from 3 to 6 still lifts a
    // fog with unlockLevel 5.
    if (state == State::Waiting || unlockLevel <= 0 || !world || world->ExperienceLevel < unlockLevel) return;
    HandleTrigger(false);
}

// A custom term is used only if it exists and its translation has text; otherwise the level text
// is tried. With unlockLevel 7 and no usable term, "7" fills the level parameter.
std::string FogView::TapLabel() const {
    if (!customTapLabel.empty() && Localization::HasKey(customTapLabel)) {
        std::string text = Localization::GetTranslation(customTapLabel);
        if (!text.empty()) return text;
    }
    if (unlockLevel <= 0) return {};
    return Localization::GetTranslation("UI/Label/UnlocksAtLevel", {{"level", std::to_string(unlockLevel)}});
}

void FogView::OnTapped(const engine::Gesture& gesture) {
    const std::string label = TapLabel();
    if (label.empty()) return;
    engine::Runtime& runtime = GetRuntime();
    if (engine::SceneObject* object = gesture.PickedObject()) {
        runtime.Tweens().KillTweensOf(*object, true);
        runtime.Tweens().PunchScale(object, engine::Vector3(0.0f, 0.25f, 0.0f), PUNCH_SECONDS, PUNCH_VIBRATO,
                                    PUNCH_ELASTICITY);
    }
    AudioMiddleware::PlayOneShot(clickSound, engine::Vector3(0.0f));
    const engine::Camera* camera = runtime.Rendering().MainCamera();
    if (!camera) return;
    // The label appears where a ray through the tapped screen point meets a collider. If it meets
    // none, the punch and the sound have still been started.
    const auto hit = runtime.Physics().Raycast(camera->ScreenPointToRay(engine::Vector3(gesture.position, 0.0f)));
    if (!hit) return;
    if (LabelScreen* labels = LabelScreen::Existing()) labels->SpawnLabel(label, hit->point, false);
}

}  // namespace canopy
