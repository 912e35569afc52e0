#pragma once
// The swing decoration's motion: entering its animator state rewinds and
// plays the legacy animation above the animator; leaving it stops that
// animation and puts the swinging object back where it hung at first.
//
// Authored field: "state".

#include "engine/animation/AnimatorStateBehaviour.h"
#include "engine/core/Math.h"
#include "engine/scene/Object.h"

namespace engine {
class LegacyAnimation;
}

namespace canopy {

class DindaSwingAnimationBehaviour : public engine::AnimatorStateBehaviour {
public:
    void OnStateEnter(engine::Animator& animator) override;
    void OnStateExit(engine::Animator& animator) override;

    engine::LegacyAnimation* Animation() const { return animation.Get(); }
    const engine::Quaternion& StartingRotation() const { return startingRotation; }

private:
    void FindAnimation(engine::Animator& animator);

    engine::Handle<engine::LegacyAnimation> animation;
    engine::Quaternion startingRotation = engine::IdentityRotation();
};

}  // namespace canopy
