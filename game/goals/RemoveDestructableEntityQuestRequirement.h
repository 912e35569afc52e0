#pragma once
// Clear obstacles of the listed types.

#include <vector>

#include "game/goals/CountingQuestRequirement.h"

namespace canopy {

class DestructableEntity;
class DestructableType;
class EntityType;

class RemoveDestructableEntityQuestRequirement : public CountingQuestRequirement {
public:
    // Named after the first listed type.
    std::string Label() const override;
    std::string Icon() const override;
    // The first discovered entity of a listed type.
    Entity* GetRequirementEntity() const override;
    void Read(const nlohmann::json& data, engine::AssetReader& reader) override;

    // saved
    std::vector<const DestructableType*> DestructableTypes;

protected:
    void OnInitialize() override;
    std::shared_ptr<QuestRequirement> CreateClone() const override;

private:
    bool Lists(const canopy::EntityType* type) const;
    void OnDestructableRemoved(DestructableEntity* entity);
};

}  // namespace canopy
