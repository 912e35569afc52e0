/*
 * Plays the fall as a coroutine: it shows the stump, starts turning the top without waiting for
 * that turn, then waits out the authored time.
 */
#include "game/views/TreeDestructionAnimation.h"

#include <nlohmann/json.hpp>

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"

namespace canopy {

void TreeDestructionAnimation::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.ReferenceObject(fields, "treeStump", treeStump);
    context.ReferenceObject(fields, "treeTop", treeTop);
    context.Read(fields, "fallSpeed", fallSpeed);
    context.Read(fields, "particleDelay", particleDelay);
    context.Read(fields, "animationTime", animationTime);
}

engine::Routine TreeDestructionAnimation::PlayDestruction() {
    if (engine::SceneObject* stump = treeStump.Get()) stump->SetActive(true);
    if (engine::SceneObject* top = treeTop.Get()) {
        // Falls so that its old forward points up: it lies along world down.
        const engine::Vector3 up = top->WorldRotation() * engine::Vector3(0.0f, 0.0f, 1.0f);
        const engine::Quaternion fallen = glm::quatLookAtLH(engine::Vector3(0.0f, -1.0f, 0.0f), up);
        // fallSpeed is passed as a length in seconds, so a larger value makes a slower fall.
        GetRuntime().Tweens().Rotate(top, fallen, fallSpeed).SetEase(engine::Ease::InCirc);
    }
    co_await engine::WaitForSeconds{particleDelay};
    // The two waits add up to animationTime: 1 + (2 - 1) = 2 seconds with the defaults. This needs
    // a particleDelay no larger than animationTime.
    co_await engine::WaitForSeconds{animationTime - particleDelay};
}

}  // namespace canopy
