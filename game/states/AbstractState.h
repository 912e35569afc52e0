#pragma once
// The base of every interaction state. A state lives as a component on its
// machine's scene object from its first use to the machine's end, so every
// field it keeps survives between activations and is set again on entry.

#include "engine/scene/Component.h"
#include "game/states/StateData.h"

namespace canopy {

class AbstractFSM;

class AbstractState : public engine::Component {
public:
    // The parameters of the transition that last activated this state.
    StateData Data;

    AbstractFSM* fsm() const { return owner; }
    AbstractFSM* GetFSM() const { return owner; }
    float TimeInState() const { return timeInState; }
    bool IsActiveState() const { return isActiveState; }
    bool IsActivatedWithTransition() const { return isActivatedWithTransition; }

    void Initialize(AbstractFSM* machine) { owner = machine; }
    // Called by the machine only.
    void Activate(bool withTransition);
    void Deactivate();

    // The per-frame step: the first one after an activation only arms the
    // state, so a state never runs its update in the pass it was entered.
    void Update() final;

protected:
    virtual void OnActivate() = 0;
    virtual void OnDeactivate() = 0;
    virtual void OnActiveUpdate() = 0;

private:
    AbstractFSM* owner = nullptr;
    float timeInState = 0.0f;
    bool isActiveState = false;
    bool isActivatedWithTransition = false;
    bool passedFromAfterUpdate = false;
};

}  // namespace canopy
