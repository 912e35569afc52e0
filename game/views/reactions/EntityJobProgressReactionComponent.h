#pragma once
// One of a sequence of props that follow the running job: its group says
// which member shows at the job's progress.
//
// Authored field: "group" (path of its EntityJobProgressReactionGroupComponent).

#include "engine/scene/Object.h"
#include "game/views/reactions/EntityReactionComponent.h"

namespace canopy {

class EntityJobProgressReactionGroupComponent;

class EntityJobProgressReactionComponent : public EntityReactionComponent {
public:
    engine::Handle<EntityJobProgressReactionGroupComponent> group;

    bool ShouldShow() const override;
    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;
};

}  // namespace canopy
