#pragma once
// Shows the player the first animal order waiting in the world: the camera
// flies to the entity it sits on and zooms all the way in.

#include "game/dialogs/DialogBehaviourComponent.h"

namespace canopy {

class DialogAnimalOrderBehaviourComponent : public DialogBehaviourComponent {
public:
    void Trigger() override;
};

}  // namespace canopy
