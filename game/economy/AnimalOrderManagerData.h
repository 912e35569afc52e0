#pragma once
// The tuning of animal orders: how many may be open, how long animals wait
// between orders, which keys gate them, what they can sit on and what they
// say. Authored once as the resource "AnimalOrderManagerData".

#include <vector>

#include "game/core/SerializableType.h"
#include "game/economy/OrderDescription.h"
#include "game/core/ProgressionKey.h"

namespace canopy {

class EntityType;
class ItemType;
class OrdererSettingsType;

class AnimalOrderManagerData : public SerializableType {
public:
    static constexpr const char* RESOURCE_PATH = "AnimalOrderManagerData";

    // The loaded asset, or none (with a warning) when the resource is missing.
    static const AnimalOrderManagerData* Instance();

    const canopy::OrdererSettingsType* OrdererSettings = nullptr;
    // Base of the cap on open animal orders; the level adds to it.
    int StartOrderAmount = 0;
    // Read by nothing.
    int MaxOrderAmount = 0;
    // The wait between orders is drawn from this range, in seconds.
    float MinTimeBetweenOrders = 300.0f;
    float MaxTimeBetweenOrders = 600.0f;
    // No animal orders before the world holds this key.
    ProgressionKey RequiredProgressionKey;
    // Ends the tutorial limit.
    ProgressionKey TutorialStageCompletedProgressionKey;
    // Before the tutorial key, orders are made while at most this many were made.
    int MaxOrdersDuringTutorialStage = 3;
    // The entity kinds that can carry an animal order.
    std::vector<const EntityType*> EntityTypesToSpawnOn;
    std::vector<OrderDescription> OrderDescriptions;
    // Read by nothing.
    std::vector<const ItemType*> WorldOrderItems;

    void Read(const nlohmann::json& data, engine::AssetReader& reader) override;
};

}  // namespace canopy
