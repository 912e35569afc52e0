#pragma once
// Registers the developer tools' components (debug builds only).

namespace engine {
class Runtime;
}

namespace canopy {

void RegisterDebugTypes(engine::Runtime& runtime);

}  // namespace canopy
