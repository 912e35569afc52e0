#pragma once
// The saved record of one fact collection, in World::FactableCollections,
// keyed by the collection's guid: whether its one-time reward was paid.

#include <string>

namespace canopy {

class FactablesCollectionData {
public:
    FactablesCollectionData() = default;
    explicit FactablesCollectionData(std::string guid) : Guid(std::move(guid)) {}

    // saved: Guid, IsRewardCollected
    std::string Guid;
    bool IsRewardCollected = false;
};

}  // namespace canopy
