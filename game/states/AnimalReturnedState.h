#pragma once
// The return of an animal whose last fact was just found: the animals at
// the spawn points under the order's view make room, the animal is staged
// at a spawn point that takes it and celebrated (the found effect, the
// sounds, a punch, the camera zooming in and following it), then the guide
// names it and the encyclopedia opens at its entry. With no spawn point the
// scene skips to the guide's line; without the animal or the view it
// returns to the idle state at once.
//
// Parameters: 0 the AnimalType, 1 the EntityView that carried the order.

#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "game/states/AbstractState.h"

namespace canopy {

class AnimalType;
class AnimalView;
class EntityView;

class AnimalReturnedState : public AbstractState {
public:
    static constexpr const char* DIALOG_TERM = "Area01/TutorialAnimalReturned";
    static constexpr float FLIGHT_SECONDS = 0.8f;
    static constexpr float NEAR_ZOOM = 0.5f;
    static constexpr float CLOSE_ZOOM = 0.1f;
    static constexpr float ARRIVAL_SECONDS = 1.5f;
    static constexpr float CELEBRATION_SECONDS = 3.5f;

    // The guide's line: the term with the animal's title for {name}.
    static std::string LineFor(const AnimalType& animal);
    AnimalView* Animal() const { return animal.Get(); }

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnActiveUpdate() override {}

private:
    engine::Routine Celebrate(const AnimalType* type, EntityView* view);
    void Celebration(const AnimalType& type);
    void OnLineRead(const AnimalType* type);

    engine::Handle<AnimalView> animal;
    engine::RoutineHandle scene;
};

}  // namespace canopy
