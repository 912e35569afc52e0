/*
 * Runs the spotting as a single coroutine: OnActivate reads the animal type and starts Spot, which
 * stages the animal, moves the camera and returns to the idle state by itself. The state can also
 * be left during a wait, so OnDeactivate stops a routine still running and ends the following in
 * either case.
 */
#include "game/states/SpotAnimalState.h"

#include "engine/core/Log.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/WaitForTween.h"
#include "game/creatures/AnimalType.h"
#include "game/creatures/AnimalView.h"
#include "game/states/AbstractFSM.h"
#include "game/states/AnimalStaging.h"
#include "game/states/DefaultState.h"
#include "game/views/camera/CameraView.h"

namespace canopy {

void SpotAnimalState::OnActivate() {
    const auto* type = Data.HasParameterAtIndex(0) ? Data.Get<const AnimalType*>(0) : nullptr;
    spotting = StartRoutine(Spot(type));
}

void SpotAnimalState::OnDeactivate() {
    if (spotting.IsRunning()) StopRoutine(spotting);
    AnimalStaging::Unfollow();
}

engine::Routine SpotAnimalState::Spot(const AnimalType* type) {
    animal = AnimalStaging::Spawn(type);
    AnimalView* view = animal.Get();
    if (!view) {
        engine::Log::Info("Spot animal: no spawn point takes " + (type ? type->Name() : std::string("no animal")));
        if (AbstractFSM* machine = GetFSM()) machine->GotoState<DefaultState>();
        co_return;
    }
    if (CameraView* camera = AnimalStaging::Camera()) {
        camera->TweenZoom(ZOOM, ZOOM_SECONDS);
        // Only the flight is awaited: following starts after 0.8 seconds, with 1.2 of the zoom's 2
        // seconds still to run.
        co_await engine::WaitForTween{camera->TweenTo(view->GetSceneObject().WorldPosition(), FLIGHT_SECONDS)};
    }
    AnimalStaging::PlayEncyclopediaSound(*type);
    AnimalStaging::Follow(animal);
    co_await engine::WaitForSeconds{FOLLOW_SECONDS};
    AnimalStaging::Unfollow();
    if (AbstractFSM* machine = GetFSM()) machine->GotoState<DefaultState>();
}

}  // namespace canopy
