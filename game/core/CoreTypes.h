#pragma once
// Makes the core's components and assets known to the engine, so that scene and resource files can
// name them.

namespace engine {
class Runtime;
}

namespace canopy {

void RegisterCoreTypes(engine::Runtime& runtime);

}  // namespace canopy
