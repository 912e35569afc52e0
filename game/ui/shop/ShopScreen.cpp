/*
 * Sells the packs and follows each purchase to its end. Awake builds one tile per product, and a
 * tile's click starts Purchase, which allows a single purchase at a time and shows the pending
 * screen until the store answers. A failure raises an alert over the shop; a success hides the
 * shop, shows the thanks screen, whose closing brings the shop back, and adds to the saved count
 * of planted trees. Opening and closing also switch camera dragging off and on.
 */
#include "game/ui/shop/ShopScreen.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/ui/UiBinder.h"
#include "game/services/Analytics.h"
#include "game/services/AudioMiddleware.h"
#include "game/services/InAppPurchasing.h"
#include "game/services/Localization.h"
#include "game/ui/screens/AlertScreen.h"
#include "game/ui/screens/PendingScreen.h"
#include "game/ui/shop/IAPThankScreen.h"
#include "game/ui/shop/ShopTreeCount.h"
#include "game/views/camera/CameraView.h"

namespace canopy {
namespace {

void SetCameraDragging(bool enabled) {
    if (CameraView::Exists()) CameraView::Instance()->EnableDragging = enabled;
}

void ShowPending(bool shown) {
    PendingScreen* pending = PendingScreen::Existing();
    if (!pending) return;
    if (shown)
        pending->Show();
    else
        pending->Hide();
}

}  // namespace

void ShopScreen::Open(const std::string& origin) {
    // The opening is reported before the shop is looked up, so it counts even when the scene has
    // none.
    Analytics::Service().DispatchUIShopOpened(origin);
    ShowInScene();
}

bool ShopScreen::ShowInScene() {
    ShopScreen* shop = Existing();
    if (shop)
        shop->Show();
    else
        engine::Log::Error("ShopScreen: there is no shop in the scene to show");
    return shop != nullptr;
}

void ShopScreen::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    AbstractPopup<ShopScreen>::ReadFields(fields, context);
    context.Read(fields, "soundpathShowScreen", soundpathShowScreen);
    context.Read(fields, "soundpathStoreAmbiance", soundpathStoreAmbiance);
}

void ShopScreen::BindNodes(engine::UiBinder& bind) {
    AbstractPopup<ShopScreen>::BindNodes(bind);
    tileTemplate = bind.Get<ShopScreenItem>("Panel/Packs/Pack");
}

void ShopScreen::Awake() {
    AbstractPopup<ShopScreen>::Awake();
    if (!tileTemplate.Get()) return;
    tiles = std::make_unique<TileContainer>(tileTemplate.Get());
    // The tiles are filled once, here, and stay for the life of the screen, so a single connection
    // to the container's signal serves every showing.
    tileClicks += tiles->ClickSignal.Connect(this, &ShopScreen::Purchase);
    const std::vector<ProductID> products(PRODUCTS_IN_SHOP_ORDER.begin(), PRODUCTS_IN_SHOP_ORDER.end());
    tiles->UpdateContainer(products, false);
    // Named after their pack, so scripts and tests press the one they mean.
    for (ShopScreenItem* tile : tiles->Items()) tile->GetSceneObject().SetName(std::string(ProductIdText(tile->Data)));
}

void ShopScreen::OnDestroy() {
    AbstractPopup<ShopScreen>::OnDestroy();
    tileClicks.Reset();
}

const std::vector<ShopScreenItem*>& ShopScreen::Tiles() const {
    // Stands in for the list when no template was bound, so callers can loop over the result
    // without a check.
    static const std::vector<ShopScreenItem*> none;
    return tiles ? tiles->Items() : none;
}

void ShopScreen::OnShow() {
    GetSceneObject().SetActive(true);
    SetCameraDragging(false);
    AudioMiddleware::PlayOneShot(soundpathShowScreen, engine::Vector3(0.0f));
    // The flag keeps a repeated show, with no hide in between, from starting a second ambience on
    // top of the first.
    if (!ambiencePlaying) AudioMiddleware::PlayOneShot(soundpathStoreAmbiance, engine::Vector3(0.0f));
    ambiencePlaying = true;
}

void ShopScreen::OnHide() {
    GetSceneObject().SetActive(false);
    SetCameraDragging(true);
    ambiencePlaying = false;
}

void ShopScreen::OnCloseButtonClicked() {
    CloseSignal.Dispatch();
    Hide();
}

void ShopScreen::Purchase(ProductID product) {
    if (purchasing) return;
    // Set before the store is called, so further clicks are ignored while it works and an answer
    // that arrives during the call itself finds the flag already set. Both outcome handlers clear
    // it, and a new purchase depends on that.
    purchasing = true;
    ShowPending(true);
    // Handles: the shop may go with its scene while the store answers.
    const engine::Handle<ShopScreen> self(this);
    InAppPurchasing::Service().Purchase(
        product,
        [self, product] {
            if (ShopScreen* shop = self.Get()) shop->OnPurchaseSucceeded(product);
        },
        [self] {
            if (ShopScreen* shop = self.Get()) shop->OnPurchaseFailed();
        });
}

void ShopScreen::OnPurchaseFailed() {
    // The flag and the pending screen are cleared before the alert, so the player can try again as
    // soon as it is closed.
    purchasing = false;
    ShowPending(false);
    if (AlertScreen* alert = AlertScreen::Existing())
        alert->Show(ScreenCategory::GENERAL, ScreenName::NONE, Localization::GetTranslation("UI/Screen/Alert/PurchaseFailed/Title"),
                    Localization::GetTranslation("UI/Screen/Alert/PurchaseFailed/Description"),
                    Localization::GetTranslation("UI/Screen/Alert/PurchaseFailed/Button"), nullptr, nullptr);
}

void ShopScreen::OnPurchaseSucceeded(ProductID product) {
    purchasing = false;
    ShowPending(false);
    Hide();
    if (IAPThankScreen* thanks = IAPThankScreen::Existing()) {
        const engine::Handle<ShopScreen> self(this);
        // Setup has to precede Show, as it fills the thanks screen and holds the new Suns back
        // from the counter. The callback keeps a handle, since the shop may be gone by the time
        // the thanks are closed.
        thanks->Setup(product, [self] {
            if (ShopScreen* shop = self.Get()) shop->Show();
        });
        thanks->Show();
    }
    // Done outside the branch above, so the trees are counted even when the scene has no thanks
    // screen.
    AddPlantedTrees(product);
}

void ShopScreen::AddPlantedTrees(ProductID product) {
    engine::Runtime* runtime = engine::Runtime::CurrentOrNull();
    if (!runtime) return;
    engine::Preferences& prefs = runtime->Prefs();
    // The share is kept as a fraction, not rounded for each purchase: two packs priced at half of
    // PRICE_PER_TREE add 0.5 each and make one whole tree.
    const float trees = InAppPurchasing::Service().GetPrice(product) / ShopTreeCount::PRICE_PER_TREE;
    // The total is read back and written as a running sum, starting from 0 when nothing has been
    // saved yet.
    prefs.SetFloat(TREES_PLANTED_KEY, prefs.GetFloat(TREES_PLANTED_KEY, 0.0f) + trees);
}

}  // namespace canopy
