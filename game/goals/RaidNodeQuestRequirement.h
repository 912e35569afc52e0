/*
 * The constructor takes no signal, so every instance, clones included, counts the same raid node
 * signal as its template.
 */
#pragma once
// Complete raid nodes, any raid's.

#include "game/goals/RaidFlowQuestRequirement.h"

namespace canopy {

class RaidNodeQuestRequirement : public RaidFlowQuestRequirement {
public:
    RaidNodeQuestRequirement();
    std::string Label() const override;

protected:
    std::shared_ptr<QuestRequirement> CreateClone() const override { return CloneCounter<RaidNodeQuestRequirement>(); }
};

}  // namespace canopy
