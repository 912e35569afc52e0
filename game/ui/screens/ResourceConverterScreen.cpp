/*
 * Fills a converter's panel from its entity and turns presses and drops into signals, leaving the
 * queue and the inventory untouched. Show(entity) stores the entity, connects to its queue and to
 * the inventory, draws the tiles and then shows the panel. A queue change redraws recipes and
 * slots, an inventory change the recipes alone. The two containers made in Awake report new tiles
 * through callbacks, where each tile's own signals are wired. Awake has to come before the first
 * Show(entity), or the updates return with nothing drawn.
 */
#include "game/ui/screens/ResourceConverterScreen.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBinder.h"
#include "engine/ui/UiSystem.h"
#include "game/core/EventBus.h"
#include "game/core/RoutineHost.h"
#include "game/economy/ItemType.h"
#include "game/economy/ResourceConverterEntity.h"
#include "game/economy/ResourceConverterEntityType.h"
#include "game/services/Localization.h"
#include "game/ui/widgets/AnimatedButton.h"

namespace canopy {

// Works from the entity alone, so it can be called without a screen. Null entries and items not
// yet available are skipped, and an entity without a type gives an empty list.
std::vector<DraggableItemWidget::ContainerData> ResourceConverterScreen::AvailableRecipes(
    const ResourceConverterEntity& entity) {
    std::vector<DraggableItemWidget::ContainerData> recipes;
    const ResourceConverterEntityType* type = entity.ResourceConverterEntityType();
    if (!type) return recipes;
    for (const ItemType* item : type->PossibleItems) {
        if (!item || !item->IsAvailable()) continue;
        DraggableItemWidget::ContainerData data;
        data.ItemType = item;
        data.Duration = item->TimeToProduce;
        data.Requirements = item->ChildItems;
        recipes.push_back(std::move(data));
    }
    return recipes;
}

std::string ResourceConverterScreen::GetScreenName() const {
    const ResourceConverterEntityType* type = entity ? entity->ResourceConverterEntityType() : nullptr;
    // The part after the underscore is the translated title of the converter now held, so the name
    // changes with the entity. With no entity or no type it ends in the underscore.
    return std::string(ToString(ScreenName::RESOURCE_CONVERTER)) + "_" +
           (type ? Localization::GetTranslation(type->Title) : std::string());
}

void ResourceConverterScreen::BindNodes(engine::UiBinder& bind) {
    backgroundCloseButton = bind.Get<engine::Button>("Background");
    dropArea = bind.Get<engine::RectTransform>("DropArea");
    titleTextfield = bind.Get<engine::Text>("Panel/Title");
    slotItemTemplate = bind.Get<ResourceConverterSlotItem>("Panel/Slots/Slot");
    buySlotButton = bind.Get<AnimatedButton>("Panel/Slots/BuySlot");
    buySlotPriceTextField = bind.Get<engine::Text>("Panel/Slots/BuySlot/Price");
    scrollRect = bind.Get<engine::ScrollView>("Panel/Recipes");
    resourceItemTemplate = bind.Get<DraggableItemWidget>("Panel/Recipes/Content/Recipe");
}

// The containers are given the tile templates, so BindNodes must have filled those handles by the
// time they are built. The callbacks are set before any UpdateContainer call, so even the first
// tiles pass through them.
void ResourceConverterScreen::Awake() {
    AbstractScreen<ResourceConverterScreen>::Awake();
    slotConverterContainer = std::make_unique<SlotContainer>(slotItemTemplate.Get());
    slotConverterContainer->ItemAddedCallback = [this](ResourceConverterSlotItem* item) { OnSlotAdded(item); };
    buttonConnections += slotConverterContainer->ClickSignal.Connect(this, &ResourceConverterScreen::OnSlotClicked);
    resourceConverterContainer = std::make_unique<RecipeContainer>(resourceItemTemplate.Get());
    resourceConverterContainer->ItemAddedCallback = [this](DraggableItemWidget* item) { OnRecipeAdded(item); };
    resourceConverterContainer->ItemRemovedCallback = [this](DraggableItemWidget* item) { OnRecipeRemoved(item); };
    if (AnimatedButton* buy = buySlotButton.Get())
        buttonConnections += buy->OnClick.Connect([this] { BuySlotClickedSignal.Dispatch(); });
    if (engine::Button* background = backgroundCloseButton.Get())
        buttonConnections += background->onClick.Connect([this] { BackgroundClickedSignal.Dispatch(); });
}

// The new tile is taken to be in Items() already, so its index is the size less one: the third
// tile sees a size of 3 and becomes "Slot2".
void ResourceConverterScreen::OnSlotAdded(ResourceConverterSlotItem* item) {
    // "Slot0", "Slot1", ... in queue order, so scripts and tests find a slot.
    if (slotConverterContainer) item->GetSceneObject().SetName("Slot" + std::to_string(slotConverterContainer->Items().size() - 1));
    // A tile made during an update missed the loop at the top of UpdateSlots, so it gets its
    // converter here.
    item->SetConverter(entity);
    buttonConnections += item->SpeedUpClickSignal.Connect([this](std::size_t slot) { SlotSpeedUpClickedSignal.Dispatch(slot); });
}

void ResourceConverterScreen::OnRecipeAdded(DraggableItemWidget* item) {
    // Named after the product, so scripts and tests find the tile.
    if (const ItemType* product = item->ShownData().ItemType) item->GetSceneObject().SetName(product->Name());
    item->containerWhileDragged = &GetSceneObject();
    item->DroppedSignal.AddListener(this, &ResourceConverterScreen::OnItemDropped);
}

// Undoes the listener from OnRecipeAdded, so a tile that leaves the list no longer reports drops
// to this screen.
void ResourceConverterScreen::OnRecipeRemoved(DraggableItemWidget* item) {
    item->DroppedSignal.RemoveListener(this, &ResourceConverterScreen::OnItemDropped);
}

// The entity is held by plain pointer and not owned, so it must outlive its use here; hiding the
// panel does not clear it.
void ResourceConverterScreen::Show(ResourceConverterEntity& shown) {
    entity = &shown;
    const ResourceConverterEntityType* type = shown.ResourceConverterEntityType();
    if (engine::Text* title = titleTextfield.Get()) title->SetText(type ? Localization::GetTranslation(type->Title) : std::string());
    // Dropped before connecting again: if the panel goes from one converter to another without
    // being hidden, the first one's queue would otherwise go on refreshing it.
    shownConnections.Reset();
    shownConnections += shown.QueueChangedSignal.Connect([this] { Refresh(); });
    shownConnections += EventBus::InventoryChangedSignal.Connect([this] { UpdateAvailableItems(); });
    // Drawn before the base Show, so the panel comes up with this converter's tiles and not the
    // last one's.
    Refresh();
    Show();
}

void ResourceConverterScreen::Refresh() {
    UpdateAvailableItems();
    UpdateSlots();
}

// Rebuilds the recipe list, then sets each tile up again with the data it already shows. The
// second pass is there for the counts: spending an item can leave the list of recipes the same
// while the owned numbers differ.
void ResourceConverterScreen::UpdateAvailableItems() {
    if (!resourceConverterContainer || !entity) return;
    resourceConverterContainer->UpdateContainer(AvailableRecipes(*entity), false);
    // Owned counts are read at set-up; a tile in the finger's hold is left alone.
    for (DraggableItemWidget* tile : resourceConverterContainer->Items())
        if (!tile->IsDraggingSeed()) tile->Setup(tile->ShownData());
}

// A slot tile's data is just its index; the tile reads the contents from the queue itself. A queue
// of three gives 0, 1 and 2, whether or not those slots are filled.
void ResourceConverterScreen::UpdateSlots() {
    if (!slotConverterContainer || !entity) return;
    // Tiles kept from an earlier converter still point at that one, so they are moved over before
    // the container is updated.
    for (ResourceConverterSlotItem* item : slotConverterContainer->Items()) item->SetConverter(entity);
    std::vector<std::size_t> slots;
    for (std::size_t i = 0; i < entity->Queue().size(); ++i) slots.push_back(i);
    slotConverterContainer->UpdateContainer(slots, true);
    AnimatedButton* buy = buySlotButton.Get();
    if (!buy) return;
    // Hidden once the converter has no extra slots left to buy.
    buy->GetSceneObject().SetActive(entity->AvailableExtraSlots() > 0);
    // Always after the slot tiles.
    buy->GetSceneObject().SetSiblingIndex(static_cast<int>(buy->GetSceneObject().Parent()->Children().size()) - 1);
    // The label has room for one number, the amount of the first cost entry. The empty test guards
    // front(), and with no cost the label keeps its last text.
    const std::vector<ItemReward> cost = entity->ResourcesNeededToUpgrade();
    if (engine::Text* price = buySlotPriceTextField.Get(); price && !cost.empty())
        price->SetText(std::to_string(cost.front().Amount()));
}

void ResourceConverterScreen::OnSlotClicked(std::size_t slot) {
    // The index comes from a tile and is checked against the queue as it is now. The bounds test
    // must stay ahead of IsEmpty, which reads the slot.
    if (entity && slot < entity->Queue().size() && !entity->Queue()[slot].IsEmpty()) QueueSlotClickedSignal.Dispatch(slot);
}

// Listens to every recipe tile. A drop outside the area, or one without an item, ends here without
// a signal.
void ResourceConverterScreen::OnItemDropped(const ItemType* item, engine::Vector2 screenPosition) {
    const engine::RectTransform* area = dropArea.Get();
    if (item && area && area->ContainsScreenPoint(screenPosition)) ResourceDroppedSignal.Dispatch(item);
}

const std::vector<DraggableItemWidget*>& ResourceConverterScreen::RecipeTiles() const {
    // The getter returns a reference, so before Awake it needs a list that outlives the call; the
    // static empty one serves for that.
    static const std::vector<DraggableItemWidget*> none;
    return resourceConverterContainer ? resourceConverterContainer->Items() : none;
}

const std::vector<ResourceConverterSlotItem*>& ResourceConverterScreen::SlotTiles() const {
    static const std::vector<ResourceConverterSlotItem*> none;
    return slotConverterContainer ? slotConverterContainer->Items() : none;
}

bool ResourceConverterScreen::IsBuySlotShown() const {
    const AnimatedButton* buy = buySlotButton.Get();
    return buy && buy->GetSceneObject().ActiveSelf();
}

// Screen centre minus drop area centre, per axis: centres at (540, 960) and (540, 1300) give (0,
// -340). If either rectangle is missing the offset is zero.
engine::Vector2 ResourceConverterScreen::DropAreaScreenOffset() const {
    const engine::RectTransform* area = dropArea.Get();
    const engine::RectTransform* screen = GetComponent<engine::RectTransform>();
    if (!area || !screen) return engine::Vector2(0.0f);
    // Just shown: its rectangles are placed from this frame on.
    GetRuntime().Ui().LayoutNow();
    return screen->ScreenCenter() - area->ScreenCenter();
}

void ResourceConverterScreen::OnShow() {
    GetSceneObject().SetActive(true);
    // The lambda holds a copy of the handle instead of the screen, and asks it again when it runs
    // a frame later, so a scroll view gone by then is skipped. The huge step runs the list to its
    // edge, whatever its length.
    engine::Handle<engine::ScrollView> scroll = scrollRect;
    RoutineHost::DelayFrame([scroll] {
        if (engine::ScrollView* view = scroll.Get()) view->ScrollBy(engine::Vector2(0.0f, -1.0e6f));
    });
}

void ResourceConverterScreen::OnHide() {
    GetSceneObject().SetActive(false);
    // A hidden panel stops following the queue and the inventory. The next Show(entity) connects
    // again and redraws, so changes missed meanwhile are picked up.
    shownConnections.Reset();
}

}  // namespace canopy
