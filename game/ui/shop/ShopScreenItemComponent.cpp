/*
 * Reads which pack a tile part belongs to, and switches the part's scene object by comparing that
 * pack with the one shown.
 */
#include "game/ui/shop/ShopScreenItemComponent.h"

#include <optional>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"

namespace canopy {

void ShopScreenItemComponent::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    const auto named = [](const std::string& name) -> std::optional<canopy::ProductID> {
        const canopy::ProductID product = ProductIdFromText(name);
        // Unknown text also comes back as none, so none counts as a real value only when written
        // out.
        if (product == canopy::ProductID::none && name != "none") return std::nullopt;
        return product;
    };
    context.ReadName(fields, "productID", productID, named, "product");
}

void ShopScreenItemComponent::UpdateVisibility(canopy::ProductID shown) { GetSceneObject().SetActive(shown == productID); }

}  // namespace canopy
