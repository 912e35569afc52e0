#pragma once
// Makes the services' assets and components known to the engine, so that resource files can
// name them.

namespace engine {
class Runtime;
}

namespace canopy {

void RegisterServiceTypes(engine::Runtime& runtime);

}  // namespace canopy
