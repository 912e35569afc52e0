#pragma once
// The base of the ambiences: each listens to EventBus.GameInitializedSignal
// from its creation until its destruction and starts its sound on it.
// A class overriding Awake or OnDestroy calls the base version first.

#include "engine/core/ScopedConnection.h"
#include "engine/scene/Component.h"

namespace canopy {

class AmbianceComponent : public engine::Component {
protected:
    void Awake() override;
    void OnDestroy() override;
    // Once the game is initialized: start the sound.
    virtual void OnGameInitialized() = 0;

private:
    engine::ScopedConnection gameInitialized;
};

}  // namespace canopy
