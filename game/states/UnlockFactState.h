#pragma once
// After an animal order: one more fact of the next animal with facts left is
// found and revealed on the fact-unlock screen. With every animal fully
// known nothing is shown and the idle state returns at once.

#include "engine/core/ScopedConnection.h"
#include "engine/scene/Object.h"
#include "game/states/AbstractState.h"

namespace canopy {

class AnimalType;
class EntityView;

class UnlockFactState : public AbstractState {
public:
    // The view of the entity that carried the order; may be none.
    EntityView* OrderView() const { return entityView.Get(); }
    const AnimalType* UnlockedAnimal() const { return unlockedAnimalType; }

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnActiveUpdate() override {}

private:
    void OnAnimationCompleted();

    engine::Handle<EntityView> entityView;
    const AnimalType* unlockedAnimalType = nullptr;
    engine::ScopedConnection animationCompleted;
};

}  // namespace canopy
