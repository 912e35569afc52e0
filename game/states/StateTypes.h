#pragma once
// Makes the interaction states known to the engine, so that scene and resource files can
// name them.

namespace engine {
class Runtime;
}

namespace canopy {

void RegisterStateTypes(engine::Runtime& runtime);

}  // namespace canopy
