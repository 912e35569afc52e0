#pragma once
// Scales its rectangle, aspect kept, to fit inside its parent's, every time
// it is enabled.

#include "engine/scene/Component.h"

namespace canopy {

class ScaleToFit : public engine::Component {
public:
    void UpdateScale();

protected:
    void OnEnable() override { UpdateScale(); }
};

}  // namespace canopy
