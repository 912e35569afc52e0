#pragma once
// A character a dialog (or a spot) sent to a spot: it stays there until a
// job, a dialog or another spot moves it.

#include <string>

#include "game/states/AbstractState.h"

namespace canopy {

class CharacterSpotComponent;
class CharacterView;

class CharacterViewTeleportToSpotState : public AbstractState {
protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnActiveUpdate() override {}

private:
    CharacterView* characterView = nullptr;
    std::string animationKey;
};

}  // namespace canopy
