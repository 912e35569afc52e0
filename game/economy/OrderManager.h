#pragma once
// The animal orders of the world. While animal facts are left to discover,
// animals of the green areas place orders on fully grown trees and other
// listed objects: one after a random wait, up to a cap that grows with the
// level. Completing an order leads the player to the next animal fact.

#include <memory>
#include <vector>

#include "game/core/Signal.h"
#include "game/economy/Order.h"

namespace canopy {

class AnimalOrderManagerData;
class AnimalType;
class Entity;

class OrderManager {
public:
    OrderManager() = default;
    virtual ~OrderManager() = default;
    OrderManager(const OrderManager&) = delete;
    OrderManager& operator=(const OrderManager&) = delete;

    // Once per world tick. The timer runs while every gate holds; when it is
    // below 0 an order is made. At most one order per tick, also offline.
    virtual void Tick(float elapsedTime);

    // StartOrderAmount + level / 3 (nearest, halves to even).
    int currentMaxOrderAmount() const;
    // The world holds the required key, and some animal has facts left.
    bool CanUnlockMoreAnimalHints() const;
    // Some grid entity of a green area can carry an order.
    bool HasEntitiesToSpawnOn() const;
    // Some item the settings offer is available (and worth at least 1).
    bool HasResourcesAvailable() const;
    // The tutorial key is held, or the tutorial limit is not yet passed.
    bool IsPassedTutorialStage() const;
    // No open order sits on it, its type is listed, and a tree is fully grown.
    bool CanSpawnOnEntity(const Entity* entity) const;
    // Every grid entity of the green areas that can carry an order, areas in
    // world order, each area's entities in order.
    std::vector<std::shared_ptr<Entity>> GetEntitiesToSpawnOn() const;

    // Makes an order on a random entity that can carry one and restarts the
    // timer. Without an entity or items the timer restarts and nothing is made.
    void CreateNewOrder();
    // Appends it and announces it.
    void AddOrder(std::shared_ptr<Order> order);
    // A wait drawn from [MinTimeBetweenOrders, MaxTimeBetweenOrders].
    void ResetOrderTimer();
    // Removes the order, then announces the completion on the event bus.
    void CompleteOrder(Order* order);
    // Removes the order from ActiveOrders, then announces the removal.
    void RemoveOrder(const Order* order);

    // Save hook after reading: orders that did not load whole are dropped.
    void OnDeserialized();

    // The tuning, loaded on first need and kept.
    const AnimalOrderManagerData* Data() const;

    Signal<Order*> OrderCreatedSignal;
    Signal<Order*> OrderRemovedSignal;

    // saved: ActiveOrders, timeTillNextOrder, totalOrdersCreated
    std::vector<std::shared_ptr<Order>> ActiveOrders;
    float timeTillNextOrder = 0.0f;
    int totalOrdersCreated = 0;

    // Not saved. A world is also built where no tuning is authored (tests,
    // tools), so it is looked up on first need rather than at construction.
    mutable const AnimalOrderManagerData* orderManagerData = nullptr;

private:
    // Every animal kind, looked up once like the tuning: the gates run every frame.
    const std::vector<const AnimalType*>& Animals() const;

    mutable bool dataLookedUp = false;
    mutable std::vector<const AnimalType*> animals;
    mutable bool animalsLookedUp = false;
};

}  // namespace canopy
