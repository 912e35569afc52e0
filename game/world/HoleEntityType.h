#pragma once
// The data asset of a planting hole.

#include <string>

#include "game/world/EntityType.h"

namespace canopy {

class HoleEntityType : public EntityType {
public:
    std::string SoundpathHoleClicked;

    std::shared_ptr<Entity> CreateEntity(engine::Vector2Int cellPosition, const std::string& guid) const override;

    void Read(const nlohmann::json& data, engine::AssetReader& reader) override;
};

}  // namespace canopy
