#pragma once
// Makes the animation components known by name: "Animator", "LegacyAnimation".

namespace engine {

class ComponentRegistry;

void RegisterAnimationComponents(ComponentRegistry& registry);

}  // namespace engine
