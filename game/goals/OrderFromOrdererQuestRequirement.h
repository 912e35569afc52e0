/*
 * Declares a counting requirement tied to one orderer type: the base class keeps the count, while
 * this class supplies the event, the filter and the texts.
 */
#pragma once
// Complete orders of one orderer building type.

#include "game/goals/CountingQuestRequirement.h"

namespace canopy {

class Order;
class OrdererEntityType;

class OrderFromOrdererQuestRequirement : public CountingQuestRequirement {
public:
    std::string Label() const override;
    std::string Icon() const override;
    Entity* GetRequirementEntity() const override;
    void Read(const nlohmann::json& data, engine::AssetReader& reader) override;

    // saved
    const canopy::OrdererEntityType* OrdererEntityType = nullptr;

protected:
    void OnInitialize() override;
    std::shared_ptr<QuestRequirement> CreateClone() const override;

private:
    // Hears each completed order and counts those whose entity has exactly this type.
    void OnOrderCompleted(Order* order);
};

}  // namespace canopy
