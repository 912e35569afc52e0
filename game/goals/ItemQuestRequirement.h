#pragma once
// Collect an amount of one item: counts what enters the world's inventory
// while the requirement listens (items already owned and spending do not count).

#include "game/goals/CountingQuestRequirement.h"

namespace canopy {

class ItemType;

class ItemQuestRequirement : public CountingQuestRequirement {
public:
    std::string Label() const override;
    std::string Icon() const override;
    std::string ToString() const override;
    void Read(const nlohmann::json& data, engine::AssetReader& reader) override;

    // saved
    const canopy::ItemType* ItemType = nullptr;

protected:
    void OnInitialize() override;
    std::shared_ptr<QuestRequirement> CreateClone() const override;

private:
    void OnItemAdded(const canopy::ItemType* itemType, int amount);
};

}  // namespace canopy
