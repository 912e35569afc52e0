#pragma once
// Counts fruit harvested from trees of the listed grow-fruit jobs. It hears
// the tap before the tap harvests, while the finished job is still on the
// tree.
//
// Authored: "growFruitJobTypes": ["<guid>", ...]

#include <vector>

#include "game/goals/AchievementType.h"

namespace canopy {

class GrowFruitJobType;
class TreeEntityView;

class HarvestFromTreeAchievementType : public AchievementType {
public:
    std::vector<const GrowFruitJobType*> growFruitJobTypes;

    void StartListening() const override;

    void Read(const nlohmann::json& data, engine::AssetReader& reader) override;

private:
    void OnTreeClicked(TreeEntityView* view) const;
};

}  // namespace canopy
