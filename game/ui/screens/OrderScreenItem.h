#pragma once
// One line of the order screen: the item's icon, "owned/needed" (soft red
// while short), the deliver button (the row's own button), a find button
// while short, and a check mark once the line is delivered. When its line
// is delivered the items seem to drop from the row into the world.
//
// Nodes below the row: Icon (with Glyph), Amount, Deliver (AnimatedButton),
// Find (AnimatedButton), Check, DropLocator (optional; else the row itself).

#include "engine/core/Math.h"
#include "engine/core/ScopedConnection.h"
#include "engine/scene/Object.h"
#include "game/core/Signal.h"
#include "game/ui/lists/AnimatedButtonContainerItem.h"

namespace engine {
class Text;
class UiImage;
}  // namespace engine

namespace canopy {

class ItemType;
class OrderItem;

class OrderScreenItem : public AnimatedButtonContainerItem<OrderItem*> {
public:
    // Dark green on the panel, and a soft red while the backpack is short.
    static constexpr engine::Vector4 SUFFICIENT_COLOR{0.12f, 0.30f, 0.17f, 1.0f};
    static constexpr engine::Vector4 INSUFFICIENT_COLOR{0.80f, 0.33f, 0.29f, 1.0f};

    Signal<const ItemType*> FindResourceClickedSignal;

    void OnSetup(OrderItem* const& item) override;
    void OnDispose() override;

    std::string AmountText() const;
    engine::Vector4 AmountColor() const;

protected:
    void OnDestroy() override;

private:
    void Bind();
    void OnFindResourceButtonClicked();
    void OnItemCompleted();

    bool bound = false;
    engine::Handle<engine::UiImage> icon;
    engine::Handle<engine::Text> amount;
    engine::Handle<engine::SceneObject> deliver;
    engine::Handle<AnimatedButton> findButton;
    engine::Handle<engine::SceneObject> checkmark;
    engine::Handle<engine::SceneObject> dropLocator;
    engine::ScopedConnection itemCompleted;
    engine::ScopedConnection findClick;
};

}  // namespace canopy
