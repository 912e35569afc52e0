#pragma once
// A side effect of a dialog or of one of its lines, run when the dialog
// starts or the line shows. The kinds derive from it.

#include "engine/scene/Component.h"

namespace canopy {

class DialogBehaviourComponent : public engine::Component {
public:
    virtual void Trigger() {}
};

}  // namespace canopy
