/*
 * Presents bought Suns and turns them into pickups. Setup comes before Show: it fills the texts
 * and holds the amount back from the HUD counter. Collect releases that hold, removes the Suns
 * from the inventory and creates pickups worth the same amount. Hiding resets the state for the
 * next showing and then runs the close callback, whether or not the Suns were collected.
 */
#include "game/ui/shop/IAPThankScreen.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBinder.h"
#include "game/economy/Collectable.h"
#include "game/economy/CollectableGroup.h"
#include "game/economy/ItemReward.h"
#include "game/economy/ItemType.h"
#include "game/services/IAPLibrary.h"
#include "game/services/InAppPurchasing.h"
#include "game/services/ItemSource.h"
#include "game/ui/hud/HardCurrencyScreen.h"
#include "game/ui/shop/ShopTreeCount.h"
#include "game/ui/widgets/ItemRewardItem.h"
#include "game/views/camera/CameraView.h"
#include "game/world/World.h"

namespace canopy {

void IAPThankScreen::BindNodes(engine::UiBinder& bind) {
    AbstractPopup<IAPThankScreen>::BindNodes(bind);
    treesPlantedTextField = bind.Get<engine::Text>("Panel/Trees");
    rewardItem = bind.Get<ItemRewardItem>("Panel/Reward");
    collectButton = bind.Get<AnimatedButton>("Panel/CollectButton");
}

void IAPThankScreen::Awake() {
    AbstractPopup<IAPThankScreen>::Awake();
    if (AnimatedButton* button = collectButton.Get())
        collectClick = button->OnClick.Connect(this, &IAPThankScreen::OnCloseButtonClicked);
}

void IAPThankScreen::OnDestroy() {
    AbstractPopup<IAPThankScreen>::OnDestroy();
    collectClick.Reset();
}

void IAPThankScreen::Setup(ProductID product, Callback onClose) {
    onCloseCallback = std::move(onClose);
    const IAPLibrary::IAPData* data = IAPLibrary::GetIAPData(product);
    // An unknown product counts as 0 Suns, and Collect then creates no pickups.
    suns = data ? data->Suns : 0;
    if (engine::Text* text = treesPlantedTextField.Get())
        text->SetText(ShopTreeCount::PlantedText(InAppPurchasing::Service().GetPrice(product)));
    if (ItemRewardItem* tile = rewardItem.Get()) tile->Setup(ItemReward(ItemType::HardCurrency(), suns, ItemSource::IAP));
    HoldBackFromCounter(suns);
}

void IAPThankScreen::HoldBackFromCounter(int amount) {
    // An earlier hold is given back first, so two setups in a row do not add up: 100 followed by
    // 250 leaves 250 held, not 350.
    ReleaseFromCounter();
    if (HardCurrencyScreen* counter = HardCurrencyScreen::Existing()) {
        counter->HoldBack(amount);
        // Recorded only when a counter took the hold, so the release gives back exactly what was
        // held.
        heldBack = amount;
    }
}

void IAPThankScreen::ReleaseFromCounter() {
    if (HardCurrencyScreen* counter = HardCurrencyScreen::Existing()) counter->Release(heldBack);
    // Both Collect and OnHide release; the zero keeps the second call from giving the same amount
    // back again.
    heldBack = 0;
}

void IAPThankScreen::Collect() {
    if (rewardCollected) return;
    rewardCollected = true;
    ReleaseFromCounter();
    const ItemType* sun = ItemType::HardCurrency();
    const auto& world = World::Instance();
    if (!world || !sun || suns <= 0) return;
    // The purchase has already put the Suns in the inventory. Without this removal the pickups
    // would pay them a second time.
    world->Inventory.Remove(sun, suns, ItemSource::IAP);
    auto reward = std::make_shared<ItemReward>(sun, suns, ItemSource::IAP);
    reward->SetForceGroup(true);
    // The pickups start where the camera is looking, or at the world's origin when there is no
    // camera view.
    const engine::Vector3 at = CameraView::Exists() ? CameraView::Instance()->LookAtPosition() : engine::Vector3(0.0f);
    for (const auto& pickup : Collectable::CreateCollectables(reward, at, std::make_shared<CollectableGroup>()))
        pickup->Collect(true);
}

void IAPThankScreen::OnCloseButtonClicked() {
    CloseSignal.Dispatch();
    // Collecting has to come before hiding, since OnHide clears rewardCollected and a later
    // Collect would pass its guard.
    Collect();
    Hide();
}

std::string IAPThankScreen::TreesText() const {
    const engine::Text* text = treesPlantedTextField.Get();
    return text ? text->GetText() : std::string();
}

void IAPThankScreen::OnShow() {
    GetSceneObject().SetActive(true);
    std::vector<engine::ParticleSystem*> leaves;
    GetSceneObject().GetComponentsInChildren(leaves, true);
    for (engine::ParticleSystem* system : leaves) system->Play();
}

void IAPThankScreen::OnHide() {
    GetSceneObject().SetActive(false);
    // Hidden without collecting: the Suns stay held and show at once.
    ReleaseFromCounter();
    // The member is emptied before the call, so the callback runs once at most, and one that calls
    // Setup again does not have its new callback wiped afterwards.
    Callback callback = std::exchange(onCloseCallback, nullptr);
    rewardCollected = false;
    if (callback) callback();
}

}  // namespace canopy
