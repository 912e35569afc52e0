#pragma once
// Met while the static entity has reached a stage.

#include "game/goals/StaticEntityQuestRequirement.h"

namespace canopy {

class StaticEntityStageQuestRequirement : public StaticEntityQuestRequirement {
public:
    // The title of the job that leads to the target stage.
    std::string Label() const override;
    std::string Icon() const override;
    std::string ToString() const override;
    void Read(const nlohmann::json& data, engine::AssetReader& reader) override;

    // saved
    int TargetStageIndex = 0;

protected:
    // Keeps the first entity of the type to show; the type stays as authored.
    void OnInitialize() override;
    // Looks the entity up afresh every time.
    bool isCompleted() const override;
    std::shared_ptr<QuestRequirement> CreateClone() const override;
};

}  // namespace canopy
