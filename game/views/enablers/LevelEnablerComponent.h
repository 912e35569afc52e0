#pragma once
// Active exactly while the world's experience level is at least the
// required one.
//
// Authored field: "requiredLevel".

#include "game/views/enablers/ConditionEnablerComponent.h"

namespace canopy {

class LevelEnablerComponent : public ConditionEnablerComponent {
public:
    int requiredLevel = 0;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    std::optional<bool> WantsActive() const override;
    engine::ScopedConnection ListenForChanges() override;
};

}  // namespace canopy
