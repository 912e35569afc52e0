#pragma once
// A felled obstacle: the stump shows, the top falls over, then the object goes.
//
// Authored fields: "treeStump", "treeTop" (paths), "fallSpeed" (1),
// "particleDelay" (1), "animationTime" (2), in seconds.

#include "engine/scene/Object.h"
#include "game/views/BaseDestructionAnimation.h"

namespace engine {
class SceneObject;
}

namespace canopy {

class TreeDestructionAnimation : public BaseDestructionAnimation {
public:
    float fallSpeed = 1.0f;
    float particleDelay = 1.0f;
    float animationTime = 2.0f;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    engine::Routine PlayDestruction() override;

private:
    engine::Handle<engine::SceneObject> treeStump;
    engine::Handle<engine::SceneObject> treeTop;
};

}  // namespace canopy
