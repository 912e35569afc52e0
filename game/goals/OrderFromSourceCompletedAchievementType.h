#pragma once
// Counts completed orders of the listed sources (the restaurant, the
// medicine hut, animals...).
//
// Authored: "sources": ["Restaurant", ...] (item source names)

#include <vector>

#include "game/goals/AchievementType.h"
#include "game/services/ItemSource.h"

namespace canopy {

class Order;

class OrderFromSourceCompletedAchievementType : public AchievementType {
public:
    std::vector<ItemSource> sources;

    void StartListening() const override;

    void Read(const nlohmann::json& data, engine::AssetReader& reader) override;

private:
    void OnOrderCompleted(Order* order) const;
};

}  // namespace canopy
