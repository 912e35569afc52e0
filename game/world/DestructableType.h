#pragma once
// The data asset of an obstacle: rocks, logs, thorn bushes, waste.

#include <string>

#include "game/world/EntityType.h"

namespace canopy {

class DestructableJobType;

class DestructableType : public EntityType {
public:
    static constexpr const char* RESOURCE_FOLDER = "Entities/Destructables";

    bool RandomRotation = false;
    // The job that clears the obstacle.
    const DestructableJobType* JobType = nullptr;
    std::string SoundpathDestructableClicked;

    std::shared_ptr<Entity> CreateEntity(engine::Vector2Int cellPosition, const std::string& guid) const override;
    static std::vector<const DestructableType*> All();

    void Read(const nlohmann::json& data, engine::AssetReader& reader) override;
};

}  // namespace canopy
