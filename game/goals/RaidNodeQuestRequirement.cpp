#include "game/goals/RaidNodeQuestRequirement.h"

#include "game/goals/QuestRequirementLookup.h"
#include "game/raids/RaidSignals.h"

namespace canopy {

std::string RaidNodeQuestRequirement::Label() const { return TermLabel("Quests/Description/RaidNode"); }

std::string RaidNodeQuestRequirement::Icon() const { return QuestRequirementLookup::InspectIcon(); }

void RaidNodeQuestRequirement::OnInitialize() {
    if (listening) return;
    listening = true;
    RaidSignals::RaidNodeCompletedSignal.AddListener(this, &RaidNodeQuestRequirement::OnCompleted);
}

void RaidNodeQuestRequirement::OnDispose() {
    listening = false;
    RaidSignals::RaidNodeCompletedSignal.RemoveListener(this, &RaidNodeQuestRequirement::OnCompleted);
}

std::shared_ptr<QuestRequirement> RaidNodeQuestRequirement::CreateClone() const { return CloneCounter<RaidNodeQuestRequirement>(); }

}  // namespace canopy
