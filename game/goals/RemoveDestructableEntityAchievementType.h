#pragma once
// Counts obstacles of the listed kinds cleared; a record made late starts
// from the world's statistics of those kinds.
//
// Authored: "destructableTypes": ["<guid>", ...]

#include <vector>

#include "game/goals/AchievementType.h"

namespace canopy {

class DestructableEntity;
class DestructableType;

class RemoveDestructableEntityAchievementType : public AchievementType {
public:
    std::vector<const DestructableType*> destructableTypes;

    void StartListening() const override;

    void Read(const nlohmann::json& data, engine::AssetReader& reader) override;

private:
    void OnDestructableRemoved(DestructableEntity* entity) const;
};

}  // namespace canopy
