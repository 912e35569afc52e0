/*
 * Counts completed orders that belong to an entity of one authored type. OnInitialize subscribes
 * to the global order signal, so orders of other buildings arrive too and are filtered out in the
 * handler. The same type also supplies the label, the icon and the building to show.
 */
#include "game/goals/OrderFromOrdererQuestRequirement.h"

#include "game/core/EventBus.h"
#include "game/economy/Order.h"
#include "game/economy/OrdererEntityType.h"
#include "game/goals/QuestRequirementLookup.h"
#include "game/world/Entity.h"
#include "game/world/StaticEntity.h"

namespace canopy {

std::string OrderFromOrdererQuestRequirement::Label() const {
    return TermLabel("Quests/Description/OrderFromOrderer", "orderer", QuestRequirementLookup::TitleOf(OrdererEntityType));
}

std::string OrderFromOrdererQuestRequirement::Icon() const {
    return OrdererEntityType ? OrdererEntityType->QuestIcon : std::string();
}

Entity* OrderFromOrdererQuestRequirement::GetRequirementEntity() const {
    // This is the first match in the world's order, or null when no such building stands.
    return QuestRequirementLookup::FirstStaticEntityOfType(OrdererEntityType);
}

void OrderFromOrdererQuestRequirement::Read(const nlohmann::json& data, engine::AssetReader& reader) {
    CountingQuestRequirement::Read(data, reader);
    reader.Reference(data, "OrdererEntityType", OrdererEntityType);
}

void OrderFromOrdererQuestRequirement::OnInitialize() { Listen(EventBus::OrderCompletedSignal, this, &OrderFromOrdererQuestRequirement::OnOrderCompleted); }

std::shared_ptr<QuestRequirement> OrderFromOrdererQuestRequirement::CreateClone() const {
    auto clone = CloneCounter<OrderFromOrdererQuestRequirement>();
    // Without this copy the running quest's clone would have no type and would count nothing.
    clone->OrdererEntityType = OrdererEntityType;
    return clone;
}

void OrderFromOrdererQuestRequirement::OnOrderCompleted(Order* order) {
    // An order may come without an entity; it then cannot be matched and is ignored.
    const Entity* entity = order ? order->GetEntity() : nullptr;
    if (entity && OrdererEntityType && entity->EntityType == OrdererEntityType) Count(1);
}

}  // namespace canopy
