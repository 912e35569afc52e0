#pragma once
// The job that clears an obstacle or removes a grown tree, optionally
// leaving a planting hole.

#include <vector>

#include "game/world/JobType.h"

namespace canopy {

class DestructableJobType : public JobType {
public:
    bool leavePlantableHole = false;
    // Each pair's amount is its chance in percent of one extra seed.
    std::vector<ItemReward> seedOptions;

    canopy::RewardCollection CreateRewards() const override;
    void OnJobCompleted(JobEntity& jobEntity) const override;
    bool IsValidJobEntity(const JobEntity* jobEntity) const override;

    void Read(const nlohmann::json& data, engine::AssetReader& reader) override;
};

}  // namespace canopy
