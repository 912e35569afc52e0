/*
 * Pays a fact about an animal into the world's fact tracker and supplies the reward's picture.
 */
#include "game/economy/AnimalHintReward.h"

#include "engine/core/Log.h"
#include "game/creatures/AnimalType.h"
#include "game/world/World.h"

namespace canopy {

std::string AnimalHintReward::Sprite() const { return animalType ? animalType->sprite : std::string(); }

std::shared_ptr<IReward> AnimalHintReward::Clone() const { return std::make_shared<AnimalHintReward>(animalType); }

void AnimalHintReward::Collect() const {
    const auto& world = World::Instance();
    // A default-built reward has no animal, so both pointers are checked and the payment is logged
    // and skipped.
    if (!world || !animalType) {
        engine::Log::Error("AnimalHintReward: no world or no animal to pay a fact for");
        return;
    }
    world->AnimalFactTracker.AddAmount(animalType, animalType->factsAmount);
}

}  // namespace canopy
