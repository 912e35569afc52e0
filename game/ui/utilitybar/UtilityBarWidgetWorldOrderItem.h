#pragma once
// The animals' orders, one button placed in the scene: a check mark while
// one of them can be filled. It is never set up; presses go to the bar.
//
// Nodes below the button: Button/Checkmark.

#include <memory>
#include <vector>

#include "game/ui/lists/AnimatedButtonContainerItem.h"
#include "game/ui/utilitybar/IUtilityBarWidgetItem.h"

namespace canopy {

class Order;

class UtilityBarWidgetWorldOrderItem : public AnimatedButtonContainerItem<Order*>, public IUtilityBarWidgetItem {
public:
    int Priority() const override { return 2000; }

    static bool AnyCanBeFilled(const std::vector<std::shared_ptr<Order>>& orders);

    void OnSetup(Order* const& /*order*/) override {}
    void OnDispose() override {}
    void Refresh(const std::vector<std::shared_ptr<Order>>& activeOrders);
    bool IsCheckmarkShown() const { return IsNodeShown(GetSceneObject(), "Button/Checkmark"); }
};

}  // namespace canopy
