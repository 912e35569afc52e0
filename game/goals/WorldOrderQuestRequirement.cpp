/*
 * Counts completed orders that come from the source this requirement is set to. OnInitialize
 * subscribes to the completion signal, and the handler filters the orders before they reach the
 * inherited counter.
 */
#include "game/goals/WorldOrderQuestRequirement.h"

#include "game/core/AssetReferences.h"
#include "game/core/EventBus.h"
#include "game/economy/Order.h"
#include "game/world/World.h"

namespace canopy {

std::string WorldOrderQuestRequirement::Label() const { return TermLabel("Quests/Description/WorldOrder"); }

std::string WorldOrderQuestRequirement::Icon() const {
    const AssetReferences* references = AssetReferences::Instance();
    // The icon name is empty while no asset references exist.
    return references ? references->EncyclopediaIcon : std::string();
}

Entity* WorldOrderQuestRequirement::GetRequirementEntity() const {
    const World* world = World::Instance().get();
    if (!world) return nullptr;
    for (const auto& order : world->OrderManager.ActiveOrders)
        if (order) return order->GetEntity();
    return nullptr;
}

void WorldOrderQuestRequirement::OnInitialize() { Listen(EventBus::OrderCompletedSignal, this, &WorldOrderQuestRequirement::OnOrderCompleted); }

std::shared_ptr<QuestRequirement> WorldOrderQuestRequirement::CreateClone() const {
    // Source is not copied here; a newly constructed requirement gets it from the member
    // initializer.
    return CloneCounter<WorldOrderQuestRequirement>();
}

void WorldOrderQuestRequirement::OnOrderCompleted(Order* order) {
    // A null order or one from another source leaves the count unchanged.
    if (order && order->Source() == Source) Count(1);
}

}  // namespace canopy
