#include "game/dialogs/DialogTypes.h"

#include "engine/runtime/Runtime.h"
#include "game/dialogs/DialogCharacterMovementBehaviourComponent.h"
#include "game/dialogs/DialogCharacterTeleportToSpotBehaviour.h"
#include "game/dialogs/DialogSpawnCharacterBehaviourComponent.h"
#include "game/dialogs/TriggerDialogComponent.h"

namespace canopy {

void RegisterDialogTypes(engine::Runtime& runtime) {
    engine::ComponentRegistry& components = runtime.Components();
    components.Register<TriggerDialogComponent>("TriggerDialogComponent");
    components.Register<DialogCharacterMovementBehaviourComponent>("DialogCharacterMovementBehaviourComponent");
    components.Register<DialogCharacterTeleportToSpotBehaviour>("DialogCharacterTeleportToSpotBehaviour");
    components.Register<DialogSpawnCharacterBehaviourComponent>("DialogSpawnCharacterBehaviourComponent");
}

}  // namespace canopy
