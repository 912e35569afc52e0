/*
 * Runs the screen of one resource converter and turns its signals into inventory and queue
 * changes. Activation selects the view, connects the screen, moves the camera and listens for
 * taps; deactivation drops the listeners, gives the camera back and saves. The handlers share a
 * pattern: they look the converter up again through the view handle, check that the action is
 * possible, and only then change items or slots and report to analytics. Popup callbacks capture
 * values instead of the state, since an answer may come after the state has ended.
 */
#include "game/states/ResourceConverterState.h"

#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/economy/ItemType.h"
#include "game/economy/MonetizationHelper.h"
#include "game/economy/ResourceConverterEntity.h"
#include "game/economy/ResourceConverterEntityType.h"
#include "game/save/Serialization.h"
#include "game/services/Analytics.h"
#include "game/services/ItemSource.h"
#include "game/services/Localization.h"
#include "game/states/AbstractFSM.h"
#include "game/states/DefaultState.h"
#include "game/ui/hud/ExperienceScreen.h"
#include "game/ui/screens/BuyWithHardCurrencyScreen.h"
#include "game/ui/screens/LabelScreen.h"
#include "game/ui/screens/ResourceConverterScreen.h"
#include "game/ui/screens/UIEffectsScreen.h"
#include "game/views/ResourceConverterEntityView.h"
#include "game/views/camera/CameraView.h"
#include "game/world/World.h"

