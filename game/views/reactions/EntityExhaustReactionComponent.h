#pragma once
// Shows its parts while the entity is exhausted (debris, a resting sign),
// or only while it is not.
//
// Authored field: "behaviour": "OnlyShowWhenRecovered" | "OnlyShowWhenExhausted".

#include "game/views/reactions/EntityReactionComponent.h"

namespace canopy {

class EntityExhaustReactionComponent : public EntityReactionComponent {
public:
    enum class BehaviourType { OnlyShowWhenRecovered = 0, OnlyShowWhenExhausted = 1 };

    BehaviourType behaviour = BehaviourType::OnlyShowWhenRecovered;

    void LinkModel(std::shared_ptr<StaticEntity> entity) override;
    bool ShouldShow() const override;
    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;
};

}  // namespace canopy
