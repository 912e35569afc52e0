#pragma once
// Makes the physics components known to scene and template files:
// "BoxCollider", "SphereCollider", "CapsuleCollider" and "Rigidbody".

namespace engine {

class ComponentRegistry;

void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace engine
