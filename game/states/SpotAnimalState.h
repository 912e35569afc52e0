#pragma once
// Shows a fully known animal in the world, from the facts screen's spot
// button: staged at a spawn point that takes its behaviour, the camera
// zooming in, flying to it and following it for FOLLOW_SECONDS. Where no
// spawn point takes the animal, spotting ends at once in the idle state.
//
// Parameter 0: the AnimalType.

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "game/states/AbstractState.h"

namespace canopy {

class AnimalType;
class AnimalView;

class SpotAnimalState : public AbstractState {
public:
    static constexpr float ZOOM = 0.1f;
    static constexpr float ZOOM_SECONDS = 2.0f;
    static constexpr float FLIGHT_SECONDS = 0.8f;
    static constexpr float FOLLOW_SECONDS = 3.0f;

    AnimalView* Animal() const { return animal.Get(); }

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnActiveUpdate() override {}

private:
    engine::Routine Spot(const AnimalType* type);

    engine::Handle<AnimalView> animal;
    engine::RoutineHandle spotting;
};

}  // namespace canopy
