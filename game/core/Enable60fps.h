#pragma once
// Asks the engine for 60 frames per second.

#include "engine/runtime/Runtime.h"
#include "engine/scene/Component.h"

namespace canopy {

class Enable60fps : public engine::Component {
protected:
    void Awake() override { GetRuntime().SetTargetFrameRate(60); }
};

}  // namespace canopy
