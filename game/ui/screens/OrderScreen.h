#pragma once
// The order panel: who asks (the character's portrait and the order text),
// one row per line of the order, and what it pays (experience, and the item
// reward of an orderer building). The screen only shows the order and
// raises its signals; the order state delivers, refuses and completes.
//
// Nodes: Background and Panel/CloseButton (both close), Panel/Portrait
// (with Glyph), Panel/Description, Panel/Items/Content with the hidden row
// Panel/Items/Content/Item (an OrderScreenItem; rows are named after their
// item), Panel/Rewards/Experience and Panel/Rewards/Item (shown only for an
// item reward), each with Icon and Amount.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/ConnectionGroup.h"
#include "engine/core/ScopedConnection.h"
#include "engine/scene/Object.h"
#include "game/core/Signal.h"
#include "game/ui/lists/AnimatedButtonContainer.h"
#include "game/ui/screens/AbstractScreen.h"
#include "game/ui/screens/OrderScreenItem.h"

namespace engine {
class Text;
class UiImage;
}  // namespace engine

namespace canopy {

class AnimatedButton;
class ItemType;
class Order;
class OrderItem;

class OrderScreen : public AbstractScreen<OrderScreen> {
public:
    using ItemContainer = AnimatedButtonContainer<OrderScreenItem, OrderItem*>;

    Signal<> CloseClickedSignal;
    Signal<OrderItem*> DeliverClickedSignal;
    Signal<const ItemType*> FindResourceClickedSignal;

    // The order shown; the order state sets it, then refreshes.
    Order* currentOrder = nullptr;

    void Show(Order* order);
    using AbstractScreen<OrderScreen>::Show;
    void Refresh() override;

    const std::vector<OrderScreenItem*>& Rows() const;
    bool ShowsItemReward() const;
    std::string ExperienceText() const;

    ScreenCategory GetScreenCategory() const override { return ScreenCategory::GENERAL; }
    // "ORDER_" and the title of the ordering entity's type.
    std::string GetScreenName() const override;

protected:
    void BindNodes(engine::UiBinder& bind) override;
    void Awake() override;
    void OnDestroy() override;
    void OnShow() override { GetSceneObject().SetActive(true); }
    void OnHide() override { GetSceneObject().SetActive(false); }

private:
    void OnRowAdded(OrderScreenItem* row);
    void ForwardFindClicks();
    void RefreshRewards();
    void RefreshDescription();
    void OnCloseClicked() { CloseClickedSignal.Dispatch(); }
    void OnItemClicked(OrderItem* item) { DeliverClickedSignal.Dispatch(item); }
    void OnFindClicked(const ItemType* item) { FindResourceClickedSignal.Dispatch(item); }

    engine::Handle<AnimatedButton> backgroundButton;
    engine::Handle<AnimatedButton> closeButton;
    engine::Handle<OrderScreenItem> itemTemplate;
    engine::Handle<engine::UiImage> descriptionImage;
    engine::Handle<engine::Text> descriptionText;
    engine::Handle<engine::UiImage> experienceImage;
    engine::Handle<engine::Text> experienceAmount;
    engine::Handle<engine::SceneObject> itemRewardContainer;
    engine::Handle<engine::UiImage> itemRewardImage;
    engine::Handle<engine::Text> itemRewardAmount;
    std::unique_ptr<ItemContainer> itemContainer;
    std::unordered_map<OrderScreenItem*, engine::ScopedConnection> findClicks;
    engine::ConnectionGroup buttonClicks;
};

}  // namespace canopy
