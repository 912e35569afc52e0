/*
 * Wraps a material property in a getter and a setter and hands both to the tween manager with the
 * target and duration.
 */
#include "engine/render/MaterialTweens.h"

#include "engine/render/Material.h"
#include "engine/tween/TweenManager.h"

namespace engine {

Tween TweenMaterialColor(TweenManager& tweens, std::shared_ptr<Material> material, const std::string& property,
                         const Vector4& to, float duration) {
    // Without a material nothing reaches the manager, and the caller gets a default Tween.
    if (!material) return Tween();
    // Captured by value, so the property name outlives the caller's string.
    return tweens.To([material, property] { return material->GetColor(property); },
                     [material, property](Vector4 value) { material->SetColor(property, value); }, to, duration);
}

Tween TweenMaterialFloat(TweenManager& tweens, std::shared_ptr<Material> material, const std::string& property,
                         float to, float duration, float fallback) {
    if (!material) return Tween();
    // The fallback stands in only until the property has a value, which the setter's first write
    // gives it.
    return tweens.To([material, property, fallback] { return material->GetFloat(property, fallback); },
                     [material, property](float value) { material->SetFloat(property, value); }, to, duration);
}

}  // namespace engine
