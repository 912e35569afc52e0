#pragma once
// The idle state: the world is shown and every tap is routed from here to
// the state that handles it. Every other interaction state returns here.

#include "game/states/AbstractState.h"

namespace canopy {

class DefaultState : public AbstractState {
protected:
    void OnActivate() override {}
    void OnDeactivate() override {}
    void OnActiveUpdate() override {}
};

}  // namespace canopy
