#pragma once
// A component list of button items whose every click reaches OnItemClicked
// with the clicked item's data (the pickup buttons).

#include <unordered_map>

#include "game/ui/lists/Listwright/ButtonContainerItem.h"
#include "game/ui/lists/Listwright/Container.h"

namespace canopy::Listwright {

template <class I, class D> class ButtonContainer : public Container<I, D> {
protected:
    virtual void OnItemClicked(const D& data) = 0;

    void OnItemAdded(I* item) override {
        Container<I, D>::OnItemAdded(item);
        connections[item] = item->ButtonClicked.Add([this](const D& data) { OnItemClicked(data); });
    }
    void OnItemDestroyed(I* item) override {
        Container<I, D>::OnItemDestroyed(item);
        const auto found = connections.find(item);
        if (found == connections.end()) return;
        item->ButtonClicked.Remove(found->second);
        connections.erase(found);
    }

private:
    std::unordered_map<I*, std::uint64_t> connections;
};

}  // namespace canopy::Listwright
