/*
 * Shows the shared experience icon and pays its points into the current world; without a world the
 * payment is logged and dropped.
 */
#include "game/economy/ExperienceReward.h"

#include <string>

#include "engine/core/Log.h"
#include "game/core/AssetReferences.h"
#include "game/world/World.h"

namespace canopy {

std::string ExperienceReward::Sprite() const {
    const AssetReferences* references = AssetReferences::Instance();
    return references ? references->ExperienceIcon : std::string();
}

// The copy has its own amount, so SetAmount on it leaves this reward as it was.
std::shared_ptr<IReward> ExperienceReward::Clone() const { return std::make_shared<ExperienceReward>(amount); }

void ExperienceReward::Collect() const {
    const auto& world = World::Instance();
    if (!world) {
        engine::Log::Error("ExperienceReward: no world to pay " + std::to_string(amount) + " experience into");
        return;
    }
    world->AddExperience(amount);
}

}  // namespace canopy
