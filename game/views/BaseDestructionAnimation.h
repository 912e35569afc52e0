#pragma once
// A removal animation that outlives the view it belongs to: Destroy()
// detaches it, plays it to its end and then destroys its own object.

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace canopy {

class BaseDestructionAnimation : public engine::Component {
public:
    void Destroy();

protected:
    virtual engine::Routine PlayDestruction() = 0;

private:
    engine::Routine PlayThenDestroy();
};

}  // namespace canopy
