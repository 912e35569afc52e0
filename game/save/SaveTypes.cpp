/*
 * Registers the autosave component with the runtime's component registry under the name SaveView.
 */
#include "game/save/SaveTypes.h"

#include "engine/runtime/Runtime.h"
#include "game/save/SaveView.h"

namespace canopy {

void RegisterSaveTypes(engine::Runtime& runtime) {
    engine::ComponentRegistry& components = runtime.Components();
    components.Register<SaveView>("SaveView");
}

}  // namespace canopy
