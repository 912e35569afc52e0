#pragma once
// The decoration catalogue, opened by the HUD's Decorate button: the
// catalogue with the Suns counter and the experience bar, camera dragging
// off meanwhile. A picked type goes to placement, which asks the price when
// the player places it; closing returns to the idle state.

#include "engine/core/ConnectionGroup.h"
#include "game/states/AbstractState.h"

namespace canopy {

class Decoration;
class DecorationType;
class DecorationView;

class DecorationState : public AbstractState {
public:
    // A copy of the type's view template at the decoration's pose, under the
    // world view, linked to the record; start-up makes one for every saved
    // decoration, placement one for a new decoration.
    static DecorationView* CreateView(Decoration& decoration);

    // What the catalogue's signals lead to; public for the tests.
    void OnDecorationClicked(const DecorationType* type);
    void OnClose();

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnActiveUpdate() override {}

private:
    engine::ConnectionGroup screenSignals;
};

}  // namespace canopy
