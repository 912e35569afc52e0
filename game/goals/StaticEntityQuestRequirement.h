#pragma once
// The base of requirements on one static entity (a landmark, a building):
// found by its type, else by the guid of its placed view. These kinds test
// the live world rather than count, so even a never-initialized template
// answers from the world's state.

#include <memory>
#include <string>

#include "game/goals/QuestRequirement.h"

namespace canopy {

class JobType;
class StaticEntity;
class StaticEntityType;

class StaticEntityQuestRequirement : public QuestRequirement {
public:
    // The title of the job of the entity's current stage.
    std::string Label() const override;
    // That stage job's quest icon, else the type's, else the inspect icon.
    std::string Icon() const override;
    // The entity remembered when initialized.
    Entity* GetRequirementEntity() const override;
    void Read(const nlohmann::json& data, engine::AssetReader& reader) override;

    // saved
    const canopy::StaticEntityType* StaticEntityType = nullptr;
    std::string StaticEntityViewGuid;

protected:
    // Remembers the entity and takes on its type.
    void OnInitialize() override;
    void OnDispose() override {}

    // The first static entity of the type, else the one of the view with
    // the guid; none, with a warning, when neither exists.
    StaticEntity* FindEntity() const;
    static StaticEntity* FirstOfType(const canopy::StaticEntityType* type);
    static void WarnMissing(const canopy::StaticEntityType* type);
    // The job of a stage of the type, or none out of range.
    const JobType* StageJob(int stageIndex) const;
    std::string StageIcon(int stageIndex) const;

    std::weak_ptr<StaticEntity> entity;
};

}  // namespace canopy
