/*
 * Hands a camera shake to the routine host to run later, independent of the component that asked
 * for it.
 */
#include "game/dialogs/behaviours/DialogCameraShakeBehaviourComponent.h"

#include "engine/scene/SceneReadContext.h"
#include "game/core/RoutineHost.h"
#include "game/views/camera/CameraView.h"

namespace canopy {

void DialogCameraShakeBehaviourComponent::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "duration", duration);
    // The key has to match the spelling in the authored data; changed here alone, the strength
    // would stay at 1.
    context.Read(fields, "intenstity", intenstity);
    context.Read(fields, "delay", delay);
}

void DialogCameraShakeBehaviourComponent::Trigger() {
    // Copied to locals so that the lambda captures values and not this, which may be gone when the
    // delay ends.
    const float shakeDuration = duration;
    const float strength = intenstity;
    RoutineHost::Delay(
        delay,
        [shakeDuration, strength] {
            // The camera may be gone by then; the shake is only a flourish.
            if (CameraView::Exists()) CameraView::Instance()->Shake(shakeDuration, strength);
        },
        true, false);
}

}  // namespace canopy
