/*
 * Keeps an eco point's derived state and pushes it to the forests, visuals and set dressings of
 * its area. Fertility changes, progression key changes, linking and BecomeGreen all lead to
 * UpdateEcoState, which gathers the inputs for DeriveState and passes the result to SetState. Only
 * a changed or forced state goes further. Set dressings are told through delayed routines whose
 * handles the view keeps, so a new state can cancel what the last one scheduled. Completion takes
 * two steps: OnJobCompleted marks the view pending, and BecomeGreen later clears the mark and
 * applies the state.
 */
#include "game/views/EcoPointView.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/core/EventBus.h"
#include "game/core/RoutineHost.h"
#include "game/services/DebugOptions.h"
#include "game/views/AreaComponent.h"
#include "game/views/ForestView.h"
#include "game/views/PooledEffect.h"
#include "game/views/SetDressingComponent.h"
#include "game/world/Forest.h"
#include "game/world/StaticEntity.h"
#include "game/world/World.h"

namespace canopy {

// The order of the tests matters: a used point is Done whatever else holds, and a required key
// replaces both the tile count and the debug unlock. Without a key or the unlock, 7 fertile tiles
// of 10 give Unavailable and 10 of 10 give Available.
EcoPointView::State EcoPointView::DeriveState(bool used, bool hasRequiredKey, bool holdsRequiredKey, int fertileTiles,
                                              int totalTiles, bool unlockedByDebug) {
    if (used) return State::Done;
    if (hasRequiredKey) return holdsRequiredKey ? State::Available : State::Unavailable;
    return fertileTiles >= totalTiles || unlockedByDebug ? State::Available : State::Unavailable;
}

float EcoPointView::SetDressingDelay(float distance, bool dressingHasDelay, bool instant, float randomOffset) const {
    if (instant || !dressingHasDelay) return 0.0f;
    // At the default 0.05 per unit of distance, a distance of 10 with a drawn offset of 0.04 gives
    // 0.5 + 0.02 = 0.52.
    return distance * setDressingDelayPerDistance + randomOffset * 0.5f;
}

EcoPointView* EcoPointView::FirstPending() {
    const auto pending = std::find_if(views.begin(), views.end(), [](const EcoPointView* view) {
        return view->PendingGreenification;
    });
    return pending == views.end() ? nullptr : *pending;
}

void EcoPointView::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    StaticEntityView::ReadFields(fields, context);
    context.Read(fields, "cameraZoom", cameraZoom);
    context.ReferenceObject(fields, "cameraFocus", cameraFocus);
    context.Read(fields, "doneVfxTemplate", doneVfxTemplate);
    context.ReferenceObject(fields, "passiveVisual", passiveVisual);
    context.ReferenceObject(fields, "activeVisual", activeVisual);
    context.ReferenceObject(fields, "doneVisual", doneVisual);
    context.Read(fields, "transformationCameraZoomStartTime", transformationCameraZoomStartTime);
    context.Read(fields, "transformationCameraZoomFinishTime", transformationCameraZoomFinishTime);
    context.Read(fields, "transformationTime", transformationTime);
    context.Read(fields, "transformationCameraZoomOutStartTime", transformationCameraZoomOutStartTime);
    context.Read(fields, "setDressingDelayPerDistance", setDressingDelayPerDistance);
    context.Read(fields, "setDressingDelayRandomOffset", setDressingDelayRandomOffset);
}

void EcoPointView::Awake() {
    StaticEntityView::Awake();
    // The area is looked up once here and kept as a handle; UpdateEcoState counts zero tiles when
    // there is none.
    area = engine::Handle<AreaComponent>(GetComponentInParent<AreaComponent>(true));
    if (AreaComponent* found = area.Get())
        listeners += found->FertilityUpdatedSignal.Connect([this] { UpdateEcoState(false, false); });
    if (!requiredKey.IsEmpty())
        listeners += EventBus::ProgressionKeyChangedSignal.Connect([this](const ProgressionKey& key, bool) {
            if (key == requiredKey) UpdateEcoState(false, false);
        });
    // The search keeps a view from being listed twice. The list holds raw pointers, so OnDestroy
    // has to take the view out again.
    if (std::find(views.begin(), views.end(), this) == views.end()) views.push_back(this);
}

void EcoPointView::OnDestroy() {
    StaticEntityView::OnDestroy();
    listeners.Reset();
    // The waiting routines capture this view, so they must not outlive it.
    CancelDressingDelays();
    views.erase(std::remove(views.begin(), views.end(), this), views.end());
}

