#pragma once
// The fill of one inventory pool, anywhere in the interface: a bar and
// "occupied/max". Changes are counted one unit at a time after a short
// pause, so a pickup's arrival reads as filling up; several changes count
// side by side.
//
// Fields: inventoryType (the pool's name). Nodes below its object: Fill (a
// filled image), Text.

#include <string>

#include "engine/core/ConnectionGroup.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/economy/Inventory.h"

namespace engine {
class Text;
class UiImage;
}  // namespace engine

namespace canopy {

class ItemType;

class InventorySizeWidget : public engine::Component {
public:
    static constexpr float START_DELAY = 0.25f;
    static constexpr float STEP_DELAY = 0.05f;

    Inventory::InventoryType inventoryType = Inventory::InventoryType::Backpack;

    int Occupied() const { return occupied; }
    int MaxSize() const { return maxSize; }
    std::string Text() const;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Start() override;
    void OnDestroy() override { inventorySignals.Reset(); }

private:
    void Refresh();
    void OnMaxSizeChanged(Inventory::InventoryType pool);
    void OnInventoryChanged(const ItemType* type, int amount);
    engine::Routine Count(int amount);

    int occupied = 0;
    int maxSize = 0;
    engine::Handle<engine::UiImage> fillImage;
    engine::Handle<engine::Text> text;
    engine::ConnectionGroup inventorySignals;
};

}  // namespace canopy
