#pragma once
// Registers the encyclopedia's screens and list items.

namespace engine {
class Runtime;
}

namespace canopy {

void RegisterEncyclopediaTypes(engine::Runtime& runtime);

}  // namespace canopy
