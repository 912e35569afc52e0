#pragma once
// The running part of one screen-shake clip: when the timeline starts
// playing it, the camera rig shakes for the clip's duration.

#include "engine/tween/TimelineBehaviour.h"

namespace canopy {

class ScreenshakeClipBehaviour : public engine::TimelineBehaviour {
public:
    float ShakeIntensity = 1.0f;

    // Called by the timeline as the clip starts, with its duration in seconds.
    void OnBehaviourPlay(float clipDuration) override;
};

}  // namespace canopy
