/*
 * Pairs each change of a vector with an event raised after the change, so a listener reading the
 * collection sees the new state. Followers use the abstract interface: they take the current
 * contents, then connect to both events for what comes later.
 */
#pragma once
// An observable list that containers can follow: Add and Remove raise their
// events synchronously, so a following container has changed its items
// when the call returns. Removing an absent element changes and raises
// nothing.

#include <algorithm>
#include <cstddef>
#include <vector>

#include "game/ui/lists/Listwright/ContainerEvent.h"

namespace canopy::Listwright {

template <class T> class IContainerCollection {
public:
    virtual ~IContainerCollection() = default;
    virtual const std::vector<T>& Collection() const = 0;
    virtual ContainerEvent<T>& AddedItem() = 0;
    virtual ContainerEvent<T>& RemovedItem() = 0;
};

template <class T> class ContainerCollection : public IContainerCollection<T> {
public:
    // Duplicates are accepted and each raises its own event.
    void Add(const T& item) {
        internalList.push_back(item);
        addedItem.Invoke(item);
    }
    void Remove(const T& item) {
        // Only the first equal element goes: removing A from A, B, A leaves B, A.
        const auto it = std::find(internalList.begin(), internalList.end(), item);
        if (it == internalList.end()) return;
        // Copied before the erase, which invalidates the iterator; the argument may itself refer
        // to an element of this list, so the event gets the copy.
        const T removed = *it;
        internalList.erase(it);
        removedItem.Invoke(removed);
    }
    bool Contains(const T& item) const { return std::find(internalList.begin(), internalList.end(), item) != internalList.end(); }
    int IndexOf(const T& item) const {
        const auto it = std::find(internalList.begin(), internalList.end(), item);
        return it == internalList.end() ? -1 : static_cast<int>(it - internalList.begin());
    }
    // Unchecked: the index must be below Count().
    const T& operator[](std::size_t index) const { return internalList[index]; }
    std::size_t Count() const { return internalList.size(); }
    auto begin() const { return internalList.begin(); }
    auto end() const { return internalList.end(); }

    // Returns the live list, so an Add or Remove during iteration can invalidate the caller's
    // iterators.
    const std::vector<T>& Collection() const override { return internalList; }
    ContainerEvent<T>& AddedItem() override { return addedItem; }
    ContainerEvent<T>& RemovedItem() override { return removedItem; }

private:
    std::vector<T> internalList;
    ContainerEvent<T> addedItem;
    ContainerEvent<T> removedItem;
};

}  // namespace canopy::Listwright
