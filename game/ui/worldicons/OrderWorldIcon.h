#pragma once
// The icon over an entity with an order: the ordered items in a bubble
// sized by their number. Each cell shows its item and a marker once the
// inventory holds enough of it or it is delivered.
//
// Nodes: "Bubble0" ... "Bubble<n-1>" (bubble k laid out with k+1 cells
// "Item<i>", each with "Glyph", "Amount" and "Check"). An order of more
// items than the largest bubble shows its first items.

#include <memory>
#include <vector>

#include "engine/scene/Object.h"
#include "game/ui/lists/AnimatedButtonContainerItem.h"
#include "game/ui/worldicons/IWorldIcon.h"

namespace engine {
class SceneObject;
}

namespace canopy {

class Order;
class OrderItem;

class OrderWorldIcon : public AnimatedButtonContainerItem<Order*>, public IWorldIcon {
public:
    WorldIconType worldIconType = WorldIconType::Order;
    engine::Handle<engine::SceneObject> target;

    void SetPosition(engine::SceneObject* targetObject);
    void NameAfterCustomers(const engine::SceneObject* targetObject);
    void SetIsVisible(bool visible) { GetSceneObject().SetActive(visible); }
    // The index of the shown bubble; -1 when none is.
    int ShownBubble() const;

    void OnSetup(Order* const& order) override;
    void OnDispose() override {}

    WorldIconType GetWorldIconType() const override { return worldIconType; }
    engine::SceneObject& IconObject() override { return GetSceneObject(); }
    engine::Vector3 GetTargetPosition() const override;
    void UpdateIconVisibility(WorldIconType visibleIconTypes) override;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Update() override;
    void LateUpdate() override;

private:
    struct Cell {
        engine::Handle<engine::SceneObject> check;
        std::weak_ptr<OrderItem> item;
    };
    void Bind();

    std::vector<engine::Handle<engine::SceneObject>> bubbles;
    std::vector<Cell> cells;
};

}  // namespace canopy
