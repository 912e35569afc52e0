#pragma once
// Makes the creatures' views and assets known to the engine, so that scene and resource files can
// name them.

namespace engine {
class Runtime;
}

namespace canopy {

void RegisterCreatureTypes(engine::Runtime& runtime);

}  // namespace canopy
