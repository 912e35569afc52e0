/*
 * Supplies the inspect icon shared by the requirements that count raid-flow signals.
 */
#include "game/goals/RaidFlowQuestRequirement.h"

#include "game/goals/QuestRequirementLookup.h"

namespace canopy {

std::string RaidFlowQuestRequirement::Icon() const { return QuestRequirementLookup::InspectIcon(); }

}  // namespace canopy
