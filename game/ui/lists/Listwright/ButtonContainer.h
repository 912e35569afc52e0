#pragma once
// A component list of button items whose every click reaches OnItemClicked
// with the clicked item's data (the pickup buttons).

#include <unordered_map>

#include "engine/core/ScopedConnection.h"
#include "game/ui/lists/Listwright/ButtonContainerItem.h"
#include "game/ui/lists/Listwright/Container.h"

namespace canopy::Listwright {

template <class I, class D> class ButtonContainer : public Container<I, D> {
protected:
    virtual void OnItemClicked(const D& data) = 0;

    void OnItemAdded(I* item) override {
        Container<I, D>::OnItemAdded(item);
        connections[item] = item->ButtonClicked.Connect([this](const D& data) { OnItemClicked(data); });
    }
    void OnItemDestroyed(I* item) override {
        Container<I, D>::OnItemDestroyed(item);
        connections.erase(item);
    }

private:
    std::unordered_map<I*, engine::ScopedConnection> connections;
};

}  // namespace canopy::Listwright
