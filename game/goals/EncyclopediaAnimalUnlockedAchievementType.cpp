/*
 * Counts animals with all their facts found. StartListening connects to the collected signal, then
 * hands the number of already complete animals to CatchUpTo, so that those finished before
 * listening began are considered too.
 */
#include "game/goals/EncyclopediaAnimalUnlockedAchievementType.h"

#include "game/core/EventBus.h"
#include "game/creatures/AnimalType.h"

namespace canopy {

void EncyclopediaAnimalUnlockedAchievementType::StartListening() const {
    listening = EventBus::AnimalCollectedSignal.Connect(this, &EncyclopediaAnimalUnlockedAchievementType::OnAnimalCollected);
    long long complete = 0;
    for (const AnimalType* animal : AnimalType::All())
        if (animal->AllFactsDiscovered()) ++complete;
    CatchUpTo(complete);
}

void EncyclopediaAnimalUnlockedAchievementType::OnAnimalCollected(const AnimalType* animal) const {
    if (animal && animal->AllFactsDiscovered()) AddProgression(1);
}

}  // namespace canopy
