/*
 * Picks the guide's line for the entity and leaves the showing and saying to the routine shared
 * with FindItemProducerState.
 */
#include "game/states/QuestRequirementLocationState.h"

#include "game/services/Localization.h"
#include "game/states/FindItemProducerState.h"
#include "game/states/GuideLine.h"
#include "game/states/ItemProducerSearch.h"
#include "game/world/Entity.h"
#include "game/world/EntityType.h"

namespace canopy {

std::string QuestRequirementLocationState::TermFor(const Entity* entity) {
    if (!entity) return ItemProducerSearch::FAIL_TERM;
    return entity->EntityType ? entity->EntityType->FindResourceDialog() : "ResourceFinder/DefaultMessage";
}

void QuestRequirementLocationState::OnActivate() {
    // A missing parameter and a null entity are treated alike: both give the fail line.
    Entity* entity = Data.HasParameterAtIndex(0) ? Data.Get<Entity*>(0) : nullptr;
    StartRoutine(FindItemProducerState::ShowAndSay(entity, Localization::GetTranslation(TermFor(entity)), this));
}

void QuestRequirementLocationState::OnDeactivate() {
    // Also takes the guide away when the state is left before the routine ends.
    GuideLine::Hide();
}

}  // namespace canopy
