#pragma once
// Shows a seeded random choice of its objects, so that one seed (a raid's
// completion time, say) always shows the same scenery.
//
// Authored fields: "amountEnabled" (default 1), "randomObjects" (object paths).

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace canopy {

class SceneObjectEnabler : public engine::Component {
public:
    // Drops destroyed objects for good, hides all, then shows
    // min(amountEnabled, count) of them, each drawn uniformly from the
    // still hidden ones.
    void Randomize(std::int32_t seed);

    int amountEnabled = 1;
    std::vector<engine::Handle<engine::SceneObject>> randomObjects;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;
};

}  // namespace canopy
