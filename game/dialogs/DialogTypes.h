#pragma once
// Makes the dialog components known to the engine, so that scene and resource files can
// name them.

namespace engine {
class Runtime;
}

namespace canopy {

void RegisterDialogTypes(engine::Runtime& runtime);

}  // namespace canopy
