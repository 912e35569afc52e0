#pragma once
// The shop of Suns: one tile per pack, smallest first. A tap on a tile
// buys through the purchase service under the waiting overlay: success
// swaps the shop for the thank-you popup (which shows the shop again when
// it closes), failure shows the purchase-failed alert over the shop. A tap
// while a purchase runs is ignored, so a double tap buys once. The
// background and the close button hide the shop.
//
// Nodes: Background, CloseButton, Panel/Packs/Pack (the hidden tile
// template, a ShopScreenItem).

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ConnectionGroup.h"
#include "engine/scene/Object.h"
#include "game/services/ProductID.h"
#include "game/ui/lists/AnimatedButtonContainer.h"
#include "game/ui/screens/AbstractPopup.h"
#include "game/ui/shop/ShopScreenItem.h"

namespace canopy {

class ShopScreen : public AbstractPopup<ShopScreen> {
public:
    using TileContainer = AnimatedButtonContainer<ShopScreenItem, ProductID>;

    static constexpr const char* TREES_PLANTED_KEY = "TreesPlantedBasedOnLocalIAP";

    std::string soundpathShowScreen = "event:/UI/ui_popup";
    std::string soundpathStoreAmbiance;

    // Every way into the shop but the thank-you popup's return: reports
    // "uiShopOpened" with the origin, then shows the shop.
    static void Open(const std::string& origin);
    // Shows the scene's shop without a report; false (logged) without one.
    static bool ShowInScene();

    // A tile's tap.
    void Purchase(ProductID product);
    bool IsPurchasing() const { return purchasing; }
    bool IsAmbiencePlaying() const { return ambiencePlaying; }
    const std::vector<ShopScreenItem*>& Tiles() const;

    ScreenCategory GetScreenCategory() const override { return ScreenCategory::SHOP; }
    std::string GetScreenName() const override { return std::string(ToString(ScreenName::SHOP)); }
    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void BindNodes(engine::UiBinder& bind) override;
    void Awake() override;
    void OnDestroy() override;
    void OnShow() override;
    void OnHide() override;
    void OnCloseButtonClicked() override;
    void OnBackgroundButtonClicked() override { OnCloseButtonClicked(); }

private:
    void OnPurchaseSucceeded(ProductID product);
    void OnPurchaseFailed();
    static void AddPlantedTrees(ProductID product);

    engine::Handle<ShopScreenItem> tileTemplate;
    std::unique_ptr<TileContainer> tiles;
    engine::ConnectionGroup tileClicks;
    bool purchasing = false;
    bool ambiencePlaying = false;
};

}  // namespace canopy
