#include "game/dialogs/DialogTypes.h"

#include "engine/runtime/Runtime.h"
#include "game/dialogs/TriggerDialogComponent.h"

namespace canopy {

void RegisterDialogTypes(engine::Runtime& runtime) {
    engine::ComponentRegistry& components = runtime.Components();
    components.Register<TriggerDialogComponent>("TriggerDialogComponent");
}

}  // namespace canopy
