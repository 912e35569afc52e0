#pragma once
// The decoration catalogue, opened by the HUD's Decorate button: the
// catalogue with the Suns counter and the experience bar, camera dragging
// off meanwhile. A picked type is bought (DecorationPurchase) and then
// handed to placement; closing returns to the idle state.

#include "engine/core/ConnectionGroup.h"
#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"
#include "game/states/AbstractState.h"

namespace canopy {

class Decoration;
class DecorationType;

class DecorationState : public AbstractState {
public:
    // A copy of the type's view template at the decoration's pose, under the
    // world view; start-up makes one for every saved decoration.
    static engine::SceneObject* CreateView(const Decoration& decoration);

    // What the catalogue's signals lead to; public for the tests.
    void OnDecorationClicked(const DecorationType* type);
    void OnClose();

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnActiveUpdate() override {}

private:
    // Where a bought decoration first stands: the ground under the screen's centre.
    static engine::Vector3 DropPoint();
    void OnBought(const DecorationType& type, engine::Vector3 position);

    engine::ConnectionGroup screenSignals;
};

}  // namespace canopy
