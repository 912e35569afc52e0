#pragma once
// What the ambiences share: the point they approach (the camera rig on the
// ground plane) and how a looping ambience event ends.

#include <optional>

#include "engine/audio/AudioEventInstance.h"
#include "engine/core/Math.h"

namespace canopy {

class AudioVolume;

class AmbianceEvents {
public:
    // The camera rig's position at height 0; none while there is no rig.
    static std::optional<engine::Vector3> ListenerPoint();
    // Lets the event fade out and frees it once it has; the handle is cleared.
    static void Stop(engine::AudioEventInstance& instance);
    // Moves the instance to the volume's point nearest the listener; nothing without either.
    static void FollowVolume(engine::AudioEventInstance& instance, AudioVolume* volume);
};

}  // namespace canopy
