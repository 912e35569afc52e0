#pragma once
// The marker of a new converter or store: active while the first static
// entity of its type is unlocked, out of the fog, at its final stage and
// without a job to do, until the player has visited it. Without a view of
// that entity it leaves its object as it is.
//
// Authored field: "staticEntityType" (a static entity type guid).

#include "game/views/enablers/ConditionEnablerComponent.h"

namespace canopy {

class ProgressionKey;
class StaticEntityType;

class ResourceConverterVisitedEnablerComponent : public ConditionEnablerComponent {
public:
    const StaticEntityType* staticEntityType = nullptr;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    std::optional<bool> WantsActive() const override;
    engine::ScopedConnection ListenForChanges() override;

private:
    void OnProgressionKeyChanged(const ProgressionKey&, bool) { Refresh(); }
};

}  // namespace canopy
