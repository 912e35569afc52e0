#pragma once
// Working a resource converter (the kitchen): its screen is shown, the
// camera comes down over it (no dragging meanwhile), and the screen's signals
// are answered: a recipe dropped starts a conversion when a slot is free
// and its inputs are held, a finished slot is claimed when the backpack has
// room, a running slot is sped up for Suns, and an extra slot is bought
// with its items. Every refusal floats a label at the converter; missing
// items and Suns are offered through the buy-missing popup, which never
// starts or buys anything itself. A first-finger tap on the world or the
// screen's background leaves for the idle state, saving the game.

#include <cstddef>
#include <string>

#include "engine/core/ConnectionGroup.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/scene/Object.h"
#include "game/states/AbstractState.h"

namespace canopy {

class ItemType;
class ResourceConverterEntity;
class ResourceConverterEntityView;

class ResourceConverterState : public AbstractState {
public:
    // The Suns a slot with the seconds left costs to finish now.
    static int SpeedUpPrice(float secondsLeft);

    // What the screen's signals lead to; public for the tests.
    void StartConversion(const ItemType* product);
    void ClaimSlot(std::size_t slot);
    void SpeedUpSlot(std::size_t slot);
    void BuyExtraSlot();

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnActiveUpdate() override {}

private:
    ResourceConverterEntity* Converter() const;
    void ConnectScreen();
    void FocusCamera();
    void OnTap(const engine::Gesture& gesture);
    void Leave();
    void Refuse(const std::string& term) const;
    void OfferMissingRecipe(const ItemType& product) const;
    void OfferMissingSlotCost() const;

    engine::Handle<ResourceConverterEntityView> view;
    float previousZoom = 0.0f;
    engine::GestureRecognizer::ListenerId tapListener = 0;
    engine::ConnectionGroup screenSignals;
};

}  // namespace canopy
