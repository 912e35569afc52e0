/*
 * Shows the check mark from the orders of the entity it was set up with, and hides it without one.
 */
#include "game/ui/utilitybar/UtilityBarWidgetOrdererItem.h"

#include "game/economy/OrdererEntity.h"
#include "game/ui/utilitybar/UtilityBarWidgetWorldOrderItem.h"

namespace canopy {

void UtilityBarWidgetOrdererItem::Refresh() {
    ShowNode(GetSceneObject(), "Button/Checkmark", Data && UtilityBarWidgetWorldOrderItem::AnyCanBeFilled(Data->Orders()));
}

}  // namespace canopy
