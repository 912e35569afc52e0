#pragma once
// Starts its animator's "Offset" parameter at a random point in [0, 1], so
// copies of one prop do not move in step.

#include "engine/scene/Component.h"

namespace canopy {

class AnimationOffsetterComponent : public engine::Component {
public:
    static constexpr const char* OFFSET_PARAMETER = "Offset";

protected:
    void Start() override;
};

}  // namespace canopy
