#include "game/goals/RaidQuestRequirement.h"

#include "game/goals/QuestRequirementLookup.h"
#include "game/raids/RaidSignals.h"

namespace canopy {

std::string RaidQuestRequirement::Label() const { return TermLabel("Quests/Description/Raid"); }

std::string RaidQuestRequirement::Icon() const { return QuestRequirementLookup::InspectIcon(); }

void RaidQuestRequirement::OnInitialize() {
    if (listening) return;
    listening = true;
    RaidSignals::RaidCompletedSignal.AddListener(this, &RaidQuestRequirement::OnCompleted);
}

void RaidQuestRequirement::OnDispose() {
    listening = false;
    RaidSignals::RaidCompletedSignal.RemoveListener(this, &RaidQuestRequirement::OnCompleted);
}

std::shared_ptr<QuestRequirement> RaidQuestRequirement::CreateClone() const { return CloneCounter<RaidQuestRequirement>(); }

}  // namespace canopy
