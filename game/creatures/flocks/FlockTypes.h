#pragma once
// Registers the flocks' components and assets.

namespace engine {
class Runtime;
}

namespace canopy {

void RegisterFlockTypes(engine::Runtime& runtime);

}  // namespace canopy
