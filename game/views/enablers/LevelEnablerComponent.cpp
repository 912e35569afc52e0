/*
 * Compares the world's experience level with an authored threshold, at the start and after each
 * level-up. The bound is inclusive: with requiredLevel 5, level 4 hides the object and level 5
 * shows it. Without a world it is hidden.
 */
#include "game/views/enablers/LevelEnablerComponent.h"

#include "engine/scene/SceneReadContext.h"
#include "game/core/EventBus.h"
#include "game/world/World.h"

namespace canopy {

void LevelEnablerComponent::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "requiredLevel", requiredLevel);
}

std::optional<bool> LevelEnablerComponent::WantsActive() const {
    const World* world = World::Instance().get();
    return world && world->ExperienceLevel >= requiredLevel;
}

engine::ScopedConnection LevelEnablerComponent::ListenForChanges() {
    return EventBus::LeveledUpSignal.Connect(this, &LevelEnablerComponent::Refresh);
}

}  // namespace canopy
