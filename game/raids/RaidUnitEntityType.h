#pragma once
// The data asset of a raid opponent: the job that beats it. Opponents are
// built only by their raid node, never as grid entities.

#include "game/world/EntityType.h"

namespace canopy {

class JobType;

class RaidUnitEntityType : public EntityType {
public:
    static constexpr const char* RESOURCE_FOLDER = "Entities/RaidUnits";

    const canopy::JobType* ClearJobType = nullptr;

    // None: a node makes its own units.
    std::shared_ptr<Entity> CreateEntity(engine::Vector2Int cellPosition, const std::string& guid) const override;

    void Read(const nlohmann::json& data, engine::AssetReader& reader) override;
};

}  // namespace canopy
