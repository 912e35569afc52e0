#pragma once
// Makes the economy's assets known to the engine, so that scene and resource files can
// name them.

namespace engine {
class Runtime;
}

namespace canopy {

void RegisterEconomyTypes(engine::Runtime& runtime);

}  // namespace canopy
