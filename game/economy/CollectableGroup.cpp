#include "game/economy/CollectableGroup.h"

#include <algorithm>

#include "game/economy/Collectable.h"

namespace canopy {

void CollectableGroup::Add(Collectable* collectable) {
    if (collectable && std::find(collectables.begin(), collectables.end(), collectable) == collectables.end())
        collectables.push_back(collectable);
}

void CollectableGroup::Remove(const Collectable* collectable) {
    const auto found = std::find(collectables.begin(), collectables.end(), collectable);
    if (found != collectables.end()) collectables.erase(found);
}

void CollectableGroup::Collect() { Collect(nullptr); }

void CollectableGroup::Collect(const Collectable* caller) {
    // A member leaving the world may end, and with the last member the group.
    const std::shared_ptr<CollectableGroup> keepAlive = weak_from_this().lock();
    const std::vector<Collectable*> members = collectables;
    for (Collectable* member : members) {
        if (member == caller) continue;
        // Gone meanwhile: it ended and left the group.
        if (std::find(collectables.begin(), collectables.end(), member) == collectables.end()) continue;
        // Collected on its own before; paying it again is not the group's business.
        if (member->IsCollected()) continue;
        member->Collect(false);
    }
}

}  // namespace canopy
