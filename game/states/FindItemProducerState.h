#pragma once
// Shows where an item comes from: the camera goes to the best producer of
// the world (ItemProducerSearch) and the guide says a line about it; the
// idle state follows once the line is read. Parameter 0: the item type.

#include "engine/routine/Routine.h"
#include "game/states/AbstractState.h"

namespace canopy {

class Entity;
class ItemType;

class FindItemProducerState : public AbstractState {
public:
    static constexpr float ZOOM = 0.2f;
    static constexpr float MOVE_TIME = 0.8f;

    // Moves the camera to the entity's view, if it has one, then says the text.
    static engine::Routine ShowAndSay(Entity* entity, std::string text, AbstractState* state);

protected:
    void OnActivate() override;
    // The dialog screen closes the line itself once it is read.
    void OnDeactivate() override;
    void OnActiveUpdate() override {}
};

}  // namespace canopy
