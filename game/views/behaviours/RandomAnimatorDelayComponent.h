#pragma once
// Restarts its animator's current state at a random normalized time on its
// first frame, so copies of one prop do not move in step.

#include "engine/scene/Component.h"

namespace canopy {

class RandomAnimatorDelayComponent : public engine::Component {
protected:
    void Start() override;
};

}  // namespace canopy
