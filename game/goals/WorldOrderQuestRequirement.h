#pragma once
// Complete animal orders (orders whose source is the animal lure).

#include "game/goals/CountingQuestRequirement.h"
#include "game/services/ItemSource.h"

namespace canopy {

class Order;

class WorldOrderQuestRequirement : public CountingQuestRequirement {
public:
    std::string Label() const override;
    std::string Icon() const override;
    // The entity of the first active animal order; none without one.
    Entity* GetRequirementEntity() const override;

    // not saved: always the animal lure
    ItemSource Source = ItemSource::AnimalLure;

protected:
    void OnInitialize() override;
    std::shared_ptr<QuestRequirement> CreateClone() const override;

private:
    void OnOrderCompleted(Order* order);
};

}  // namespace canopy
