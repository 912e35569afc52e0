/*
 * Enters the encyclopedia's component classes in the runtime's component registry, each under a
 * string equal to its class name. RegisterUiTypes calls this along with its own registrations.
 */
#include "game/ui/encyclopedia/EncyclopediaTypes.h"

#include "engine/runtime/Runtime.h"
#include "game/ui/encyclopedia/EncyclopediaScreen.h"
#include "game/ui/encyclopedia/FactItem.h"
#include "game/ui/encyclopedia/FactableItem.h"
#include "game/ui/encyclopedia/FactableItemPuzzleSet.h"
#include "game/ui/encyclopedia/FactablesCollectionItem.h"
#include "game/ui/encyclopedia/FactsScreen.h"
#include "game/ui/encyclopedia/PolaroidItem.h"

namespace canopy {

// A list item needs its line as much as a screen does: EncyclopediaScreen binds its row and
// polaroid templates as components of scene nodes.
void RegisterEncyclopediaTypes(engine::Runtime& runtime) {
    engine::ComponentRegistry& components = runtime.Components();
    components.Register<EncyclopediaScreen>("EncyclopediaScreen");
    components.Register<FactablesCollectionItem>("FactablesCollectionItem");
    components.Register<FactableItem>("FactableItem");
    components.Register<FactableItemPuzzleSet>("FactableItemPuzzleSet");
    components.Register<PolaroidItem>("PolaroidItem");
    components.Register<FactsScreen>("FactsScreen");
    components.Register<FactItem>("FactItem");
}

}  // namespace canopy
