/*
 * Holds the keys twice, in a vector for their order and in a set for lookup, and updates both
 * before dispatching, so listeners see the new state.
 */
#include "game/world/Progression.h"

#include <algorithm>

#include "game/core/EventBus.h"

namespace canopy {

// An empty key counts as held, so a condition without a key passes.
bool Progression::HasKey(const ProgressionKey& key) const {
    return key.IsEmpty() || lookup.count(key) != 0;
}

void Progression::SetKey(const ProgressionKey& key) {
    if (key.IsEmpty() || lookup.count(key) != 0) return;
    keys.push_back(key);
    lookup.insert(key);
    EventBus::ProgressionKeyChangedSignal.Dispatch(key, true);
}

void Progression::RemoveKey(const ProgressionKey& key) {
    if (key.IsEmpty() || lookup.erase(key) == 0) return;
    keys.erase(std::find(keys.begin(), keys.end(), key));
    EventBus::ProgressionKeyChangedSignal.Dispatch(key, false);
}

}  // namespace canopy
