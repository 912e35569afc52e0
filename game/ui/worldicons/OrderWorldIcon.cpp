/*
 * Shows an order as one bubble of item cells. Setup binds the bubbles, picks one by the number of
 * items, fills its cells and keeps each cell's check node together with its item; the per-frame
 * update then walks that short list and does not read the order again. The target comes separately
 * through SetPosition, and until it is given the icon is placed for the world origin. The late
 * update places the icon anew from the target's current position.
 */
#include "game/ui/worldicons/OrderWorldIcon.h"

#include <algorithm>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/economy/ItemType.h"
#include "game/economy/Order.h"
#include "game/economy/OrderItem.h"
#include "game/ui/widgets/ItemIconStyle.h"
#include "game/views/EntityView.h"
#include "game/ui/worldicons/IconGlyph.h"
#include "game/ui/worldicons/WorldPointPlacement.h"

namespace canopy {

void OrderWorldIcon::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    AnimatedButtonContainerItem<Order*>::ReadFields(fields, context);
    // The enum is read through an int that starts from the present kind, so a value Read leaves
    // untouched survives the cast back.
    int kind = static_cast<int>(worldIconType);
    context.Read(fields, "worldIconType", kind);
    worldIconType = static_cast<WorldIconType>(kind);
}

// Collects bubbles up to the first missing number, so a gap hides the ones after it. Once any
// bubble is held, later setups skip the search.
void OrderWorldIcon::Bind() {
    if (!bubbles.empty()) return;
    for (int k = 0;; ++k) {
        engine::SceneObject* bubble = GetSceneObject().FindByPath("Bubble" + std::to_string(k));
        if (!bubble) break;
        bubbles.emplace_back(bubble);
    }
}

void OrderWorldIcon::OnSetup(Order* const& order) {
    Bind();
    // Cells of the former order must go first, or Update would keep switching check marks for its
    // items.
    cells.clear();
    const std::size_t count = order ? order->Items.size() : 0;
    // Three items with four bubbles give index 2, the bubble of three cells; six items are clamped
    // to 3. No items, or no order, give 0. The -1 matches no bubble and keeps std::clamp from
    // getting an upper bound below its lower one.
    const int shown = bubbles.empty() ? -1
                                      : std::clamp(static_cast<int>(count) - 1, 0, static_cast<int>(bubbles.size()) - 1);
    for (std::size_t k = 0; k < bubbles.size(); ++k) {
        engine::SceneObject* bubble = bubbles[k].Get();
        if (!bubble) continue;
        bubble->SetActive(static_cast<int>(k) == shown);
        if (static_cast<int>(k) != shown) continue;
        for (std::size_t i = 0; i < count; ++i) {
            engine::SceneObject* cell = bubble->FindByPath("Item" + std::to_string(i));
            if (!cell) break;
            // A null item still takes up its cell, with an empty sprite name and an empty amount,
            // so the later items keep their places.
            const std::shared_ptr<OrderItem>& item = order->Items[i];
            const std::string sprite = item && item->ItemType ? item->ItemType->Sprite : std::string();
            engine::SceneObject* glyph = cell->FindByPath("Glyph");
            ItemIconStyle::ShowGlyph(cell->GetComponent<engine::UiImage>(),
                                     glyph ? glyph->GetComponent<engine::Text>() : nullptr, sprite, IconGlyph::Of(sprite));
            if (engine::SceneObject* node = cell->FindByPath("Amount"))
                if (auto* text = node->GetComponent<engine::Text>()) text->SetText(item ? std::to_string(item->Amount) : "");
            // The cell refers to the item weakly, so the icon does not keep it alive; Update skips
            // the cell once the item is gone.
            cells.push_back({engine::Handle<engine::SceneObject>(cell->FindByPath("Check")), item});
        }
    }
    // Sets the check marks at once instead of waiting for the next frame.
    Update();
}

// Asks the bubbles for their active flag instead of remembering an index, so before the first
// setup, with no bubbles bound, the answer is -1.
int OrderWorldIcon::ShownBubble() const {
    for (std::size_t k = 0; k < bubbles.size(); ++k)
        if (const engine::SceneObject* bubble = bubbles[k].Get(); bubble && bubble->ActiveSelf()) return static_cast<int>(k);
    return -1;
}

// Polled, so a mark can go off again while the item is not completed and CanComplete turns false;
// a completed item keeps its mark.
void OrderWorldIcon::Update() {
    for (const Cell& cell : cells) {
        engine::SceneObject* check = cell.check.Get();
        const std::shared_ptr<OrderItem> item = cell.item.lock();
        if (check && item) check->SetActive(item->IsCompleted || item->CanComplete());
    }
}

void OrderWorldIcon::SetPosition(engine::SceneObject* targetObject) {
    target = targetObject;
    NameAfterCustomers(targetObject);
    WorldPointPlacement::Place(GetSceneObject(), GetTargetPosition());
}

void OrderWorldIcon::NameAfterCustomers(const engine::SceneObject* targetObject) {
    // "OrderIcon_Restaurant_Customers0": the building and the group the icon
    // stands over, so scripts and tests find it.
    const engine::SceneObject* group = targetObject ? targetObject->Parent() : nullptr;
    // The climb starts at the group itself and ends at the nearest object with an EntityView.
    // Without one, or without a target, the icon keeps its name.
    const engine::SceneObject* building = group;
    while (building && !building->GetComponent<EntityView>()) building = building->Parent();
    if (group && building) GetSceneObject().SetName("OrderIcon_" + building->Name() + "_" + group->Name());
}

engine::Vector3 OrderWorldIcon::GetTargetPosition() const {
    const engine::SceneObject* object = target.Get();
    return object ? object->WorldPosition() : engine::Vector3(0.0f);
}

void OrderWorldIcon::UpdateIconVisibility(WorldIconType visibleIconTypes) {
    GetSceneObject().SetActive(Intersects(visibleIconTypes, worldIconType));
}

void OrderWorldIcon::LateUpdate() { WorldPointPlacement::Place(GetSceneObject(), GetTargetPosition()); }

}  // namespace canopy
