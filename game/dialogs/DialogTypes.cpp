#include "game/dialogs/DialogTypes.h"

#include "engine/runtime/Runtime.h"
#include "game/dialogs/DialogComponent.h"
#include "game/dialogs/DialogEntryComponent.h"
#include "game/dialogs/DialogRaftBehaviour.h"
#include "game/dialogs/DialogState.h"
#include "game/dialogs/TriggerDialogComponent.h"

namespace canopy {

void RegisterDialogTypes(engine::Runtime& runtime) {
    engine::ComponentRegistry& components = runtime.Components();
    components.Register<DialogComponent>("DialogComponent");
    components.Register<TriggerDialogComponent>("TriggerDialogComponent");
    components.Register<DialogEntryComponent>("DialogEntryComponent");
    components.Register<DialogRaftBehaviour>("DialogRaftBehaviour");
    components.Register<DialogState>("DialogState");
}

}  // namespace canopy
