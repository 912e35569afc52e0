#pragma once
// Complete raids, any of them.

#include "game/goals/CountingQuestRequirement.h"

namespace canopy {

class RaidQuestRequirement : public CountingQuestRequirement {
public:
    std::string Label() const override;
    std::string Icon() const override;

protected:
    void OnInitialize() override;
    void OnDispose() override;
    std::shared_ptr<QuestRequirement> CreateClone() const override;

private:
    void OnCompleted() { Count(1); }

    bool listening = false;
};

}  // namespace canopy
