#pragma once
// One offer tile of the store screen: the goods with their amount and the
// price in the store's currency, the price in the insufficient colour while
// the backpack does not hold it. A bought offer switches to the "Empty"
// look and shows nothing else until the restock.
//
// Nodes below the tile (itself an AnimatedButton): Full with Icon (with
// Glyph), Amount, Price/Cost and Price/Currency (with Glyph); Empty with
// its label.

#include <memory>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "game/economy/StoreEntity.h"
#include "game/ui/lists/AnimatedButtonContainerItem.h"
#include "game/ui/widgets/VisualStateMachine.h"

namespace engine {
class Text;
}  // namespace engine

namespace canopy {

class StoreScreenItem : public AnimatedButtonContainerItem<std::shared_ptr<StoreItem>> {
public:
    static constexpr const char* FULL = "Full";
    static constexpr const char* EMPTY = "Empty";

    // #D9736B, the game's soft red; the authored field may change it.
    engine::Vector4 insufficientResourcesColor{0.851f, 0.451f, 0.420f, 1.0f};

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;
    void OnSetup(const std::shared_ptr<StoreItem>& offer) override;
    void OnDispose() override {}

    bool ShowsEmpty() const;
    const engine::Text* CostText() const { return costTextField.Get(); }
    const engine::Text* AmountText() const { return amountTextField.Get(); }

private:
    void BindParts();
    void ShowOffer(const StoreItem& offer);

    bool bound = false;
    engine::Handle<engine::SceneObject> resourceImage;
    engine::Handle<engine::Text> amountTextField;
    engine::Handle<engine::Text> costTextField;
    engine::Handle<engine::SceneObject> currencyImage;
    // Built from the tile's own Full and Empty nodes, so every copy of the
    // template switches its own.
    VisualStateMachine stateMachine;
};

}  // namespace canopy
