/*
 * Shows or hides its parts by the entity's exhaustion. LinkModel lets the base class set the first
 * visibility, then connects the exhausted and recovered signals, and each of them runs ShouldShow
 * again through UpdateVisibility.
 */
#include "game/views/reactions/EntityExhaustReactionComponent.h"

#include <optional>
#include <string_view>

#include "engine/scene/SceneReadContext.h"
#include "game/world/StaticEntity.h"

namespace canopy {
namespace {

std::optional<EntityExhaustReactionComponent::BehaviourType> BehaviourFromName(std::string_view name) {
    using Type = EntityExhaustReactionComponent::BehaviourType;
    if (name == "OnlyShowWhenRecovered") return Type::OnlyShowWhenRecovered;
    if (name == "OnlyShowWhenExhausted") return Type::OnlyShowWhenExhausted;
    // Names must match exactly, including case; no value tells the reader that the name is
    // unknown.
    return std::nullopt;
}

}  // namespace

void EntityExhaustReactionComponent::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.ReadName(fields, "behaviour", behaviour, BehaviourFromName, "exhaust behaviour");
}

void EntityExhaustReactionComponent::LinkModel(std::shared_ptr<StaticEntity> entity) {
    // Kept before the move, which leaves the shared pointer empty.
    StaticEntity* linked = entity.get();
    EntityReactionComponent::LinkModel(std::move(entity));
    if (!linked) return;
    entitySignals += linked->ExhaustedSignal.Connect([this] { UpdateVisibility(false); });
    entitySignals += linked->RecoveredFromExhaustSignal.Connect([this] { UpdateVisibility(false); });
}

bool EntityExhaustReactionComponent::ShouldShow() const {
    const StaticEntity* entity = GetStaticEntity();
    const bool exhausted = entity && entity->IsExhausted();
    // A missing entity counts as not exhausted, so OnlyShowWhenRecovered answers true for it.
    return behaviour == BehaviourType::OnlyShowWhenExhausted ? exhausted : !exhausted;
}

}  // namespace canopy
