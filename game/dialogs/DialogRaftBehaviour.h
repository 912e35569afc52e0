#pragma once
// A placeholder a scene author leaves on a dialog object; it does nothing
// (and so stays out of the per-frame pass).

#include "engine/scene/Component.h"

namespace canopy {

class DialogRaftBehaviour : public engine::Component {
public:
    void Start() override {}
};

}  // namespace canopy
