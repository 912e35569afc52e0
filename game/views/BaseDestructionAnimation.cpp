/*
 * Detaches the object first, so that the removal of its old parent cannot cut the animation short,
 * then waits for the subclass's routine before destroying it.
 */
#include "game/views/BaseDestructionAnimation.h"

#include "engine/scene/SceneObject.h"

namespace canopy {

void BaseDestructionAnimation::Destroy() {
    GetSceneObject().SetParent(nullptr, true);
    StartRoutine(PlayThenDestroy());
}

engine::Routine BaseDestructionAnimation::PlayThenDestroy() {
    co_await engine::WaitForRoutine{StartRoutine(PlayDestruction())};
    engine::SceneObject::Destroy(&GetSceneObject());
}

}  // namespace canopy
