#pragma once
// One pack's tile in the shop: the Suns it gives, the real trees it plants
// and its store price. The price is asked again whenever the tile is
// enabled, since prices arrive once the store has started.
//
// Nodes below the tile (itself an AnimatedButton): Sun (the icon), Suns, Trees (optional),
// TreesImage (optional), Price/Text; any ShopScreenItemComponent below.

#include "engine/scene/Object.h"
#include "game/services/ProductID.h"
#include "game/ui/lists/AnimatedButtonContainerItem.h"

namespace engine {
class Text;
class UiImage;
}  // namespace engine

namespace canopy {

class ShopScreenItem : public AnimatedButtonContainerItem<ProductID> {
public:
    void OnSetup(const ProductID& product) override;
    void OnDispose() override {}

    std::string SunsText() const;
    std::string PriceText() const;
    std::string TreesText() const;

protected:
    void OnEnable() override;

private:
    void BindParts();
    void ShowPrice();

    bool bound = false;
    engine::Handle<engine::Text> sunsTextField;
    engine::Handle<engine::Text> priceTextField;
    engine::Handle<engine::Text> treeCountTextField;
    engine::Handle<engine::UiImage> treesImage;
};

}  // namespace canopy
