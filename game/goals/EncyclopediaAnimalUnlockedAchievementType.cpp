#include "game/goals/EncyclopediaAnimalUnlockedAchievementType.h"

#include "game/core/EventBus.h"
#include "game/creatures/AnimalType.h"

namespace canopy {

void EncyclopediaAnimalUnlockedAchievementType::StartListening() const {
    EventBus::AnimalCollectedSignal.AddListener(this, &EncyclopediaAnimalUnlockedAchievementType::OnAnimalCollected);
    long long complete = 0;
    for (const AnimalType* animal : AnimalType::All())
        if (animal->AllFactsDiscovered()) ++complete;
    CatchUpTo(complete);
}

void EncyclopediaAnimalUnlockedAchievementType::StopListening() const {
    EventBus::AnimalCollectedSignal.RemoveListener(this, &EncyclopediaAnimalUnlockedAchievementType::OnAnimalCollected);
}

void EncyclopediaAnimalUnlockedAchievementType::OnAnimalCollected(const AnimalType* animal) const {
    if (animal && animal->AllFactsDiscovered()) AddProgression(1);
}

}  // namespace canopy
