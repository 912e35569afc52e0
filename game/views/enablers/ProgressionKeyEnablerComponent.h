#pragma once
// Active exactly while its key, or any of its other keys, is set in the
// world's progression. An empty "enableOnKey" counts for nothing, but an
// empty entry of "anyKeys" counts as set.
//
// Authored fields: "enableOnKey" ({"guid"} or a guid text), "anyKeys" (list
// of the same).

#include <vector>

#include "game/core/ProgressionKey.h"
#include "game/views/enablers/ConditionEnablerComponent.h"

namespace canopy {

class ProgressionKeyEnablerComponent : public ConditionEnablerComponent {
public:
    bool IsProgressionKeySet() const;

    ProgressionKey enableOnKey;
    std::vector<ProgressionKey> anyKeys;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    std::optional<bool> WantsActive() const override { return IsProgressionKeySet(); }
    engine::ScopedConnection ListenForChanges() override;

private:
    void OnProgressionKeyChanged(const ProgressionKey&, bool) { Refresh(); }
};

}  // namespace canopy
