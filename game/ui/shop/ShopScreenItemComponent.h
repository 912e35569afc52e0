#pragma once
// A part of a shop tile shown for one pack only (the ribbon on the largest).

#include "engine/scene/Component.h"
#include "game/services/ProductID.h"

namespace canopy {

class ShopScreenItemComponent : public engine::Component {
public:
    canopy::ProductID productID = canopy::ProductID::none;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;
    // Active exactly when the tile shows this part's pack.
    void UpdateVisibility(canopy::ProductID shown);
};

}  // namespace canopy
