/*
 * Fixes the signal to count, the one for completed raid nodes, and supplies the label term;
 * listening and counting are inherited.
 */
#include "game/goals/RaidNodeQuestRequirement.h"

#include "game/raids/RaidSignals.h"

namespace canopy {

RaidNodeQuestRequirement::RaidNodeQuestRequirement() : RaidFlowQuestRequirement(RaidSignals::RaidNodeCompletedSignal) {}

std::string RaidNodeQuestRequirement::Label() const { return TermLabel("Quests/Description/RaidNode"); }

}  // namespace canopy
