#pragma once
// Tweens of a material's values: a colour or a float property over time.
// The tween holds the material, so a per-instance copy lives as long as it
// is being changed; kill the returned handle to stop it where it is.
//
//   TweenMaterialColor(tweens, library.Get("Water"), std::string(Material::COLOR), dusk, 2.0f);

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class Material;
class TweenManager;

// From the material's present value (white when unset) to the colour.
Tween TweenMaterialColor(TweenManager& tweens, std::shared_ptr<Material> material, const std::string& property,
                         const Vector4& to, float duration);
// From the material's present value (the fallback when unset) to the value.
Tween TweenMaterialFloat(TweenManager& tweens, std::shared_ptr<Material> material, const std::string& property,
                         float to, float duration, float fallback = 0.0f);

}  // namespace engine
