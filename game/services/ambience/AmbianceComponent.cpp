/*
 * Connects the derived class's start hook to the game-initialized signal in Awake and drops the
 * connection in OnDestroy.
 */
#include "game/services/ambience/AmbianceComponent.h"

#include "game/core/EventBus.h"

namespace canopy {

void AmbianceComponent::Awake() {
    gameInitialized = EventBus::GameInitializedSignal.Connect(this, &AmbianceComponent::OnGameInitialized);
}

void AmbianceComponent::OnDestroy() { gameInitialized.Reset(); }

}  // namespace canopy
