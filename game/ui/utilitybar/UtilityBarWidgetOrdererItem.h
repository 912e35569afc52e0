#pragma once
// The restaurant's or the medicine hut's button, placed in the scene: a
// check mark while one of the orderer's orders can be filled.
//
// Nodes below the button: Button/Checkmark.

#include "game/ui/lists/AnimatedButtonContainerItem.h"
#include "game/ui/utilitybar/IUtilityBarWidgetItem.h"

namespace canopy {

class OrdererEntity;

class UtilityBarWidgetOrdererItem : public AnimatedButtonContainerItem<OrdererEntity*>, public IUtilityBarWidgetItem {
public:
    int Priority() const override { return 3000; }

    void OnSetup(OrdererEntity* const& /*orderer*/) override {}
    void OnDispose() override {}
    void Refresh();
    bool IsCheckmarkShown() const { return IsNodeShown(GetSceneObject(), "Button/Checkmark"); }
};

}  // namespace canopy
