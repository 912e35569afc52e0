#pragma once
// The data asset of one raid node's challenge: the view template whose unit
// views are the node's opponents, the time to beat them, and the node's pay.

#include <string>
#include <vector>

#include "game/core/SerializableType.h"
#include "game/economy/ItemReward.h"

namespace canopy {

class RaidUnitEntityType;

class RaidScenarioType : public SerializableType {
public:
    static constexpr const char* RESOURCE_FOLDER = "Raids/Scenarios";
    static constexpr int DEFAULT_TIME_LIMIT = 3600;

    // A template under content/Templates/ with a RaidScenarioView at its root.
    std::string ViewTemplate;
    // Seconds of game time.
    int TimeLimit = DEFAULT_TIME_LIMIT;
    std::vector<ItemReward> Rewards;

    // The unit type of every active unit view of the template, in hierarchy
    // order: the opponents a node builds for this scenario. Read from the
    // template once; a missing template or type is an empty list or a
    // skipped view, each with an error.
    const std::vector<const RaidUnitEntityType*>& UnitTypes() const;

    void Read(const nlohmann::json& data, engine::AssetReader& reader) override;

private:
    mutable bool unitTypesRead = false;
    mutable std::vector<const RaidUnitEntityType*> unitTypes;
};

}  // namespace canopy
