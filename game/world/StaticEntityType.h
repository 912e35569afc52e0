#pragma once
// The data asset of an entity placed by hand in a scene: its stages and
// their jobs, and how it hides and recovers.

#include <string>
#include <vector>

#include "game/world/EntityType.h"
#include "game/core/ProgressionKey.h"

namespace canopy {

class JobType;

class StaticEntityType : public EntityType {
public:
    struct Stage {
        const canopy::JobType* JobType = nullptr;
    };

    bool HideAfterUsed = false;
    bool HideWhileExhausted = false;
    bool RecoverOnRain = false;
    bool RandomRotationForView = false;
    std::string SoundpathEntityClicked;
    std::vector<Stage> Stages;
    // Optional translation term per stage index.
    std::vector<std::string> OverrideTitlePerStage;

    ProgressionKey VisitedProgressionKey() const;

    // A static entity with the guid as its view guid; the cell is ignored.
    std::shared_ptr<Entity> CreateEntity(engine::Vector2Int cellPosition, const std::string& guid) const override;

    void Read(const nlohmann::json& data, engine::AssetReader& reader) override;
};

}  // namespace canopy
