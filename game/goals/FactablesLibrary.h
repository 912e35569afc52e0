#pragma once
// Every fact collection of the encyclopedia, in its order, authored as the
// resource "Factables/FactablesLibrary": {"collections": ["<guid>", ...]}.
//
// Facts are found collection by collection: the first collection with an
// animal whose facts are not all known gets the next fact.

#include <vector>

#include "game/core/SerializableType.h"

namespace canopy {

class AnimalType;
class FactablesCollection;

class FactablesLibrary : public SerializableType {
public:
    static constexpr const char* RESOURCE_PATH = "Factables/FactablesLibrary";

    // Loaded on first use and kept; none when the resource is missing.
    static const FactablesLibrary* Instance();
    // The collections (empty without a library).
    static std::vector<const FactablesCollection*> All();

    // The animal the next found fact goes to; none when all are complete.
    static const AnimalType* GetNextUndiscoveredAnimalType();
    // Some collection has every fact found and its reward unpaid.
    static bool IsAnyRewardPending();
    // One more fact of the next animal (capped at its facts), announced with
    // AnimalCollectedSignal; none when every animal is complete.
    static const AnimalType* UnlockNextFact();

    std::vector<const FactablesCollection*> collections;

    void Read(const nlohmann::json& data, engine::AssetReader& reader) override;
};

}  // namespace canopy
