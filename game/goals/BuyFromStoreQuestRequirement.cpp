/*
 * Counts purchases announced on the event bus when they come from a store of the wanted type, and
 * supplies the label, icon and target entity from that same type. Counting itself is left to the
 * base class.
 */
#include "game/goals/BuyFromStoreQuestRequirement.h"

#include "game/core/EventBus.h"
#include "game/economy/StoreEntity.h"
#include "game/economy/StoreEntityType.h"
#include "game/goals/QuestRequirementLookup.h"

namespace canopy {

std::string BuyFromStoreQuestRequirement::Label() const {
    return TermLabel("Quests/Description/BuyFromStore", "store", QuestRequirementLookup::TitleOf(StoreEntityType));
}

std::string BuyFromStoreQuestRequirement::Icon() const {
    return StoreEntityType ? StoreEntityType->QuestIcon : std::string();
}

Entity* BuyFromStoreQuestRequirement::GetRequirementEntity() const {
    return QuestRequirementLookup::FirstStaticEntityOfType(StoreEntityType);
}

void BuyFromStoreQuestRequirement::Read(const nlohmann::json& data, engine::AssetReader& reader) {
    CountingQuestRequirement::Read(data, reader);
    reader.Reference(data, "StoreEntityType", StoreEntityType);
}

void BuyFromStoreQuestRequirement::OnInitialize() { Listen(EventBus::StoreItemBoughtSignal, this, &BuyFromStoreQuestRequirement::OnItemBought); }

// The counter helper does not know this class's own field, so the store type is copied here;
// without it the clone would match no store.
std::shared_ptr<QuestRequirement> BuyFromStoreQuestRequirement::CreateClone() const {
    auto clone = CloneCounter<BuyFromStoreQuestRequirement>();
    clone->StoreEntityType = StoreEntityType;
    return clone;
}

// Counts one per purchase, whatever the amount in the offer. Types are compared by address, and an
// unset type matches nothing.
void BuyFromStoreQuestRequirement::OnItemBought(StoreEntity* store, const StoreItem*) {
    if (store && StoreEntityType && store->StoreEntityType() == StoreEntityType) Count(1);
}

}  // namespace canopy
