#pragma once
// Shows a fully known animal in the world, from the facts screen's spot
// button: staged at a spawn point that takes its behaviour, the camera
// following it. The world has no spawn points yet, so spotting ends at once
// in the idle state, as it does wherever no spawn point takes the animal.
//
// Parameter 0: the AnimalType.

#include "game/states/AbstractState.h"

namespace canopy {

class SpotAnimalState : public AbstractState {
protected:
    void OnActivate() override;
    void OnDeactivate() override {}
    void OnActiveUpdate() override {}
};

}  // namespace canopy
