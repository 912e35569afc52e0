#include "game/debug/DebugTypes.h"

#include "engine/runtime/Runtime.h"
#include "game/debug/TakeScreenshot.h"
#include "game/debug/UIKitDemo.h"

namespace canopy {

void RegisterDebugTypes(engine::Runtime& runtime) {
    engine::ComponentRegistry& components = runtime.Components();
    components.Register<TakeScreenshot>("TakeScreenshot");
    components.Register<UIKitDemo>("UIKitDemo");
}

}  // namespace canopy
