#include "game/services/CloudSave.h"

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "game/services/ServiceWait.h"

namespace canopy {

void CloudSave::Initialize() {
    engine::Log::Info("Cloudsave.Initialize called");
    if (initialized || initializing) {
        engine::Log::Info("Cloudsave.Initialize halted because it was already initialized or was initializing");
        return;
    }
    initializing = true;
    initialized = true;
    initializing = false;
    engine::Log::Info("Cloudsave.Initialize done");
}

engine::WaitUntil CloudSave::WaitForCloudsaveInitialization() {
    return WaitForReadyOrTimeout([] { return initialized; });
}

}  // namespace canopy
