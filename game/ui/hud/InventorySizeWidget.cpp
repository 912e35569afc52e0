/*
 * Keeps its own running count of one pool's occupied space and draws it as a bar and text. Start
 * reads the true numbers once; after that the count moves only by the amounts the change signal
 * carries, played out by Count routines. The maximum is instead read again from the inventory
 * whenever its signal names this pool.
 */
#include "game/ui/hud/InventorySizeWidget.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBinder.h"
#include "engine/ui/UiImage.h"
#include "game/economy/ItemType.h"
#include "game/world/World.h"

namespace canopy {

void InventorySizeWidget::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.ReadName(fields, "inventoryType", inventoryType, &Inventory::InventoryTypeFromString, "inventory type");
}

void InventorySizeWidget::Start() {
    engine::UiBinder bind(GetSceneObject());
    fillImage = bind.Get<engine::UiImage>("Fill");
    text = bind.Get<engine::Text>("Text");
    const auto& world = World::Instance();
    if (!world) return;
    Inventory& inventory = world->Inventory;
    inventorySignals += inventory.InventoryChangedSignal.Connect(this, &InventorySizeWidget::OnInventoryChanged);
    inventorySignals += inventory.MaxSizeChanged.Connect(this, &InventorySizeWidget::OnMaxSizeChanged);
    occupied = inventory.GetSpaceOccupied(inventoryType);
    maxSize = inventory.GetMaxSize(inventoryType);
    Refresh();
}

std::string InventorySizeWidget::Text() const {
    // Only the shown text is floored at zero; the stored count keeps its value, so steps still to
    // come add up.
    return std::to_string(std::max(0, occupied)) + "/" + std::to_string(maxSize);
}

void InventorySizeWidget::Refresh() {
    // A maximum of 0 gives an empty bar instead of a division by zero; 5 of 20 gives 0.25.
    if (engine::UiImage* fill = fillImage.Get())
        fill->SetFillAmount(maxSize > 0 ? static_cast<float>(occupied) / static_cast<float>(maxSize) : 0.0f);
    if (engine::Text* label = text.Get()) label->SetText(Text());
}

void InventorySizeWidget::OnMaxSizeChanged(Inventory::InventoryType pool) {
    if (pool != inventoryType) return;
    if (const auto& world = World::Instance()) maxSize = world->Inventory.GetMaxSize(inventoryType);
    Refresh();
}

void InventorySizeWidget::OnInventoryChanged(const ItemType* type, int amount) {
    if (type && type->InventoryType == inventoryType && amount != 0) StartRoutine(Count(amount));
}

engine::Routine InventorySizeWidget::Count(int amount) {
    const int step = amount > 0 ? 1 : -1;
    co_await engine::WaitForSeconds{START_DELAY};
    // The remainder walks to zero from either side: -3 takes three steps of -1, at about 0.25,
    // 0.30 and 0.35 seconds.
    for (int left = amount; left != 0; left -= step) {
        // Running routines share this count and each adds only its own steps, so +3 and -1
        // together end at +2.
        occupied += step;
        Refresh();
        co_await engine::WaitForSeconds{STEP_DELAY};
    }
}

}  // namespace canopy
