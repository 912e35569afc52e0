#pragma once
// The kitchen's panel (any resource converter's): its slots in a row with
// their countdowns and finished products, the buy-slot tile after them, and
// the recipes the player has unlocked as draggable tiles (named after their
// product) showing their inputs, owned over needed, and their time. A
// recipe dropped on the drop area, a slot or its speed-up pressed, the
// buy-slot tile or the background pressed each raise a signal; the
// converter state does the work.
//
// Nodes below the screen: Background (an engine button), DropArea, Panel
// with Title, Slots (a row) with Slot (the hidden slot tile) and BuySlot
// (an AnimatedButton with Price), and Recipes (the scroll view) with
// Content/Recipe (the hidden tile, a DraggableItemWidget).

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ConnectionGroup.h"
#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "game/core/Signal.h"
#include "game/ui/lists/AnimatedButtonContainer.h"
#include "game/ui/lists/Listwright/FastContainer.h"
#include "game/ui/screens/AbstractScreen.h"
#include "game/ui/screens/ResourceConverterSlotItem.h"
#include "game/ui/widgets/DraggableItemWidget.h"

namespace engine {
class Button;
class RectTransform;
class ScrollView;
class Text;
}  // namespace engine

namespace canopy {

class AnimatedButton;
class ResourceConverterEntity;

class ResourceConverterScreen : public AbstractScreen<ResourceConverterScreen> {
public:
    using RecipeContainer = Listwright::FastContainer<DraggableItemWidget, DraggableItemWidget::ContainerData>;
    using SlotContainer = AnimatedButtonContainer<ResourceConverterSlotItem, std::size_t>;

    // The slot index, for a slot holding an item.
    Signal<std::size_t> QueueSlotClickedSignal;
    Signal<std::size_t> SlotSpeedUpClickedSignal;
    Signal<const ItemType*> ResourceDroppedSignal;
    Signal<> BuySlotClickedSignal;
    Signal<> BackgroundClickedSignal;

    // One tile per product of the converter the player has unlocked, in the
    // type's order: its recipe and production time.
    static std::vector<DraggableItemWidget::ContainerData> AvailableRecipes(const ResourceConverterEntity& entity);

    void Show(ResourceConverterEntity& entity);
    using AbstractScreen<ResourceConverterScreen>::Show;
    void Refresh() override;
    ResourceConverterEntity* Entity() const { return entity; }
    void OnItemDropped(const ItemType* item, engine::Vector2 screenPosition);
    const std::vector<DraggableItemWidget*>& RecipeTiles() const;
    const std::vector<ResourceConverterSlotItem*>& SlotTiles() const;
    bool IsBuySlotShown() const;
    // From the drop area to the screen's centre, in screen pixels: where the
    // camera puts the converter, above the panel.
    engine::Vector2 DropAreaScreenOffset() const;

    ScreenCategory GetScreenCategory() const override { return ScreenCategory::GENERAL; }
    std::string GetScreenName() const override;

protected:
    void BindNodes(engine::UiBinder& bind) override;
    void Awake() override;
    void OnShow() override;
    void OnHide() override;

private:
    void UpdateAvailableItems();
    void UpdateSlots();
    void OnRecipeAdded(DraggableItemWidget* item);
    void OnRecipeRemoved(DraggableItemWidget* item);
    void OnSlotAdded(ResourceConverterSlotItem* item);
    void OnSlotClicked(std::size_t slot);

    engine::Handle<engine::ScrollView> scrollRect;
    engine::Handle<DraggableItemWidget> resourceItemTemplate;
    engine::Handle<ResourceConverterSlotItem> slotItemTemplate;
    engine::Handle<AnimatedButton> buySlotButton;
    engine::Handle<engine::Text> titleTextfield;
    engine::Handle<engine::Text> buySlotPriceTextField;
    engine::Handle<engine::RectTransform> dropArea;
    engine::Handle<engine::Button> backgroundCloseButton;
    std::unique_ptr<SlotContainer> slotConverterContainer;
    std::unique_ptr<RecipeContainer> resourceConverterContainer;
    ResourceConverterEntity* entity = nullptr;
    // The entity's and the inventory's, while shown; the buttons', always.
    engine::ConnectionGroup shownConnections;
    engine::ConnectionGroup buttonConnections;
};

}  // namespace canopy
