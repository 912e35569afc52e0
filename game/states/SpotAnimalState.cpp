#include "game/states/SpotAnimalState.h"

#include "engine/core/Log.h"
#include "game/creatures/AnimalType.h"
#include "game/states/AbstractFSM.h"
#include "game/states/DefaultState.h"

namespace canopy {

void SpotAnimalState::OnActivate() {
    const auto* animal = Data.HasParameterAtIndex(0) ? Data.Get<const AnimalType*>(0) : nullptr;
    engine::Log::Info("Spot animal: no spawn point takes " + (animal ? animal->Name() : std::string("no animal")));
    if (AbstractFSM* machine = GetFSM()) machine->GotoState<DefaultState>();
}

}  // namespace canopy
