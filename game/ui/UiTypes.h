#pragma once
// Makes the interface's screens, widgets and world icons known to the engine, so that scene and resource files can
// name them.

namespace engine {
class Runtime;
}

namespace canopy {

void RegisterUiTypes(engine::Runtime& runtime);

}  // namespace canopy
