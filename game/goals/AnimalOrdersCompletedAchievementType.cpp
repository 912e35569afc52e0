/*
 * Adds one for each completed order whose source is AnimalLure, after first raising the record to
 * the number of unlocked facts.
 */
#include "game/goals/AnimalOrdersCompletedAchievementType.h"

#include "game/core/EventBus.h"
#include "game/creatures/AnimalType.h"
#include "game/economy/Order.h"

namespace canopy {

void AnimalOrdersCompletedAchievementType::StartListening() const {
    listening = EventBus::OrderCompletedSignal.Connect(this, &AnimalOrdersCompletedAchievementType::OnOrderCompleted);
    long long factsFound = 0;
    for (const AnimalType* animal : AnimalType::All()) factsFound += animal->UnlockedFacts();
    // Raises rather than adds, so starting to listen again does not count the same facts twice.
    CatchUpTo(factsFound);
}

void AnimalOrdersCompletedAchievementType::OnOrderCompleted(Order* order) const {
    if (order && order->Source() == ItemSource::AnimalLure) AddProgression(1);
}

}  // namespace canopy
