#pragma once
// Makes the world's views and their parts known to the engine, so that scene and resource files can
// name them.

namespace engine {
class Runtime;
}

namespace canopy {

void RegisterViewTypes(engine::Runtime& runtime);

}  // namespace canopy
