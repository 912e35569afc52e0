#pragma once
// Pickups that are collected together. Members join when they are made and
// leave when they end; the group lives as long as any member holds it. It
// keeps no members in a save, so after a load a pickup's group collects
// nothing but itself.

#include <memory>
#include <vector>

namespace canopy {

class Collectable;

class CollectableGroup : public std::enable_shared_from_this<CollectableGroup> {
public:
    CollectableGroup() = default;
    // Members know their group by pointer.
    CollectableGroup(const CollectableGroup&) = delete;
    CollectableGroup& operator=(const CollectableGroup&) = delete;

    void Add(Collectable* collectable);
    // Called by a member that ends.
    void Remove(const Collectable* collectable);
    // Collects every member still to be collected, in order, each without its group.
    void Collect();
    // The same, except the caller.
    void Collect(const Collectable* caller);

    const std::vector<Collectable*>& Collectables() const { return collectables; }

private:
    std::vector<Collectable*> collectables;
};

}  // namespace canopy
