#pragma once
// A character standing where a dialog put it, until the dialog is over;
// then back to its job, or to idling.

#include "game/states/AbstractState.h"

namespace canopy {

class CharacterView;

class CharacterViewDialogState : public AbstractState {
protected:
    void OnActivate() override;
    void OnDeactivate() override {}
    void OnActiveUpdate() override;

private:
    CharacterView* characterView = nullptr;
};

}  // namespace canopy
