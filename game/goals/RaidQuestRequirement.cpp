/*
 * Fixes the signal to count, the one for completed raids, and supplies the label term; counting is
 * inherited.
 */
#include "game/goals/RaidQuestRequirement.h"

#include "game/raids/RaidSignals.h"

namespace canopy {

RaidQuestRequirement::RaidQuestRequirement() : RaidFlowQuestRequirement(RaidSignals::RaidCompletedSignal) {}

std::string RaidQuestRequirement::Label() const { return TermLabel("Quests/Description/Raid"); }

}  // namespace canopy
