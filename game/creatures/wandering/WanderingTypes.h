#pragma once
// Registers the wandering animals' components and assets.

namespace engine {
class Runtime;
}

namespace canopy {

void RegisterWanderingTypes(engine::Runtime& runtime);

}  // namespace canopy
