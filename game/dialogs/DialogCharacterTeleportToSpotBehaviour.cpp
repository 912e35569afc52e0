/*
 * Looks up the character's view when triggered and switches its state machine to the teleport
 * state, handing over the spot.
 */
#include "game/dialogs/DialogCharacterTeleportToSpotBehaviour.h"

#include "engine/scene/SceneReadContext.h"
#include "game/creatures/CharacterSpotComponent.h"
#include "game/creatures/CharacterView.h"
#include "game/creatures/CharacterViewFSM.h"
#include "game/creatures/CharacterViewTeleportToSpotState.h"
#include "game/world/CharacterType.h"

namespace canopy {

void DialogCharacterTeleportToSpotBehaviour::Trigger() {
    CharacterView* view = CharacterView::FindView(characterType, true);
    // Without a view or a state machine the trigger does nothing. The spot's handle is resolved
    // here, at trigger time, not when the fields are read.
    if (view && view->FSM()) view->FSM()->GotoState<CharacterViewTeleportToSpotState>(view, spot.Get());
}

void DialogCharacterTeleportToSpotBehaviour::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    characterType = CharacterType::FromField(fields, "characterType", context);
    context.ReferenceComponent(fields, "spot", spot);
}

}  // namespace canopy
