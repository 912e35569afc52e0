#pragma once
// The encyclopedia, from the HUD's Animals button or after a found fact
// (then scrolled to its animal): opens an entry's facts over it, pays a
// complete collection's reward, and leads a fully known animal's spot
// button to its spotting. Camera dragging is off meanwhile; closing returns
// to the idle state.

#include "engine/core/ConnectionGroup.h"
#include "game/states/AbstractState.h"

namespace canopy {

class AnimalType;
class FactablesCollection;
class IFactable;

class EncyclopediaState : public AbstractState {
public:
    // Pays the collection's reward once, at the camera's look-at point:
    // nothing for no collection, an incomplete or an already paid one.
    // True when it paid.
    static bool CollectReward(const FactablesCollection* collection);
    // The animal a spot press leads to; none for a character.
    static const AnimalType* SpotTarget(const IFactable* entry);

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnActiveUpdate() override {}

private:
    void OnClose();
    void OnFactsClicked(const IFactable* entry);
    void OnCollectClicked(const FactablesCollection* collection);
    void OnSpotClicked(const IFactable* entry);

    engine::ConnectionGroup screenSignals;
};

}  // namespace canopy
