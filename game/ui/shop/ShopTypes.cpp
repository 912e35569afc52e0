/*
 * Ties each component class to the text name the runtime's registry knows it by. Authored data
 * names its component in "$type", as the god ray widget's does, so a string changed here must
 * change in that data as well.
 */
#include "game/ui/shop/ShopTypes.h"

#include "engine/runtime/Runtime.h"
#include "game/ui/screens/HardCurrencyRestoreScreen.h"
#include "game/ui/shop/IAPThankScreen.h"
#include "game/ui/shop/ShopScreen.h"
#include "game/ui/shop/ShopScreenGodRayWidget.h"
#include "game/ui/shop/ShopScreenItem.h"
#include "game/ui/shop/ShopScreenItemComponent.h"

namespace canopy {

void RegisterShopTypes(engine::Runtime& runtime) {
    engine::ComponentRegistry& components = runtime.Components();
    components.Register<ShopScreen>("ShopScreen");
    components.Register<ShopScreenItem>("ShopScreenItem");
    components.Register<ShopScreenItemComponent>("ShopScreenItemComponent");
    components.Register<ShopScreenGodRayWidget>("ShopScreenGodRayWidget");
    components.Register<IAPThankScreen>("IAPThankScreen");
    components.Register<HardCurrencyRestoreScreen>("HardCurrencyRestoreScreen");
}

}  // namespace canopy
