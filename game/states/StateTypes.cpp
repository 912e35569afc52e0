/*
 * Sets up two links at the start of the program: the buy-with-hard-currency popup gets a function
 * that leads from an item to a state change, and the engine's component registry gets the state
 * machine with its interaction states, each under a string equal to its class name. Both go
 * through the one function here, which keeps no state of its own. The popup's code can thus reach
 * a state through a plain function, without knowing the machine.
 */
#include "game/states/StateTypes.h"

#include "engine/runtime/Runtime.h"
#include "game/economy/ItemType.h"
#include "game/states/AchievementState.h"
#include "game/states/DefaultState.h"
#include "game/states/EcoState.h"
#include "game/states/GameFSM.h"
#include "game/states/FindItemProducerState.h"
#include "game/states/FruitTreeState.h"
#include "game/states/DecorationPlacementState.h"
#include "game/states/DecorationState.h"
#include "game/states/InventoryState.h"
#include "game/states/EncyclopediaState.h"
#include "game/states/SpotAnimalState.h"
#include "game/states/AnimalReturnedState.h"
#include "game/states/SettingsState.h"
#include "game/states/PioneerTreeState.h"
#include "game/states/RetireTreeState.h"
#include "game/states/WaterState.h"
#include "game/states/WaterTreeState.h"
#include "game/states/LevelUpState.h"
#include "game/states/OrderState.h"
#include "game/states/QuestRequirementLocationState.h"
#include "game/states/QuestState.h"
#include "game/states/QuestUnlockedState.h"
#include "game/states/RaidCompleteState.h"
#include "game/states/RaidFailState.h"
#include "game/states/RaidNodeCompleteState.h"
#include "game/states/RaidNodeStatusState.h"
#include "game/states/RaidStartState.h"
#include "game/states/ResourceConverterState.h"
#include "game/states/StoreState.h"
#include "game/states/SeedState.h"
#include "game/states/UnlockFactState.h"
#include "game/ui/screens/BuyWithHardCurrencyScreen.h"

namespace canopy {

// The popup's hook is a static member, so one assignment serves the popup wherever it is opened,
// and a second call replaces the first hook. The lambda captures nothing, so it does not depend on
// the runtime passed in here.
void RegisterStateTypes(engine::Runtime& runtime) {
    // The popup's find buttons lead to the item's producer.
    BuyWithHardCurrencyScreen::FindResource = [](const ItemType* item) {
        // The machine is looked up at each call instead of being held, so the hook never keeps a
        // pointer to a machine that has ended; with none, the request is dropped. The item travels
        // on as the state's parameter.
        if (GameFSM* fsm = GameFSM::Instance()) fsm->GotoState<FindItemProducerState>(item);
    };
    // Bound by reference, so that the entries below land in the runtime's own registry and not in
    // a copy.
    engine::ComponentRegistry& components = runtime.Components();
    components.Register<GameFSM>("GameFSM");
    // The string is independent of the C++ name: renaming a class does not change what files refer
    // to, while changing the string breaks the files that use it. A new state that files should
    // name needs its own entry here.
    components.Register<DefaultState>("DefaultState");
    components.Register<DecorationState>("DecorationState");
    components.Register<DecorationPlacementState>("DecorationPlacementState");
    components.Register<LevelUpState>("LevelUpState");
    components.Register<EcoState>("EcoState");
    components.Register<QuestState>("QuestState");
    components.Register<QuestUnlockedState>("QuestUnlockedState");
    components.Register<FindItemProducerState>("FindItemProducerState");
    components.Register<QuestRequirementLocationState>("QuestRequirementLocationState");
    components.Register<SeedState>("SeedState");
    components.Register<ResourceConverterState>("ResourceConverterState");
    components.Register<WaterTreeState>("WaterTreeState");
    components.Register<FruitTreeState>("FruitTreeState");
    components.Register<PioneerTreeState>("PioneerTreeState");
    components.Register<RetireTreeState>("RetireTreeState");
    components.Register<WaterState>("WaterState");
    components.Register<InventoryState>("InventoryState");
    components.Register<StoreState>("StoreState");
    components.Register<OrderState>("OrderState");
    components.Register<UnlockFactState>("UnlockFactState");
    components.Register<AchievementState>("AchievementState");
    components.Register<EncyclopediaState>("EncyclopediaState");
    components.Register<SpotAnimalState>("SpotAnimalState");
    components.Register<RaidStartState>("RaidStartState");
    components.Register<RaidNodeStatusState>("RaidNodeStatusState");
    components.Register<RaidNodeCompleteState>("RaidNodeCompleteState");
    components.Register<RaidCompleteState>("RaidCompleteState");
    components.Register<RaidFailState>("RaidFailState");
    components.Register<AnimalReturnedState>("AnimalReturnedState");
    components.Register<SettingsState>("SettingsState");
}

}  // namespace canopy
