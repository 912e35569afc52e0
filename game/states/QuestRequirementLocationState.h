#pragma once
// Shows the place a quest requirement points to: the camera goes to the
// entity's view and the guide says the entity's own finder line; the idle
// state follows once it is read. Parameter 0: the entity, possibly none.

#include "game/states/AbstractState.h"

namespace canopy {

class Entity;

class QuestRequirementLocationState : public AbstractState {
public:
    // The line for the entity: the fail line without one, else its type's
    // finder text (the default line when the type has none).
    static std::string TermFor(const Entity* entity);

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnActiveUpdate() override {}
};

}  // namespace canopy
