/*
 * Answers a collected pickup with an icon that starts at the pickup's place on screen and flies to
 * the HUD element counting that reward. OnCollected has MakeIcon build it, picks the target by the
 * kind of reward and hands the icon to that screen's TweenReward. An icon that finds no target is
 * destroyed here.
 */
#include "game/ui/screens/CollectableScreen.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/core/SceneObjectHelper.h"
#include "game/core/ScreenHelper.h"
#include "game/economy/Collectable.h"
#include "game/economy/ExperienceReward.h"
#include "game/economy/ItemReward.h"
#include "game/economy/ItemType.h"
#include "game/services/AudioMiddleware.h"
#include "game/ui/hud/ExperienceScreen.h"
#include "game/ui/hud/HardCurrencyScreen.h"
#include "game/ui/hud/InventoryCountScreen.h"
#include "game/ui/widgets/ItemIconStyle.h"
#include "game/ui/widgets/UiFlight.h"

namespace canopy {

void CollectableScreen::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "soundpathCollectableAppear", soundpathCollectableAppear);
}

void CollectableScreen::BindNodes(engine::UiBinder& bind) {
    iconTemplate = bind.Node("Template");
    // The template serves only as a source for copies, so it stays switched off; MakeIcon switches
    // its copy on.
    if (engine::SceneObject* original = iconTemplate.Get()) original->SetActive(false);
}

void CollectableScreen::Awake() {
    AbstractScreen<CollectableScreen>::Awake();
    collected = Collectable::AnyCollectedSignal.Connect(this, &CollectableScreen::OnCollected);
}

void CollectableScreen::OnDestroy() {
    AbstractScreen<CollectableScreen>::OnDestroy();
    collected.Reset();
}

// The pickup must have a reward, as it is dereferenced without a test; OnCollected checks that
// first. Null means there was no template or no copy. Otherwise the caller has to pass the icon on
// or destroy it.
engine::SceneObject* CollectableScreen::MakeIcon(const Collectable& pickup) {
    engine::SceneObject* original = iconTemplate.Get();
    if (!original) return nullptr;
    engine::SceneObject* icon = SceneObjectHelper::InstantiateAsChild(&GetSceneObject(), original, false);
    if (!icon) return nullptr;
    icon->SetActive(true);
    const IReward& reward = *pickup.Reward();
    ItemIconStyle::Apply(icon->GetComponent<engine::UiImage>(), reward.Sprite());
    if (engine::SceneObject* amount = icon->FindByPath("Amount"))
        if (auto* text = amount->GetComponent<engine::Text>()) text->SetText("+" + std::to_string(reward.Amount()));
    // When the world point yields no screen point, the icon stays where the copy was created.
    engine::Vector2 screen;
    if (ScreenHelper::WorldToScreenPoint(pickup.WorldPosition(), screen)) UiFlight::PlaceAtScreenPoint(*icon, screen);
    return icon;
}

void CollectableScreen::OnCollected(Collectable* pickup) {
    if (!pickup || !pickup->Reward()) return;
    const IReward* reward = pickup->Reward().get();
    const auto* item = dynamic_cast<const ItemReward*>(reward);
    // The item's own type is tested for null first, because HardCurrency() may be null too and two
    // nulls would compare equal.
    const bool hardCurrency = item && item->GetItemType() && item->GetItemType() == ItemType::HardCurrency();
    // Played before the icon is made, so the sound does not depend on the template being there.
    if (!hardCurrency) AudioMiddleware::PlayOneShot(soundpathCollectableAppear, pickup->WorldPosition());
    engine::SceneObject* icon = MakeIcon(*pickup);
    if (!icon) return;
    // The first matching branch decides alone. A hard currency with TweenToInventory set goes to
    // the inventory counters, not to its own, and a branch whose screen is absent falls through to
    // Destroy without trying the next.
    if (dynamic_cast<const ExperienceReward*>(reward)) {
        if (ExperienceScreen* screen = ExperienceScreen::Instance()) return screen->TweenReward(icon, reward->Amount());
    } else if (item && item->GetItemType() && item->GetItemType()->TweenToInventory) {
        if (InventoryCountScreen* screen = InventoryCountScreen::Instance())
            return screen->TweenReward(*item, icon, reward->Amount());
    } else if (hardCurrency) {
        if (HardCurrencyScreen* screen = HardCurrencyScreen::Instance()) return screen->TweenReward(icon, reward->Amount());
    }
    // Nothing receives it: no icon is left behind.
    engine::SceneObject::Destroy(icon);
}

}  // namespace canopy
