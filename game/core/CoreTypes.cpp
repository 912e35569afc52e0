/*
 * Enters the core's component classes and asset classes in the runtime's two registries, each
 * under a text name.
 */
#include "game/core/CoreTypes.h"

#include "engine/runtime/Runtime.h"
#include "game/core/AssetReferences.h"
#include "game/core/Enable60fps.h"
#include "game/core/OrderedSceneObject.h"
#include "game/core/PlatformMask.h"
#include "game/core/QualitySettingsManager.h"
#include "game/core/SceneObjectOrderer.h"
#include "game/core/WrenBuilderConfigurations.h"

namespace canopy {

void RegisterCoreTypes(engine::Runtime& runtime) {
    engine::ComponentRegistry& components = runtime.Components();
    // The text is what data files use and the template argument is the class behind it. Changing a
    // text cuts off files that still use the old one; renaming only the class does not.
    components.Register<QualitySettingsManager>("QualitySettingsManager");
    components.Register<Enable60fps>("Enable60fps");
    components.Register<SceneObjectOrderer>("SceneObjectOrderer");
    components.Register<OrderedSceneObject>("OrderedSceneObject");
    components.Register<PlatformMask>("PlatformMask");

    engine::AssetTypeRegistry& assets = runtime.AssetTypes();
    assets.Register<AssetReferences>("AssetReferences");
    assets.Register<WrenBuilder::WrenBuilderConfigurations>("WrenBuilderConfigurations");
}

}  // namespace canopy
