/*
 * Declares a counting requirement narrowed to a single store type, which serves as both the
 * purchase filter and the source of its texts.
 */
#pragma once
// Buy offers from stores of one type.

#include "game/goals/CountingQuestRequirement.h"

namespace canopy {

class StoreEntity;
// The field of the same name hides this class inside the requirement, hence the canopy:: qualifier
// there.
class StoreEntityType;
struct StoreItem;

class BuyFromStoreQuestRequirement : public CountingQuestRequirement {
public:
    std::string Label() const override;
    std::string Icon() const override;
    Entity* GetRequirementEntity() const override;
    void Read(const nlohmann::json& data, engine::AssetReader& reader) override;

    // saved
    const canopy::StoreEntityType* StoreEntityType = nullptr;

protected:
    void OnInitialize() override;
    std::shared_ptr<QuestRequirement> CreateClone() const override;

private:
    void OnItemBought(StoreEntity* store, const StoreItem* offer);
};

}  // namespace canopy
