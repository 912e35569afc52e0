#pragma once
// The return of an animal whose last fact was just found: the animal would
// be staged at a spawn point under the order's view and celebrated; the
// world has no spawn points yet, so the scene goes straight to the guide's
// line naming the animal, then to the encyclopedia at its entry. Without
// the animal or the view it returns to the idle state at once.
//
// Parameters: 0 the AnimalType, 1 the EntityView that carried the order.

#include <string>

#include "game/states/AbstractState.h"

namespace canopy {

class AnimalType;

class AnimalReturnedState : public AbstractState {
public:
    static constexpr const char* DIALOG_TERM = "Area01/TutorialAnimalReturned";

    // The guide's line: the term with the animal's title for {name}.
    static std::string LineFor(const AnimalType& animal);

protected:
    void OnActivate() override;
    void OnDeactivate() override {}
    void OnActiveUpdate() override {}

private:
    void OnLineRead(const AnimalType* animal);
};

}  // namespace canopy
