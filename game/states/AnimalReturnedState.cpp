#include "game/states/AnimalReturnedState.h"

#include "game/creatures/AnimalType.h"
#include "game/services/Localization.h"
#include "game/states/AbstractFSM.h"
#include "game/states/DefaultState.h"
#include "game/states/EncyclopediaState.h"
#include "game/states/GuideLine.h"
#include "game/views/EntityView.h"

namespace canopy {

std::string AnimalReturnedState::LineFor(const AnimalType& animal) {
    return Localization::GetTranslation(DIALOG_TERM, "name", animal.LocalizedTitle());
}

void AnimalReturnedState::OnActivate() {
    const auto* animal = Data.HasParameterAtIndex(0) ? Data.Get<const AnimalType*>(0) : nullptr;
    auto* view = Data.HasParameterAtIndex(1) ? Data.Get<EntityView*>(1) : nullptr;
    AbstractFSM* machine = GetFSM();
    if (!animal || !view) {
        if (machine) machine->GotoState<DefaultState>();
        return;
    }
    // No spawn point takes the animal yet: the scene skips to its line.
    GuideLine::Say(LineFor(*animal), [this, animal] { OnLineRead(animal); });
}

void AnimalReturnedState::OnLineRead(const AnimalType* animal) {
    if (!IsActiveState()) return;
    GuideLine::Hide();
    if (AbstractFSM* machine = GetFSM()) machine->GotoState<EncyclopediaState>(animal);
}

}  // namespace canopy
