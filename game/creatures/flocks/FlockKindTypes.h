#pragma once
// Registers the bird, fish and butterfly groups and their settings assets.

namespace engine {
class Runtime;
}

namespace canopy {

void RegisterFlockKindTypes(engine::Runtime& runtime);

}  // namespace canopy
