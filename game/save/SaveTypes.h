#pragma once
// Makes the save's components known to the engine, so that scene and resource files can
// name them.

namespace engine {
class Runtime;
}

namespace canopy {

void RegisterSaveTypes(engine::Runtime& runtime);

}  // namespace canopy
