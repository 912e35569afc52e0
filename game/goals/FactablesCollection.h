#pragma once
// A group of animals of the encyclopedia whose facts, once all found, pay
// a one-time hard-currency reward. Authored under "Factables/":
//   {"$type": "FactablesCollection", "guid": "...", "animalTypes": ["<guid>", ...]}
// The world's record of the collection (same guid) is linked at start-up.

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "game/core/SerializableType.h"

namespace canopy {

class AnimalType;
class FactablesCollectionData;
class IFactable;

class FactablesCollection : public SerializableType {
public:
    std::vector<const AnimalType*> animalTypes;

    // The animals as encyclopedia entries, in display order.
    std::vector<const IFactable*> Factables() const;

    // The linked save record; none before linking or once its world is gone.
    std::shared_ptr<FactablesCollectionData> Model() const { return model.lock(); }
    void LinkModel(const std::shared_ptr<FactablesCollectionData>& record) const { model = record; }

    // current: facts found over the animals; total: their facts.
    void GetFactStats(int& current, int& total) const;
    // An animal with facts left, drawn uniformly with the shared generator;
    // none when every animal is complete.
    const AnimalType* GetRandomUndiscoveredAnimalType() const;
    // Every fact found and the reward not yet paid.
    bool IsRewardPending() const;
    // Pays the reward once, as one group of pickups at the position collected
    // at once, and marks the record. False (nothing paid) when no reward is
    // pending.
    bool CollectReward(engine::Vector3 position = engine::Vector3(0.0f)) const;

    void Read(const nlohmann::json& data, engine::AssetReader& reader) override;

private:
    mutable std::weak_ptr<FactablesCollectionData> model;
};

}  // namespace canopy
