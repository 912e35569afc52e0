#pragma once
// A list of animated-button items (I, an AnimatedButtonContainerItem of D)
// that re-raises every item's click as one signal with the clicked item's
// data: a screen listens to ClickSignal and never sees the items. Items are
// connected while they are in the list, so reused items stay connected and
// removed ones are cut off before they are disposed of.

#include <unordered_map>

#include "engine/core/ScopedConnection.h"
#include "game/core/Signal.h"
#include "game/ui/lists/AnimatedButtonContainerItem.h"
#include "game/ui/lists/Listwright/FastContainer.h"

namespace canopy {

template <class I, class D> class AnimatedButtonContainer : public Listwright::FastContainer<I, D> {
public:
    Signal<D> ClickSignal;

    explicit AnimatedButtonContainer(I* itemTemplate) : Listwright::FastContainer<I, D>(itemTemplate) {}

protected:
    void OnItemAdded(I* item) override {
        Listwright::FastContainer<I, D>::OnItemAdded(item);
        connections[item] = item->ButtonClick.Connect([this](const D& data) { OnItemClicked(data); });
    }
    void OnItemDestroyed(I* item) override {
        Listwright::FastContainer<I, D>::OnItemDestroyed(item);
        connections.erase(item);
    }
    virtual void OnItemClicked(const D& data) { ClickSignal.Dispatch(data); }

private:
    std::unordered_map<I*, engine::ScopedConnection> connections;
};

}  // namespace canopy
