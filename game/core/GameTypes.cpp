#include "game/core/GameTypes.h"

#include "engine/runtime/Runtime.h"
#include "game/core/AssetReferences.h"
#include "game/core/Enable60fps.h"
#include "game/core/GameInitializer.h"
#include "game/core/OrderedSceneObject.h"
#include "game/core/PlatformMask.h"
#include "game/core/QualitySettingsManager.h"
#include "game/core/SceneObjectOrderer.h"
#include "game/core/WrenBuilderConfigurations.h"
#include "game/dialogs/TriggerDialogComponent.h"
#include "game/economy/HardCurrencyBalancing.h"
#include "game/economy/ItemType.h"
#include "game/states/GameFSM.h"
#include "game/ui/FadeScreen.h"

namespace canopy {

void RegisterGameTypes(engine::Runtime& runtime) {
    engine::ComponentRegistry& components = runtime.Components();
    components.Register<GameInitializer>("GameInitializer");
    components.Register<QualitySettingsManager>("QualitySettingsManager");
    components.Register<Enable60fps>("Enable60fps");
    components.Register<GameFSM>("GameFSM");
    components.Register<FadeScreen>("FadeScreen");
    components.Register<TriggerDialogComponent>("TriggerDialogComponent");
    components.Register<SceneObjectOrderer>("SceneObjectOrderer");
    components.Register<OrderedSceneObject>("OrderedSceneObject");
    components.Register<PlatformMask>("PlatformMask");

    engine::AssetTypeRegistry& assets = runtime.AssetTypes();
    assets.Register<AssetReferences>("AssetReferences");
    assets.Register<HardCurrencyBalancing>("HardCurrencyBalancing");
    assets.Register<ItemType>("ItemType");
    assets.Register<WrenBuilder::WrenBuilderConfigurations>("WrenBuilderConfigurations");
}

}  // namespace canopy
