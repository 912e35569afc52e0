#pragma once
// The eco point of an area: a static entity whose job turns the area green.
// Its state is derived from the entity (used: Done), else its required key,
// else whether every tile of its area is fertile (or the debug unlock). The
// state sets the green state of the area's forests, its look, and tells the
// area's set dressings their look one after another, the nearest first.
//
// A completed job only marks the view pending; the eco state's camera
// sequence calls BecomeGreen, which makes the change visible.
//
// Every set dressing delay keeps its handle: the next applied state and the
// view's end cancel them, and one that fires reads the state of that moment.
//
// Authored fields (besides the static entity view's): "cameraZoom",
// "cameraFocus" (path), "doneVfxTemplate", "passiveVisual", "activeVisual",
// "doneVisual" (paths), "transformationCameraZoomStartTime",
// "transformationCameraZoomFinishTime", "transformationTime",
// "transformationCameraZoomOutStartTime", "setDressingDelayPerDistance",
// "setDressingDelayRandomOffset".

#include <string>
#include <vector>

#include "engine/core/ConnectionGroup.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "game/core/Signal.h"
#include "game/views/StaticEntityView.h"

namespace canopy {

class AreaComponent;

class EcoPointView : public StaticEntityView {
public:
    enum class State { Unavailable = 0, Available = 1, Done = 2 };

    // The state rule on its inputs.
    static State DeriveState(bool used, bool hasRequiredKey, bool holdsRequiredKey, int fertileTiles, int totalTiles,
                             bool unlockedByDebug);
    // The delay before a set dressing at the distance is told its state;
    // randomOffset is the draw in [-setDressingDelayRandomOffset, +...].
    float SetDressingDelay(float distance, bool dressingHasDelay, bool instant, float randomOffset) const;

    // Every eco point view that exists, in creation order.
    static const std::vector<EcoPointView*>& Views() { return views; }
    // The first view waiting to turn green, or none.
    static EcoPointView* FirstPending();

    Signal<> StateChangeSignal;
    Signal<> OnGreenSignal;
    bool PendingGreenification = false;
    State CurrentState() const { return currentState; }

    bool IsGreen() const;
    void UpdateEcoState(bool instant, bool forceUpdate);
    void SetState(State state, bool instant, bool forceUpdate);
    void BecomeGreen();
    bool IsInteractable() const override;
    void LinkModel(std::shared_ptr<Entity> entity) override;

    AreaComponent* Area() const { return area.Get(); }
    // Set dressing delays scheduled and not yet fired or cancelled.
    std::size_t PendingDressingDelays() const;

    float CameraFocusZoom() const { return cameraZoom; }
    engine::Vector3 CameraFocusPosition() const;
    float TransformationCameraZoomStartTime() const { return transformationCameraZoomStartTime; }
    float TransformationCameraZoomFinishTime() const { return transformationCameraZoomFinishTime; }
    float TransformationTime() const { return transformationTime; }
    float TransformationCameraZoomOutStartTime() const { return transformationCameraZoomOutStartTime; }
    float SetDressingDelayPerDistance() const { return setDressingDelayPerDistance; }
    float SetDressingDelayRandomOffset() const { return setDressingDelayRandomOffset; }

    float cameraZoom = 0.5f;
    std::string doneVfxTemplate;
    float transformationCameraZoomStartTime = 0.0f;
    float transformationCameraZoomFinishTime = 1.0f;
    float transformationTime = 1.5f;
    float transformationCameraZoomOutStartTime = 3.5f;
    float setDressingDelayPerDistance = 0.05f;
    float setDressingDelayRandomOffset = 0.05f;
    engine::Handle<engine::SceneObject> cameraFocus;
    engine::Handle<engine::SceneObject> passiveVisual;
    engine::Handle<engine::SceneObject> activeVisual;
    engine::Handle<engine::SceneObject> doneVisual;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnJobCompleted(Job* job) override;

private:
    void ShowLook() const;
    void TellSetDressings(bool instant);
    void CancelDressingDelays();

    State currentState = State::Unavailable;
    engine::Handle<AreaComponent> area;
    engine::ConnectionGroup listeners;
    std::vector<engine::RoutineHandle> dressingDelays;
    static inline std::vector<EcoPointView*> views;
};

}  // namespace canopy
