/*
 * Runs an area loop with a green level and a second loop that plays only while the eco point is
 * ready to transform. OnGameInitialized starts the area loop, subscribes to the view if the area
 * is not yet green, and sets isInitialized, which gates Update and the teardown. From then on
 * UpdateTransformationReady starts or stops the second loop, reached from both the state signal
 * and the frame update. OnDestroy drops the connections and ends the loops.
 */
#include "game/services/ambience/EcoPointAmbiance.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/services/AudioMiddleware.h"
#include "game/services/AudioParameterKeys.h"
#include "game/services/ambience/AmbianceEvents.h"
#include "game/services/ambience/AudioVolume.h"
#include "game/views/EcoPointView.h"
#include "game/world/StaticEntity.h"

namespace canopy {

bool EcoPointAmbiance::ShouldPlayTransformationReady(const EcoPointView* view) {
    return view && view->CurrentState() == EcoPointView::State::Available && view->IsOutOfFog;
}

void EcoPointAmbiance::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.ReferenceComponent(fields, "ecoPointView", ecoPointView);
    context.ReferenceComponent(fields, "ambienceVolume", ambienceVolume);
    context.Read(fields, "soundpathAmbience", soundpathAmbience);
    context.Read(fields, "soundpathTransformationReady", soundpathTransformationReady);
}

bool EcoPointAmbiance::AreaIsGreen() const {
    const EcoPointView* view = ecoPointView.Get();
    const StaticEntity* entity = view ? view->GetStaticEntity() : nullptr;
    return entity && entity->IsUsed;
}

void EcoPointAmbiance::OnGameInitialized() {
    // A repeated signal would otherwise start a second loop and lose the handle to the first.
    if (isInitialized) return;
    soundEventInstanceAmbience = AudioMiddleware::CreateInstance(soundpathAmbience);
    // The object's own place serves until FollowVolume has both a volume and a listener.
    soundEventInstanceAmbience.Set3DPosition(GetSceneObject());
    const bool green = AreaIsGreen();
    soundEventInstanceAmbience.SetParameterByName(AudioParameterKeys::AREA_GREEN_LEVEL, green ? 1.0f : 0.0f);
    soundEventInstanceAmbience.Start();
    // An area that is already green has no change to wait for, so neither signal is connected;
    // Update still checks the ready loop.
    if (EcoPointView* view = ecoPointView.Get(); view && !green) {
        greenListener = view->OnGreenSignal.Connect(this, &EcoPointAmbiance::OnGreen);
        stateListener = view->StateChangeSignal.Connect(this, &EcoPointAmbiance::UpdateTransformationReady);
        // Covers a view that already qualifies, without waiting for a state change.
        UpdateTransformationReady();
    }
    isInitialized = true;
    MoveTwoLevelsUp();
}

// Out of the eco point's own tree, so that switching its looks never takes the sound along.
void EcoPointAmbiance::MoveTwoLevelsUp() {
    engine::SceneObject& object = GetSceneObject();
    if (engine::SceneObject* parent = object.Parent()) object.SetParent(parent->Parent(), true);
}

void EcoPointAmbiance::Update() {
    if (!isInitialized) return;
    AmbianceEvents::FollowVolume(soundEventInstanceAmbience, ambienceVolume.Get());
    // Checked every frame as well as on the signal, so a change of IsOutOfFog counts even when no
    // state change comes with it.
    UpdateTransformationReady();
}

void EcoPointAmbiance::UpdateTransformationReady() {
    // Compared with the playing flag, the wish acts only when it changes: false to true starts the
    // loop, true to false stops it, and repeated calls do nothing.
    const bool shouldPlay = ShouldPlayTransformationReady(ecoPointView.Get());
    if (shouldPlay && !isSoundEventInstanceTransformationReadyPlaying) StartTransformationReady();
    if (!shouldPlay && isSoundEventInstanceTransformationReadyPlaying) StopTransformationReady();
}

void EcoPointAmbiance::StartTransformationReady() {
    soundEventInstanceTransformationReady = AudioMiddleware::CreateInstance(soundpathTransformationReady);
    // The view is dereferenced unchecked: the caller starts the loop only after
    // ShouldPlayTransformationReady has ruled out null.
    soundEventInstanceTransformationReady.Set3DPosition(ecoPointView->GetSceneObject());
    soundEventInstanceTransformationReady.Start();
    isSoundEventInstanceTransformationReadyPlaying = true;
}

void EcoPointAmbiance::StopTransformationReady() {
    AmbianceEvents::Stop(soundEventInstanceTransformationReady);
    isSoundEventInstanceTransformationReadyPlaying = false;
}

void EcoPointAmbiance::OnGreen() {
    // Turning green is handled once; the state listener stays, as the ready loop still depends on
    // the view.
    greenListener.Reset();
    soundEventInstanceAmbience.SetParameterByName(AudioParameterKeys::AREA_GREEN_LEVEL, 1.0f);
}

void EcoPointAmbiance::OnDestroy() {
    AmbianceComponent::OnDestroy();
    if (!isInitialized) return;
    greenListener.Reset();
    stateListener.Reset();
    AmbianceEvents::Stop(soundEventInstanceAmbience);
    // The ready loop would otherwise outlive the area's scene.
    if (isSoundEventInstanceTransformationReadyPlaying) StopTransformationReady();
    isInitialized = false;
}

}  // namespace canopy
