/*
 * The counted signal is chosen inside the constructor, so a clone needs no signal passed to it.
 */
#pragma once
// Complete raids, any of them.

#include "game/goals/RaidFlowQuestRequirement.h"

namespace canopy {

class RaidQuestRequirement : public RaidFlowQuestRequirement {
public:
    RaidQuestRequirement();
    std::string Label() const override;

protected:
    std::shared_ptr<QuestRequirement> CreateClone() const override { return CloneCounter<RaidQuestRequirement>(); }
};

}  // namespace canopy
