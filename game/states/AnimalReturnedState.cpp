/*
 * Plays the scene as one routine: OnActivate checks the two parameters and starts Celebrate, which
 * stages the animal, waits for the camera, celebrates and gives the guide its line. Reading that
 * line calls OnLineRead, which moves on to the encyclopedia. The animal is held through a handle
 * and looked up again after the first wait, since it may be gone by then.
 */
#include "game/states/AnimalReturnedState.h"

#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/core/AssetReferences.h"
#include "game/creatures/AnimalType.h"
#include "game/creatures/AnimalView.h"
#include "game/creatures/spawning/AnimalBehaviourView.h"
#include "game/services/AudioMiddleware.h"
#include "game/services/Localization.h"
#include "game/states/AbstractFSM.h"
#include "game/states/AnimalStaging.h"
#include "game/states/DefaultState.h"
#include "game/states/EncyclopediaState.h"
#include "game/states/GuideLine.h"
#include "game/views/EntityView.h"
#include "game/views/PooledEffect.h"
#include "game/views/camera/CameraView.h"

namespace canopy {

std::string AnimalReturnedState::LineFor(const AnimalType& animal) {
    return Localization::GetTranslation(DIALOG_TERM, "name", animal.LocalizedTitle());
}

void AnimalReturnedState::OnActivate() {
    const auto* type = Data.HasParameterAtIndex(0) ? Data.Get<const AnimalType*>(0) : nullptr;
    auto* view = Data.HasParameterAtIndex(1) ? Data.Get<EntityView*>(1) : nullptr;
    if (!type || !view) {
        if (AbstractFSM* machine = GetFSM()) machine->GotoState<DefaultState>();
        return;
    }
    scene = StartRoutine(Celebrate(type, view));
}

void AnimalReturnedState::OnDeactivate() {
    // Stopping the routine keeps a scene left halfway from zooming, following or speaking while
    // another state is active.
    if (scene.IsRunning()) StopRoutine(scene);
    AnimalStaging::Unfollow();
}

engine::Routine AnimalReturnedState::Celebrate(const AnimalType* type, EntityView* view) {
    std::vector<AnimalBehaviourView*> points;
    view->GetSceneObject().GetComponentsInChildren(points, true);
    // Emptied before Spawn runs, so that these points can count as free when one is looked for.
    for (AnimalBehaviourView* point : points) point->DespawnAnimal();
    animal = AnimalStaging::Spawn(type);
    if (AnimalView* shown = animal.Get()) {
        if (CameraView* camera = AnimalStaging::Camera()) {
            camera->TweenTo(shown->GetSceneObject().WorldPosition(), FLIGHT_SECONDS);
            camera->TweenZoom(NEAR_ZOOM, 1.0f);
        }
        co_await engine::WaitForSeconds{ARRIVAL_SECONDS};
        Celebration(*type);
        // Both waits apply only to a staged animal: the guide then speaks 1.5 + 3.5 = 5 seconds
        // after the camera sets off, and otherwise at once.
        co_await engine::WaitForSeconds{CELEBRATION_SECONDS};
    }
    GuideLine::Say(LineFor(*type), [this, type] { OnLineRead(type); });
}

void AnimalReturnedState::Celebration(const AnimalType& type) {
    const AssetReferences* references = AssetReferences::Instance();
    // The point may have taken the animal away meanwhile: then only the sounds play.
    if (const AnimalView* shown = animal.Get(); shown && references && !references->PooledEffectAnimalFound.empty())
        PooledEffect::Play(references->PooledEffectAnimalFound, shown->GetSceneObject().WorldPosition(), nullptr);
    if (references) AudioMiddleware::PlayOneShot(references->SoundpathWorldOrderComplete, engine::Vector3(0.0f));
    AnimalStaging::PlayEncyclopediaSound(type);
    if (CameraView* camera = AnimalStaging::Camera()) {
        camera->Punch();
        camera->TweenZoom(CLOSE_ZOOM, 2.0f);
    }
    AnimalStaging::Follow(animal);
}

void AnimalReturnedState::OnLineRead(const AnimalType* type) {
    // The line may be read after the state was left; the player must not be pulled into the
    // encyclopedia then.
    if (!IsActiveState()) return;
    GuideLine::Hide();
    AnimalStaging::Unfollow();
    if (CameraView* camera = AnimalStaging::Camera()) camera->TweenZoom(NEAR_ZOOM, 2.0f);
    if (AbstractFSM* machine = GetFSM()) machine->GotoState<EncyclopediaState>(type);
}

}  // namespace canopy
