#pragma once
// An exhausted static entity's panel, shown until the entity recovers, the
// player presses back, taps the world or drags the entity out of view.

#include "engine/core/ConnectionGroup.h"
#include "engine/scene/Object.h"
#include "game/states/AbstractState.h"
#include "game/states/PanelStateInput.h"

namespace canopy {

class StaticEntityView;

class StaticEntitySelectedState : public AbstractState {
protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnActiveUpdate() override;

private:
    void OnBackClicked();
    void OnCameraDragged();
    void ReturnToDefault();

    engine::Handle<StaticEntityView> view;
    PanelStateInput input;
    engine::ConnectionGroup screenClicks;
};

}  // namespace canopy
