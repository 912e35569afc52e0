#pragma once
// Makes the render components known by name, so scene and template files can
// author them: "Camera", "MeshRenderer", "ParticleSystem", "Light".

namespace engine {

class ComponentRegistry;

void RegisterRenderComponents(ComponentRegistry& registry);

}  // namespace engine