namespace canopy {

namespace {

// Removals and analytics events are booked under the converter type's own source; a converter
// without a type counts as Unknown.
ItemSource SourceOf(const ResourceConverterEntity& converter) {
    const ResourceConverterEntityType* type = converter.ResourceConverterEntityType();
    return type ? type->ItemSource : ItemSource::Unknown;
}

std::string SourceName(const ResourceConverterEntity& converter) { return std::string(ToString(SourceOf(converter))); }

void RefreshScreen() {
    if (ResourceConverterScreen* screen = ResourceConverterScreen::Existing()) screen->Refresh();
}

}  // namespace

int ResourceConverterState::SpeedUpPrice(float secondsLeft) { return MonetizationHelper::GetHardcurrencyFromTime(secondsLeft); }

// Null when the view handle no longer resolves or the view has no converter, so callers check the
// result before using it.
ResourceConverterEntity* ResourceConverterState::Converter() const {
    const ResourceConverterEntityView* shown = view.Get();
    return shown ? shown->GetResourceConverterEntity() : nullptr;
}

void ResourceConverterState::OnActivate() {
    view = Data.Get<ResourceConverterEntityView*>(0);
    ResourceConverterEntityView* shown = view.Get();
    if (shown) shown->Select();
    // The screen is shown before FocusCamera runs, because that asks the screen for the offset of
    // its drop area.
    ConnectScreen();
    if (ExperienceScreen* experience = ExperienceScreen::Existing()) experience->Show();
    FocusCamera();
    // The id is kept for OnDeactivate, where 0 means there is nothing to unsubscribe.
    tapListener = GetRuntime().Gestures().Subscribe(engine::GestureKind::SimpleTap,
                                                    [this](const engine::Gesture& gesture) { OnTap(gesture); });
    const ResourceConverterEntity* converter = Converter();
    const ResourceConverterEntityType* type = converter ? converter->ResourceConverterEntityType() : nullptr;
    // Opening the converter is enough to set its visited key; no conversion has to be started.
    if (type && World::Exists()) World::Instance()->Progression.SetKey(type->VisitedProgressionKey());
}

void ResourceConverterState::ConnectScreen() {
    ResourceConverterScreen* screen = ResourceConverterScreen::Instance();
    ResourceConverterEntity* converter = Converter();
    // Without a screen or converter nothing is connected, but the state stays active and a tap on
    // the world still leaves it.
    if (!screen || !converter) return;
    screen->Show(*converter);
    screenSignals += screen->ResourceDroppedSignal.Connect(this, &ResourceConverterState::StartConversion);
    screenSignals += screen->QueueSlotClickedSignal.Connect(this, &ResourceConverterState::ClaimSlot);
    screenSignals += screen->SlotSpeedUpClickedSignal.Connect(this, &ResourceConverterState::SpeedUpSlot);
    screenSignals += screen->BuySlotClickedSignal.Connect(this, &ResourceConverterState::BuyExtraSlot);
    screenSignals += screen->BackgroundClickedSignal.Connect(this, &ResourceConverterState::Leave);
}

void ResourceConverterState::FocusCamera() {
    const ResourceConverterEntityView* shown = view.Get();
    if (!shown || !CameraView::Exists()) return;
    CameraView* camera = CameraView::Instance();
    // Stored before the zoom goes to 0, so OnDeactivate can return to it: from 0.6 the camera
    // tweens to 0 in 1 s and, on leaving, back to 0.6.
    previousZoom = camera->TargetNormalizedZoom;
    const ResourceConverterScreen* screen = ResourceConverterScreen::Existing();
    // Close, and over the drop area, so the panel leaves the converter in sight.
    camera->TweenTo(*shown, 0.4f, screen ? screen->DropAreaScreenOffset() : engine::Vector2(0.0f), 0.0f);
    camera->TweenZoom(0.0f, 1.0f);
    camera->EnableDragging = false;
}

void ResourceConverterState::OnDeactivate() {
    if (ResourceConverterScreen* screen = ResourceConverterScreen::Existing()) screen->Hide();
    screenSignals.Reset();
    if (CameraView::Exists()) {
        CameraView::Instance()->TweenZoom(previousZoom, 1.0f);
        CameraView::Instance()->EnableDragging = true;
    }
    if (ExperienceScreen* experience = ExperienceScreen::Existing()) experience->Hide();
    // This one save on leaving covers the conversions, claims, speed-ups and slot purchases made
    // while the screen was open.
    Serialization::Save();
    if (tapListener != 0) GetRuntime().Gestures().Unsubscribe(tapListener);
    tapListener = 0;
}

void ResourceConverterState::OnTap(const engine::Gesture& gesture) {
    // Taps over the UI belong to the screen, and other fingers are ignored. The last check drops a
    // tap that arrives when another state is already current.
    if (gesture.overUI || gesture.fingerIndex != 0 || !IsActiveState()) return;
    Leave();
}

void ResourceConverterState::Leave() { GetFSM()->GotoState<DefaultState>(); }

// Takes a localization term, not finished text. Without a label screen or a view the refusal stays
// silent.
void ResourceConverterState::Refuse(const std::string& term) const {
    LabelScreen* labels = LabelScreen::Instance();
    const ResourceConverterEntityView* shown = view.Get();
    if (labels && shown) labels->SpawnLabel(Localization::GetTranslation(term), shown->GetSceneObject().WorldPosition(), true);
}

void ResourceConverterState::StartConversion(const ItemType* product) {
    ResourceConverterEntity* converter = Converter();
    if (!product || !converter || !World::Exists()) return;
    // The slot is checked before the inputs, so a full queue never leads to an offer to buy inputs
    // that could not be queued now.
    if (!converter->CanQueueNewConverter()) return Refuse("UI/Label/NoFreeSlots");
    Inventory& inventory = World::Instance()->Inventory;
    if (!inventory.Contains(product->ChildItems)) {
        Refuse("UI/Label/NotEnoughResources");
        return OfferMissingRecipe(*product);
    }
    // Queueing and paying both come after the two checks, so a refused drop changes neither the
    // queue nor the inventory.
    converter->QueueResource(product);
    inventory.Remove(product->ChildItems, SourceOf(*converter));
    Analytics::Service().DispatchResourceConverterStarted(SourceOf(*converter), product);
    if (UIEffectsScreen* effects = UIEffectsScreen::Existing())
        effects->PlayDropItemEffect(product->ChildItems, converter->WorldPosition());
}

void ResourceConverterState::OfferMissingRecipe(const ItemType& product) const {
    BuyWithHardCurrencyScreen* popup = BuyWithHardCurrencyScreen::Instance();
    const ResourceConverterEntity* converter = Converter();
    if (!popup || !converter) return;
    const ItemSource source = SourceOf(*converter);
    const std::vector<ItemReward> missing = MonetizationHelper::GetMissingResources(product.ChildItems);
    // The callbacks copy this pointer, not the item type itself, so the type must outlive the
    // popup's answer.
    const ItemType* item = &product;
    // Buying the inputs starts nothing: the player drops the recipe again.
    popup->Offer(
        "resource converter: " + SourceName(*converter) + ", convert item: " + product.Name(),
        Localization::GetTranslation("UI/Screen/BuyWithHardCurrency/Description/ConvertItem"), missing,
        [source, item, missing] { Analytics::Service().DispatchResourceConverterStartMissingResourcesBought(source, item, missing); },
        [source, item, missing] {
            Analytics::Service().DispatchResourceConverterNotStartedInsufficientResources(source, item, missing);
        });
}

void ResourceConverterState::ClaimSlot(std::size_t slot) {
    ResourceConverterEntity* converter = Converter();
    // The index comes from a screen signal and is held against the queue as it is now: with 3
    // entries, 0 to 2 pass and 3 is ignored.
    if (!converter || !World::Exists() || slot >= converter->Queue().size()) return;
    const ResourceConverterEntity::QueueItem& item = converter->Queue()[slot];
    if (item.IsEmpty() || !item.IsComplete()) return;
    const Inventory& inventory = World::Instance()->Inventory;
    const Inventory::InventoryType pool = item.ItemType->InventoryType;
    // One free unit is enough.
    if (inventory.GetSpaceOccupied(pool) >= inventory.GetMaxSize(pool)) return Refuse("UI/Label/InventoryFull");
    // Reported before the claim, because item refers into the queue and Claim may change that
    // entry.
    Analytics::Service().DispatchResourceConverterCompleted(SourceOf(*converter), item.ItemType);
    converter->Claim(slot);
}

void ResourceConverterState::SpeedUpSlot(std::size_t slot) {
    ResourceConverterEntity* converter = Converter();
    if (!converter || !World::Exists() || slot >= converter->Queue().size()) return;
    // A writable reference into the queue, since finishing the slot means setting its TimeLeft
    // below.
    ResourceConverterEntity::QueueItem& item = converter->converterQueue[slot];
    if (item.IsEmpty() || item.IsComplete()) return;
    const ItemType* sun = ItemType::HardCurrency();
    // The price follows the time left at this moment, so the same slot is priced anew on each
    // press.
    const int price = SpeedUpPrice(item.TimeLeft);
    Inventory& inventory = World::Instance()->Inventory;
    if (!sun) return;
    // Both popup callbacks are empty: buying the missing Suns leaves the slot running, and the
    // player has to ask for the speed-up again.
    if (!inventory.Contains(sun, price)) {
        // The popup sends a lack of Suns on to the shop.
        if (BuyWithHardCurrencyScreen* popup = BuyWithHardCurrencyScreen::Instance())
            popup->Offer("resource converter: " + SourceName(*converter) + ", speed up convert item: " + item.ItemType->Name(),
                        "", MonetizationHelper::GetMissingResources(sun, price), {}, {});
        return;
    }
    inventory.Remove(sun, price, SourceOf(*converter));
    // Writing TimeLeft directly goes round the converter's own methods, so the queue change has to
    // be announced by hand below.
    item.TimeLeft = 0.0f;
    Analytics::Service().DispatchResourceConverterSpeeded(SourceOf(*converter), item.ItemType);
    converter->QueueChangedSignal.Dispatch();
}

void ResourceConverterState::BuyExtraSlot() {
    ResourceConverterEntity* converter = Converter();
    if (!converter || !World::Exists() || converter->AvailableExtraSlots() <= 0) return;
    Inventory& inventory = World::Instance()->Inventory;
    const std::vector<ItemReward> cost = converter->ResourcesNeededToUpgrade();
    if (!inventory.Contains(cost)) {
        Refuse("UI/Label/NotEnoughResources");
        return OfferMissingSlotCost();
    }
    inventory.Remove(cost, ItemSource::Upgrade);
    // SlotCount is read before UnlockExtraSlot, so the event carries the count without the new
    // slot: going from 3 slots to 4 reports 3.
    Analytics::Service().DispatchResourceConverterSlotBought(SourceOf(*converter), converter->SlotCount());
    converter->UnlockExtraSlot();
    RefreshScreen();
}

// Reached only from BuyExtraSlot, which has already made sure the world exists; the loop below
// relies on that.
void ResourceConverterState::OfferMissingSlotCost() const {
    BuyWithHardCurrencyScreen* popup = BuyWithHardCurrencyScreen::Instance();
    const ResourceConverterEntity* converter = Converter();
    if (!popup || !converter) return;
    const ItemSource source = SourceOf(*converter);
    const int slots = converter->SlotCount();
    std::vector<ItemReward> missing;
    for (const ItemReward& item : converter->ResourcesNeededToUpgrade()) {
        const int held = World::Instance()->Inventory.GetAmount(item.GetItemType());
        // Only the shortfall is offered: needing 5 with 2 held lists 3, and an item held in full
        // is left out.
        if (held < item.Amount()) missing.emplace_back(item.GetItemType(), item.Amount() - held, ItemSource::Upgrade);
    }
    // Sent as soon as the offer is made, whatever the answer. The matching event for a missing
    // recipe waits for the popup's second callback instead.
    Analytics::Service().DispatchResourceConverterSlotNotBoughtInsufficientResources(source, slots, missing);
    // Buying the items buys no slot: the player presses the tile again.
    popup->Offer(
        SourceName(*converter) + "Slot", Localization::GetTranslation("UI/Screen/BuyWithHardCurrency/Description/Upgrade"),
        missing,
        [source, slots, missing] {
            Analytics::Service().DispatchResourceConverterSlotMissingResourcesBought(source, slots, missing);
            RefreshScreen();
        },
        RefreshScreen);
}

}  // namespace canopy
