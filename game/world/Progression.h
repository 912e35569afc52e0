#pragma once
// The world's set of progression keys. Every change is announced once on
// the event bus: setting a held key or removing a missing one says nothing.

#include <unordered_set>
#include <vector>

#include "game/core/ProgressionKey.h"

namespace canopy {

class Progression {
public:
    bool HasKey(const ProgressionKey& key) const;
    void SetKey(const ProgressionKey& key);
    void RemoveKey(const ProgressionKey& key);

    // In the order they were set.
    const std::vector<ProgressionKey>& Keys() const { return keys; }

private:
    // The save reads and writes the private saved members.
    friend class SaveContracts;

    std::vector<ProgressionKey> keys;
    std::unordered_set<ProgressionKey> lookup;
};

}  // namespace canopy
