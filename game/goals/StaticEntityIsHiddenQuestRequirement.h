#pragma once
// Met while the static entity has been used (and so hides, for the kinds
// that hide after use).

#include "game/goals/StaticEntityQuestRequirement.h"

namespace canopy {

class StaticEntityIsHiddenQuestRequirement : public StaticEntityQuestRequirement {
protected:
    bool isCompleted() const override;
    std::shared_ptr<QuestRequirement> CreateClone() const override;
};

}  // namespace canopy