void EcoPointView::LinkModel(std::shared_ptr<Entity> entity) {
    StaticEntityView::LinkModel(std::move(entity));
    // Forced, because a first state of Unavailable equals the initial value and would otherwise be
    // skipped, leaving the visuals and forests untold.
    UpdateEcoState(true, true);
}

bool EcoPointView::IsGreen() const {
    const StaticEntity* entity = GetStaticEntity();
    return entity && entity->IsUsed;
}

bool EcoPointView::IsInteractable() const {
    return currentState == State::Available && StaticEntityView::IsInteractable();
}

void EcoPointView::UpdateEcoState(bool instant, bool forceUpdate) {
    const World* world = World::Instance().get();
    const AreaComponent* owner = area.Get();
    const State state = DeriveState(IsGreen(), !requiredKey.IsEmpty(), world && world->Progression.HasKey(requiredKey),
                                    owner ? owner->FertileTilesCount() : 0, owner ? owner->TotalTiles() : 0,
                                    DebugOptions::UnlockEcoPoints());
    SetState(state, instant, forceUpdate);
}

void EcoPointView::SetState(State state, bool instant, bool forceUpdate) {
    if (state == currentState && !forceUpdate) return;
    currentState = state;
    // Forests learn only whether the state is Done, so Unavailable and Available look the same to
    // them.
    if (AreaComponent* owner = area.Get())
        for (ForestView* forestView : owner->ForestViews())
            if (forestView && forestView->Forest()) forestView->Forest()->SetGreenState(state == State::Done);
    ShowLook();
    TellSetDressings(instant);
    StateChangeSignal.Dispatch();
}

void EcoPointView::ShowLook() const {
    const std::pair<engine::SceneObject*, State> looks[] = {
        {passiveVisual.Get(), State::Unavailable}, {activeVisual.Get(), State::Available}, {doneVisual.Get(), State::Done}};
    for (const auto& [look, state] : looks)
        if (look) look->SetActive(state == currentState);
}

void EcoPointView::TellSetDressings(bool instant) {
    // A change of mind wins over the delays still waiting from the last one.
    CancelDressingDelays();
    AreaComponent* owner = area.Get();
    if (!owner) return;
    engine::Random& random = GetRuntime().RandomStream("eco point");
    const engine::Vector3 origin = GetSceneObject().WorldPosition();
    for (const engine::Handle<SetDressingComponent>& target : owner->SetDressings) {
        const SetDressingComponent* dressing = target.Get();
        if (!dressing) continue;
        const float offset = random.Range(-setDressingDelayRandomOffset, setDressingDelayRandomOffset);
        const float distance = glm::distance(dressing->GetSceneObject().WorldPosition(), origin);
        const float delay = SetDressingDelay(distance, dressing->HasDelay(), instant, offset);
        // The target is captured as a handle and looked up again on firing, since the dressing may
        // be gone by then; currentState is likewise read late, while instant keeps its value from
        // scheduling.
        engine::RoutineHandle handle = RoutineHost::Delay(delay, [this, target, instant] {
            if (SetDressingComponent* still = target.Get()) still->SetState(currentState == State::Done, instant);
        });
        if (!handle.IsNull()) dressingDelays.push_back(std::move(handle));
    }
}

void EcoPointView::CancelDressingDelays() {
    for (const engine::RoutineHandle& handle : dressingDelays)
        if (handle.IsRunning()) RoutineHost::Stop(handle);
    dressingDelays.clear();
}

std::size_t EcoPointView::PendingDressingDelays() const {
    return static_cast<std::size_t>(std::count_if(dressingDelays.begin(), dressingDelays.end(),
                                                  [](const engine::RoutineHandle& handle) { return handle.IsRunning(); }));
}

void EcoPointView::OnJobCompleted(Job* job) {
    // Set before the signal, so a listener that calls FirstPending can already find a pending
    // view.
    PendingGreenification = true;
    EventBus::EcoPointCompletedSignal.Dispatch(this);
    StaticEntityView::OnJobCompleted(job);
}

void EcoPointView::BecomeGreen() {
    PendingGreenification = false;
    if (!doneVfxTemplate.empty()) PooledEffect::Play(doneVfxTemplate, GetSceneObject().WorldPosition(), nullptr);
    // This goes out before currentState is updated; EcoBridgeComponent can refresh on it because
    // it reads the entity's IsUsed instead.
    OnGreenSignal.Dispatch();
    // Unforced, so nothing is repeated if another update has already brought the view to Done.
    UpdateEcoState(false, false);
}

engine::Vector3 EcoPointView::CameraFocusPosition() const {
    const engine::SceneObject* focus = cameraFocus.Get();
    return focus ? focus->WorldPosition() : GetSceneObject().WorldPosition();
}

}  // namespace canopy
