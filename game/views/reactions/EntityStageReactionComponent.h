#pragma once
// Shows its parts at the listed stages of the entity; it may instead hide
// them while a job runs, or while none does (scaffolding).
//
// Authored fields: "visibleIndices" (stage indices), "jobBehaviour":
// "DontHideBasedOnJob" | "HideWhenJobInProgress" | "HideWhenNoJobInProgress".

#include <vector>

#include "game/views/reactions/EntityReactionComponent.h"

namespace canopy {

class EntityStageReactionComponent : public EntityReactionComponent {
public:
    enum class BehaviourType { DontHideBasedOnJob = 0, HideWhenJobInProgress = 1, HideWhenNoJobInProgress = 2 };

    std::vector<int> visibleIndices;
    BehaviourType jobBehaviour = BehaviourType::DontHideBasedOnJob;

    void LinkModel(std::shared_ptr<StaticEntity> entity) override;
    bool ShouldShow() const override;
    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;
};

}  // namespace canopy
