#pragma once
// The shared part of the raid kinds: each counts one signal of the raid
// flow, whatever raid it comes from.

#include "game/core/Signal.h"
#include "game/goals/CountingQuestRequirement.h"

namespace canopy {

class RaidFlowQuestRequirement : public CountingQuestRequirement {
public:
    std::string Icon() const override;

protected:
    explicit RaidFlowQuestRequirement(Signal<>& counted) : counted(counted) {}

    void OnInitialize() override { Listen(counted, this, &RaidFlowQuestRequirement::OnCompleted); }

private:
    void OnCompleted() { Count(1); }

    Signal<>& counted;
};

}  // namespace canopy
