#include "game/debug/DebugHelper.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace canopy {
namespace {

engine::SceneObject* Spawn(const char* name, engine::PrimitiveShape shape, const engine::Vector3& position,
                           const engine::Vector3& scale, const engine::Vector4& color) {
    engine::SceneObject* object = engine::SceneObject::Create(name);
    object->localPosition = position;
    object->localScale = scale;
    object->AddComponent<engine::MeshRenderer>(shape)->SetColor(engine::Material::COLOR, color);
    return object;
}

}  // namespace

engine::SceneObject* DebugHelper::SpawnSphere(const engine::Vector3& position, float size,
                                              const engine::Vector4& color) {
    return Spawn("Sphere", engine::PrimitiveShape::Sphere, position, engine::Vector3(size), color);
}

engine::SceneObject* DebugHelper::SpawnCube(const engine::Vector3& position, const engine::Vector3& scale,
                                            const engine::Vector4& color) {
    return Spawn("Cube", engine::PrimitiveShape::Box, position, scale, color);
}

}  // namespace canopy
