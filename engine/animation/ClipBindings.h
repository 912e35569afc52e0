#pragma once
// Procedural clips bound to the objects they move. Each target's authored
// pose is kept as its rest; a pose is the rest moved by every clip of that
// target, so several clips on one object add up instead of fighting.

#include <vector>

#include "engine/animation/ProceduralClip.h"
#include "engine/scene/Object.h"

namespace engine {

class SceneObject;

class ClipBindings {
public:
    explicit ClipBindings(std::vector<ProceduralClip> clips = {}) : clips(std::move(clips)) {}

    const std::vector<ProceduralClip>& Clips() const { return clips; }
    // Finds the targets below root and takes their current poses as rest.
    // A missing target is logged once and skipped.
    void Bind(SceneObject& root);
    bool IsBound() const { return bound; }
    // Poses every target at the time in loops.
    void Pose(float loops);
    // Puts every target back to its rest.
    void Rest();

private:
    struct Target {
        Handle<SceneObject> object;
        Vector3 restPosition{0.0f};
        Quaternion restRotation = IdentityRotation();
    };

    std::vector<ProceduralClip> clips;
    std::vector<Target> targets;  // one per clip, in clip order
    bool bound = false;
};

}  // namespace engine
