#pragma once
// A fruit or water visual of a tree, shown and hidden by its spawn
// animation (AnimationReference: the animation on the object named by
// "animationReference", else on this object). FruitComponent and
// WaterComponent only tell which list a product belongs to.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
}

namespace canopy {

class SpawnAnimationComponent;

class ProductComponent : public engine::Component {
public:
    SpawnAnimationComponent* AnimationReference() const;
    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

private:
    engine::Handle<engine::SceneObject> animationReference;
};

class FruitComponent : public ProductComponent {};
class WaterComponent : public ProductComponent {};

}  // namespace canopy
